// AudioMixer: the game's side of sound: sources with their volumes, what each loops, and a
// record of every play started, handed to the installed backend (audio/sdl) that decodes and
// mixes them. Without a backend (headless runs, no device) the same bookkeeping runs and
// nothing is heard. Main thread only. Depends on audio/AudioBackend.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/resources/AudioClip.h"

namespace engine {

class AudioMixer {
public:
    // One play as it started: the clip's file name ("click") and the volume it plays at.
    struct Play {
        std::string name;
        float volume = 0;
    };

    static constexpr int kOutputRate = 44100;

    static AudioMixer& Main();

    // The backend that plays from now on (null: silent). Not owned.
    void SetBackend(AudioBackend* backend);
    AudioBackend* backend() const { return backend_; }

    int CreateSource();
    void DestroySource(int source);
    void SetVolume(int source, float volume);
    float Volume(int source) const;
    // Replaces whatever the source plays with this clip, looping.
    void PlayLoop(int source, std::shared_ptr<const AudioClip> clip);
    // Adds one play of the clip at the source's volume times `scale`, over anything already
    // sounding. A play that would be silent does not start.
    void PlayOnce(int source, std::shared_ptr<const AudioClip> clip, float scale = 1.0f);
    void Stop(int source);
    bool IsPlaying(int source) const;
    // Plays started since creation.
    int64_t playsStarted() const { return plays_; }
    // The one-shots started since the last call (at most the latest kMaxRecorded).
    std::vector<Play> TakeStarted();
    // The file name of the loop that sounds (a looping source above volume 0 that the backend,
    // when there is one, plays), or "".
    std::string AudibleLoop() const;

    // Drops every source and loop (tests, shutdown); the backend stays.
    void Reset();

    static constexpr size_t kMaxRecorded = 256;

private:
    struct Source {
        float volume = 1.0f;
        std::shared_ptr<const AudioClip> loop;
    };
    std::map<int, Source> sources_;
    std::vector<Play> started_;
    AudioBackend* backend_ = nullptr;
    int nextSource_ = 1;
    int64_t plays_ = 0;
};

}  // namespace engine
