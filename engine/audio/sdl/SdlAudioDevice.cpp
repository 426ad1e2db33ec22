/*
 * Opens the sound device, installs itself as the mixer's backend and from then on receives the
 * mixer's calls. One-shots are decoded whole, cached by clip and played on free mixing channels,
 * with channelSource_ telling whose sound each channel holds. Loops share a single music stream,
 * so a new loop ends the one before, whichever source it came from. Close takes everything down
 * again and also cleans up after an Open that failed halfway.
 */
#include "engine/audio/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

int MixVolume(float volume) {
    // Scales 0 to 1 onto SDL_mixer's whole steps, where the maximum is 128: 0.5 gives 64.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudioDevice::~SdlAudioDevice() { Close(); }

bool SdlAudioDevice::Open() {
    if (open_) return true;
    // The reason is logged before Close, whose own SDL calls could replace the error text.
    auto silent = [&](const char* why) {
        Log::Info(std::string("Audio: no sound device, playing silently (") + why + ")");
        Close();
        return false;
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return silent(SDL_GetError());
    // Set before the later steps can fail, so that Close knows to shut the subsystem down.
    started_ = true;
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) return silent(Mix_GetError());
    if (Mix_OpenAudio(AudioMixer::kOutputRate, AUDIO_S16SYS, 2, 1024) != 0) {
        return silent(Mix_GetError());
    }
    open_ = true;
    Mix_AllocateChannels(kChannels);
    channelSource_.assign(kChannels, 0);
    // Installing calls PlayLoop at once for loops already set, and that returns early unless open_
    // is true, so this follows the setup.
    AudioMixer::Main().SetBackend(this);
    // A Pause made while closed only stored the flag; it takes effect here.
    if (paused_) Pause(true);
    return true;
}

void SdlAudioDevice::Pause(bool paused) {
    paused_ = paused;
    if (!open_) return;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

void SdlAudioDevice::Close() {
    if (open_) {
        // Uninstalled first, so the mixer sends nothing to a closing device; a different backend
        // installed meanwhile is left in place.
        if (AudioMixer::Main().backend() == this) AudioMixer::Main().SetBackend(nullptr);
        Mix_HaltChannel(-1);
        StopMusic();
        for (auto& [clip, chunk] : chunks_) {
            // A null entry stands for a clip that did not decode.
            if (chunk) Mix_FreeChunk(chunk);
        }
        chunks_.clear();
        Mix_CloseAudio();
        open_ = false;
    }
    if (started_) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    started_ = false;
}

Mix_Chunk* SdlAudioDevice::Chunk(const std::shared_ptr<const AudioClip>& clip) {
    if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second;
    const std::string& bytes = clip->bytes();
    Mix_Chunk* chunk =
        Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!chunk)
        Log::Warning("Audio " + clip->name() + ": does not decode (" + Mix_GetError() + ")");
    // Failures are cached too, so a bad clip is tried and reported once. The key shares ownership,
    // which keeps the clip alive as long as its entry.
    chunks_.emplace(clip, chunk);
    return chunk;
}

void SdlAudioDevice::PlayLoop(int source, const std::shared_ptr<const AudioClip>& clip,
                              float volume) {
    if (!open_) return;
    StopMusic();
    if (badMusic_.count(clip)) return;
    const std::string& bytes = clip->bytes();
    music_ = Mix_LoadMUS_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!music_) {
        Log::Warning("Audio " + clip->name() + ": does not decode (" + Mix_GetError() + ")");
        badMusic_.insert(clip);
        return;
    }
    // The stream goes on reading the clip's bytes while it plays, so the clip is held until
    // StopMusic has freed the stream.
    musicClip_ = clip;
    musicSource_ = source;
    // Set before the fade, which rises to this volume.
    Mix_VolumeMusic(MixVolume(volume));
    // A soft start, so the change from the day's tune to the night's does not jolt.
    if (Mix_FadeInMusic(music_, -1, kMusicFadeMs) != 0) {
        Log::Warning("Audio " + clip->name() + ": does not play (" + Mix_GetError() + ")");
        StopMusic();
        return;
    }
    // A loop begun during a pause is held at once and goes on when Pause(false) resumes the music.
    if (paused_) Mix_PauseMusic();
}

void SdlAudioDevice::PlayOnce(int source, const std::shared_ptr<const AudioClip>& clip,
                              float volume) {
    // Nothing starts while the window is put away.
    if (!open_ || paused_) return;
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return;
    // A free channel gets its volume before it starts; with every channel busy the play is
    // dropped rather than cutting another short.
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return;
    Mix_Volume(channel, MixVolume(volume));
    if (Mix_PlayChannel(channel, chunk, 0) < 0) return;
    // The entry stays after the sound ends, so Stop and IsPlaying also ask Mix_Playing before
    // trusting it.
    channelSource_[static_cast<size_t>(channel)] = source;
}

void SdlAudioDevice::SetVolume(int source, float volume) {
    if (open_ && music_ && source == musicSource_) Mix_VolumeMusic(MixVolume(volume));
}

void SdlAudioDevice::Stop(int source) {
    if (!open_) return;
    if (source == musicSource_) StopMusic();
    for (int ch = 0; ch < kChannels; ++ch) {
        if (channelSource_[static_cast<size_t>(ch)] == source && Mix_Playing(ch)) {
            Mix_HaltChannel(ch);
        }
    }
}

bool SdlAudioDevice::IsPlaying(int source) const {
    if (!open_) return false;
    // SDL_mixer counts paused music and channels as playing, so a pause does not make a source
    // look finished.
    if (source == musicSource_ && music_ && Mix_PlayingMusic()) return true;
    for (int ch = 0; ch < kChannels; ++ch) {
        if (channelSource_[static_cast<size_t>(ch)] == source && Mix_Playing(ch)) return true;
    }
    return false;
}

void SdlAudioDevice::StopMusic() {
    if (music_) {
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
    }
    music_ = nullptr;
    // Released only after the stream is freed, since the stream reads from this clip's memory.
    musicClip_.reset();
    musicSource_ = 0;
}

}  // namespace engine
