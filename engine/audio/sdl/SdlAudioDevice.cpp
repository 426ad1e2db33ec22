/*
 * Connects the mixer to SDL, whose audio thread calls Pull whenever it needs another block. Open
 * and Close pair the subsystem start with its shutdown, and the paused state outlives both.
 */
#include "engine/audio/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

void Pull(void*, Uint8* stream, int bytes) {
    // A stereo frame of 16-bit samples takes 4 bytes, so 4096 bytes ask for 1024 frames.
    AudioMixer::Main().Mix(reinterpret_cast<int16_t*>(stream), bytes / 4);
}

}  // namespace

SdlAudioDevice::~SdlAudioDevice() { Close(); }

bool SdlAudioDevice::Open() {
    if (device_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("Audio: no sound device, playing silently (") + SDL_GetError() + ")");
        return false;
    }
    started_ = true;
    SDL_AudioSpec want{};
    want.freq = AudioMixer::kOutputRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &Pull;
    SDL_AudioSpec have{};
    // The final 0 allows no format changes, so SDL converts if needed and Pull can rely on the
    // format requested.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        Log::Info(std::string("Audio: no sound device, playing silently (") + SDL_GetError() + ")");
        Close();
        return false;
    }
    // SDL opens devices paused, so this call starts the sound, or keeps a Pause made before Open.
    SDL_PauseAudioDevice(device_, paused_ ? 1 : 0);
    return true;
}

void SdlAudioDevice::Pause(bool paused) {
    paused_ = paused;
    if (device_) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void SdlAudioDevice::Close() {
    if (device_) SDL_CloseAudioDevice(device_);
    device_ = 0;
    if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    started_ = false;
}

}  // namespace engine
