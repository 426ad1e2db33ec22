// AudioBackend: what makes the mixer's plays heard on a sound device (audio/sdl decodes and
// mixes through SDL2_mixer). Without one installed the game is silent. Depends on
// resources/AudioClip.
#pragma once

#include <memory>

#include "engine/resources/AudioClip.h"

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Loops the clip as the source's only sound (music), replacing what it played.
    virtual void PlayLoop(int source, const std::shared_ptr<const AudioClip>& clip,
                          float volume) = 0;
    // One play of the clip over what already sounds.
    virtual void PlayOnce(int source, const std::shared_ptr<const AudioClip>& clip,
                          float volume) = 0;
    // The source's loop follows at once; one-shots keep the volume they started with.
    virtual void SetVolume(int source, float volume) = 0;
    virtual void Stop(int source) = 0;
    virtual bool IsPlaying(int source) const = 0;
};

}  // namespace engine
