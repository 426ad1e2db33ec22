// SoundMgr: the two audio channels of the game: looping music and one-shot effects, with
// repeats of one effect throttled to one per playCD seconds of game time.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "framework/core/SingletonComponent.h"

namespace catline {

class SoundMgr : public SingletonComponent<SoundMgr> {
    ENGINE_COMPONENT(SoundMgr)
public:
    SoundMgr() = default;
    // The channels are children of the original's object.
    SoundMgr(const SoundMgr& other) : SingletonComponent(other) {}

    engine::Weak<engine::AudioSource> bgSource;
    engine::Weak<engine::AudioSource> soundSource;
    std::map<std::string, double, std::less<>> playRecord;
    float playCD = 0.1f;

    void OnEnable() override;

    void PlayMusic(std::string_view name);
    void PlaySound(std::string_view name);
    // Seconds of the music channel's clip; 0 without one.
    float GetMusicLength();
    void SetMusicVol(float vol, bool close);
    void SetSoundVo(float vol, bool close);

private:
    // Makes the children "musicBg" and "soundGo" with their channels, once.
    void EnsureChannels();
};

}  // namespace catline
