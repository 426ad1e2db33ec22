// AudioMixer: mixes the voices of all audio sources into one stereo stream. The game's thread
// starts and stops voices; an audio device (audio/sdl) pulls mixed samples from its own thread,
// so both sides take the mixer's lock. Without a device nothing pulls and nothing is heard.
// Depends on resources/AudioClip.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/resources/AudioClip.h"

namespace engine {

class AudioMixer {
public:
    static constexpr int kOutputRate = 44100;

    static AudioMixer& Main();

    int CreateSource();
    void DestroySource(int source);
    void SetVolume(int source, float volume);
    float Volume(int source) const;
    // Replaces whatever the source plays with this clip, looping.
    void PlayLoop(int source, std::shared_ptr<const AudioClip> clip);
    // Adds one play of the clip, over anything already sounding.
    void PlayOnce(int source, std::shared_ptr<const AudioClip> clip);
    void Stop(int source);
    bool IsPlaying(int source) const;
    // Voices started since creation (counts every play, heard or not).
    int64_t playsStarted() const;
    size_t activeVoices() const;

    // Fills `frames` stereo frames (interleaved) and advances the voices.
    void Mix(int16_t* out, int frames);
    // Drops every voice and source (tests, shutdown).
    void Reset();

private:
    struct Voice {
        int source = 0;
        std::shared_ptr<const AudioClip> clip;
        double position = 0;  // in clip frames
        bool loop = false;
    };
    mutable std::mutex mutex_;
    std::map<int, float> volumes_;
    std::vector<Voice> voices_;
    int nextSource_ = 1;
    int64_t plays_ = 0;
    std::vector<float> scratch_;
};

}  // namespace engine
