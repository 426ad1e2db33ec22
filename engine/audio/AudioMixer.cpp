/*
 * Sums the playing voices into 16-bit stereo blocks, resampling each clip to the output rate.
 * Sources are ids with a volume, and voices refer to them by id, so a volume change reaches
 * sounding voices at the next Mix. The methods that touch this state hold one non-recursive mutex
 * for their whole body, so they must not call each other.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>

namespace engine {

AudioMixer& AudioMixer::Main() {
    static AudioMixer mixer;
    return mixer;
}

int AudioMixer::CreateSource() {
    std::lock_guard lock(mutex_);
    // Ids start at 1, which leaves 0 free for callers to mean no source.
    const int id = nextSource_++;
    volumes_[id] = 1.0f;
    return id;
}

void AudioMixer::DestroySource(int source) {
    std::lock_guard lock(mutex_);
    volumes_.erase(source);
    std::erase_if(voices_, [&](const Voice& v) { return v.source == source; });
}

void AudioMixer::SetVolume(int source, float volume) {
    std::lock_guard lock(mutex_);
    if (auto it = volumes_.find(source); it != volumes_.end()) {
        it->second = std::clamp(volume, 0.0f, 1.0f);
    }
}

float AudioMixer::Volume(int source) const {
    std::lock_guard lock(mutex_);
    auto it = volumes_.find(source);
    return it == volumes_.end() ? 0.0f : it->second;
}

void AudioMixer::PlayLoop(int source, std::shared_ptr<const AudioClip> clip) {
    std::lock_guard lock(mutex_);
    // Runs before the checks, so a null or empty clip still silences the source.
    std::erase_if(voices_, [&](const Voice& v) { return v.source == source; });
    if (!clip || clip->frameCount() == 0 || !volumes_.count(source)) return;
    voices_.push_back({source, std::move(clip), 0.0, true});
    ++plays_;
}

void AudioMixer::PlayOnce(int source, std::shared_ptr<const AudioClip> clip) {
    std::lock_guard lock(mutex_);
    if (!clip || clip->frameCount() == 0 || !volumes_.count(source)) return;
    voices_.push_back({source, std::move(clip), 0.0, false});
    ++plays_;
}

void AudioMixer::Stop(int source) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [&](const Voice& v) { return v.source == source; });
}

// A one-shot counts as playing until the Mix that reaches its end removes it, so without a device
// it stays true.
bool AudioMixer::IsPlaying(int source) const {
    std::lock_guard lock(mutex_);
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return v.source == source; });
}

int64_t AudioMixer::playsStarted() const {
    std::lock_guard lock(mutex_);
    return plays_;
}

size_t AudioMixer::activeVoices() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

void AudioMixer::Mix(int16_t* out, int frames) {
    std::lock_guard lock(mutex_);
    scratch_.assign(static_cast<size_t>(frames) * 2, 0.0f);
    for (Voice& v : voices_) {
        const AudioClip& clip = *v.clip;
        const float volume = volumes_.count(v.source) ? volumes_[v.source] : 0.0f;
        // Clip frames to advance per output frame: a 22050 Hz clip gives 0.5, so each of its
        // frames is heard twice.
        const double step = static_cast<double>(clip.sampleRate()) / kOutputRate;
        const auto& s = clip.samples();
        const size_t count = clip.frameCount();
        const int ch = clip.channels();
        for (int i = 0; i < frames; ++i) {
            size_t f = static_cast<size_t>(v.position);
            if (f >= count) {
                if (!v.loop) break;
                // Subtracting the length instead of resetting to 0 keeps the fraction and so the
                // pitch: in a clip of 100 frames, 100.5 becomes 0.5.
                v.position -= static_cast<double>(count);
                f = static_cast<size_t>(v.position);
            }
            const float l = s[f * ch] / 32768.0f;
            const float r = ch == 2 ? s[f * ch + 1] / 32768.0f : l;
            scratch_[2 * i] += l * volume;
            scratch_[2 * i + 1] += r * volume;
            v.position += step;
        }
    }
    std::erase_if(voices_, [](const Voice& v) {
        return !v.loop && static_cast<size_t>(v.position) >= v.clip->frameCount();
    });
    for (size_t i = 0; i < scratch_.size(); ++i) {
        // Voices add up without scaling, so two at 0.8 reach 1.6 and are cut to 1.0, written as
        // 32767; unclamped, the sum would not fit 16 bits.
        const float x = std::clamp(scratch_[i], -1.0f, 1.0f);
        out[i] = static_cast<int16_t>(x * 32767.0f);
    }
}

// The id counter and the play count carry on, so an id from before the reset is never handed out
// again.
void AudioMixer::Reset() {
    std::lock_guard lock(mutex_);
    voices_.clear();
    volumes_.clear();
}

}  // namespace engine
