/*
 * Holds a clip and a volume and turns them into calls on a mixer source, which is created only
 * when something is first played. Until then Stop and isPlaying have nothing to ask, and a volume
 * change is just remembered.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioMixer.h"
#include "engine/resources/Fields.h"

namespace engine {

AudioSource::~AudioSource() {
    if (channel_) AudioMixer::Main().DestroySource(channel_);
}

int AudioSource::Channel() {
    if (!channel_) {
        channel_ = AudioMixer::Main().CreateSource();
        // A new mixer source starts at full volume, so the volume set before the first play is
        // handed over here.
        AudioMixer::Main().SetVolume(channel_, volume_);
    }
    return channel_;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (channel_) AudioMixer::Main().SetVolume(channel_, volume_);
}

void AudioSource::Play() {
    if (!clip_) return;
    if (loop) {
        AudioMixer::Main().PlayLoop(Channel(), clip_);
    } else {
        // PlayOnce only adds to what sounds, so the channel's earlier loop and one-shots are ended
        // first.
        AudioMixer::Main().Stop(Channel());
        AudioMixer::Main().PlayOnce(Channel(), clip_);
    }
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float scale) {
    if (clip) AudioMixer::Main().PlayOnce(Channel(), std::move(clip), scale);
}

void AudioSource::Stop() {
    if (channel_) AudioMixer::Main().Stop(channel_);
}

bool AudioSource::isPlaying() const { return channel_ && AudioMixer::Main().IsPlaying(channel_); }

void AudioSource::Read(const nlohmann::json& fields) {
    Component::Read(fields);
    ReadField(fields, "loop", loop);
    ReadField(fields, "volume", volume_);
    // The field is read straight into volume_, past SetVolume, so the range is enforced here: 1.5
    // becomes 1.
    volume_ = std::clamp(volume_, 0.0f, 1.0f);
}

}  // namespace engine
