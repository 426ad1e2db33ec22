// SdlAudioDevice: plays the mixer's sounds on the default SDL audio device, decoding and mixing
// through SDL2_mixer: effects on mixing channels, the loop as streamed music. When no device
// opens the game stays silent and says so once. Depends on audio/AudioMixer and SDL2_mixer.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class SdlAudioDevice : public AudioBackend {
public:
    SdlAudioDevice() = default;
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // True when a device plays (and the mixer plays through it); false (one information line)
    // when the game stays silent.
    bool Open();
    void Close();
    bool isOpen() const { return open_; }
    // Holds every sound (the window is minimised) and lets them go on.
    void Pause(bool paused);
    bool paused() const { return paused_; }

    void PlayLoop(int source, const std::shared_ptr<const AudioClip>& clip, float volume) override;
    void PlayOnce(int source, const std::shared_ptr<const AudioClip>& clip, float volume) override;
    void SetVolume(int source, float volume) override;
    void Stop(int source) override;
    bool IsPlaying(int source) const override;

    static constexpr int kChannels = 24;
    static constexpr int kMusicFadeMs = 1200;

private:
    // The decoded clip, or null (said once) when it does not decode.
    Mix_Chunk* Chunk(const std::shared_ptr<const AudioClip>& clip);
    void StopMusic();

    bool open_ = false;
    bool started_ = false;
    bool paused_ = false;
    std::map<std::shared_ptr<const AudioClip>, Mix_Chunk*> chunks_;
    std::vector<int> channelSource_;  // the source each mixing channel last played for
    Mix_Music* music_ = nullptr;
    std::shared_ptr<const AudioClip> musicClip_;           // holds the bytes the stream reads
    std::set<std::shared_ptr<const AudioClip>> badMusic_;  // said once, then left silent
    int musicSource_ = 0;
};

}  // namespace engine
