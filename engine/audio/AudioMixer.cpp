/*
 * Keeps a table of sources by id and hands each play, stop and volume change on to the backend
 * when one is installed. The table is updated first and does not depend on the backend, so a run
 * without a device counts and records the same plays. Ids come from CreateSource, and calls with
 * an unknown id do nothing or give back zero, false or nothing. Loops stay stored in their source,
 * while one-shots leave only a record for TakeStarted.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>

namespace engine {
namespace {

// "sound/click" plays as "click".
std::string FileName(const AudioClip& clip) {
    const std::string& path = clip.name();
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

AudioMixer& AudioMixer::Main() {
    static AudioMixer mixer;
    return mixer;
}

void AudioMixer::SetBackend(AudioBackend* backend) {
    backend_ = backend;
    if (!backend_) return;
    // Loops already set sound on the new device.
    for (const auto& [id, source] : sources_) {
        if (source.loop) backend_->PlayLoop(id, source.loop, source.volume);
    }
}

int AudioMixer::CreateSource() {
    // Ids start at 1 and are not reused, not even after Reset, so a holder can use 0 for "no
    // source yet".
    const int id = nextSource_++;
    sources_[id] = Source{};
    return id;
}

void AudioMixer::DestroySource(int source) {
    if (sources_.erase(source) && backend_) backend_->Stop(source);
}

void AudioMixer::SetVolume(int source, float volume) {
    auto it = sources_.find(source);
    if (it == sources_.end()) return;
    it->second.volume = std::clamp(volume, 0.0f, 1.0f);
    if (backend_) backend_->SetVolume(source, it->second.volume);
}

float AudioMixer::Volume(int source) const {
    auto it = sources_.find(source);
    return it == sources_.end() ? 0.0f : it->second.volume;
}

void AudioMixer::PlayLoop(int source, std::shared_ptr<const AudioClip> clip) {
    auto it = sources_.find(source);
    if (it == sources_.end()) return;
    if (!clip || clip->frameCount() == 0) {
        Stop(source);
        return;
    }
    // The same loop again goes on where it is: no restart, no seam.
    if (it->second.loop == clip) return;
    // Stored even without a backend, so that SetBackend can start the loop on a device installed
    // later.
    it->second.loop = std::move(clip);
    ++plays_;
    if (backend_) backend_->PlayLoop(source, it->second.loop, it->second.volume);
}

void AudioMixer::PlayOnce(int source, std::shared_ptr<const AudioClip> clip, float scale) {
    auto it = sources_.find(source);
    if (it == sources_.end() || !clip || clip->frameCount() == 0) return;
    // A source at 0.5 with scale 0.5 plays at 0.25; a scale above 1 counts as 1, so no play is
    // louder than its source.
    const float volume = it->second.volume * std::clamp(scale, 0.0f, 1.0f);
    if (volume <= 0.0f) return;
    ++plays_;
    // At the limit the oldest record makes room; plays_ still counts every start.
    if (started_.size() >= kMaxRecorded) started_.erase(started_.begin());
    started_.push_back({FileName(*clip), volume});
    if (backend_) backend_->PlayOnce(source, clip, volume);
}

void AudioMixer::Stop(int source) {
    auto it = sources_.find(source);
    if (it == sources_.end()) return;
    it->second.loop.reset();
    if (backend_) backend_->Stop(source);
}

bool AudioMixer::IsPlaying(int source) const {
    auto it = sources_.find(source);
    if (it == sources_.end()) return false;
    // A stored loop counts as playing with or without a backend; one-shots are known only to the
    // backend.
    return it->second.loop || (backend_ && backend_->IsPlaying(source));
}

std::vector<AudioMixer::Play> AudioMixer::TakeStarted() {
    std::vector<Play> plays;
    plays.swap(started_);
    return plays;
}

std::string AudioMixer::AudibleLoop() const {
    for (const auto& [id, source] : sources_) {
        if (!source.loop || source.volume <= 0.0f) continue;
        // On a device, a loop its decoder refused is not heard.
        if (backend_ && !backend_->IsPlaying(id)) continue;
        return FileName(*source.loop);
    }
    return {};
}

void AudioMixer::Reset() {
    if (backend_) {
        // The backend is told first, while the ids are still in the table.
        for (const auto& [id, source] : sources_) backend_->Stop(id);
    }
    sources_.clear();
    started_.clear();
}

}  // namespace engine
