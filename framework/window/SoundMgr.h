// SoundMgr: the two audio channels of the game: looping music and one-shot effects, with
// repeats of one effect throttled to one per playCD seconds of game time (longer for the few
// effects given their own gap), and a file that will not load said once and then left silent.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "framework/core/SingletonComponent.h"

namespace engine {
class Button;
}

namespace catline {

class SoundMgr : public SingletonComponent<SoundMgr> {
    ENGINE_COMPONENT(SoundMgr)
public:
    SoundMgr();
    // The channels are children of the original's object.
    SoundMgr(const SoundMgr& other) : SingletonComponent(other), playGaps(other.playGaps) {}

    engine::Weak<engine::AudioSource> bgSource;
    engine::Weak<engine::AudioSource> soundSource;
    std::map<std::string, double, std::less<>> playRecord;
    float playCD = 0.1f;
    // Effects that wait longer than playCD between two plays.
    std::map<std::string, float, std::less<>> playGaps;

    void OnEnable() override;

    // Loops the music; the loop already playing goes on without a restart.
    void PlayMusic(std::string_view name);
    // Plays an effect once at the effects volume times `volumeScale` (0..1: quieter far away).
    void PlaySound(std::string_view name, float volumeScale = 1.0f);
    // The soft "no" of a refused purchase, in place of the tap's click.
    void PlayDenied();
    // Seconds of the music channel's clip; 0 without one.
    float GetMusicLength();
    void SetMusicVol(float vol, bool close);
    void SetSoundVo(float vol, bool close);

    // Every button tap clicks, a tap on a greyed-out one says "denied" (installed on
    // engine::Button::onAnyClick and onRefusedClick by the start-up).
    static void OnButtonClick(engine::Button& button);
    static void OnRefusedClick(engine::Button& button);

private:
    // Makes the children "musicBg" and "soundGo" with their channels, once.
    void EnsureChannels();
    // The clip, or null; a name that failed once stays silent without another log line.
    std::shared_ptr<const engine::AudioClip> Clip(std::string_view name);

    std::set<std::string, std::less<>> missing_;
    int64_t deniedFrame_ = -1;
};

}  // namespace catline
