// AudioSource: one audio channel on a scene object (a clip, a volume, looping or not), played
// through the mixer. Depends on audio/AudioMixer and core.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/resources/AudioClip.h"

namespace engine {

class AudioSource : public Component {
    ENGINE_COMPONENT(AudioSource)
public:
    bool loop = false;

    AudioSource() = default;
    // A copy has its own channel in the mixer.
    AudioSource(const AudioSource& other)
        : Component(other), loop(other.loop), clip_(other.clip_), volume_(other.volume_) {}
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    void SetVolume(float volume);
    // Plays the clip (looping when `loop`), replacing what this channel played.
    void Play();
    // Plays a clip once over whatever sounds already, at this channel's volume times `scale`.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float scale = 1.0f);
    void Stop();
    bool isPlaying() const;

    void Read(const nlohmann::json& fields) override;

private:
    int Channel();
    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1.0f;
    int channel_ = 0;
};

}  // namespace engine
