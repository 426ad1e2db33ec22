/*
 * Plays named clips over two audio sources, one for looping music and one for effects. An effect
 * passes the repeat throttle, then the clip lookup, then goes to its source; music skips the
 * throttle. Methods that touch a source call EnsureChannels first, so callers need no set-up call.
 * The static button handlers share deniedFrame_ with PlayDenied, so a refusal noted earlier in a
 * frame replaces that frame's click.
 */
#include "framework/window/SoundMgr.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "framework/assets/LocalAssetMgr.h"
#include "framework/window/SoundNames.h"

namespace catline {

SoundMgr::SoundMgr()
    : playGaps{{std::string(sounds::Fare), sounds::kFareGap},
               {std::string(sounds::Meow), sounds::kMeowGap}} {}

void SoundMgr::OnEnable() { EnsureChannels(); }

// An existing child or source is adopted before a new one is made, so repeated calls add nothing.
void SoundMgr::EnsureChannels() {
    if (!bgSource.get()) {
        engine::Transform* t = transform().Find("musicBg");
        engine::GameObject& go = t ? t->gameObject() : gameObject().CreateChild("musicBg");
        auto* source = go.GetComponent<engine::AudioSource>();
        if (!source) source = &go.AddComponent<engine::AudioSource>();
        source->loop = true;
        bgSource = source;
    }
    if (!soundSource.get()) {
        engine::Transform* t = transform().Find("soundGo");
        engine::GameObject& go = t ? t->gameObject() : gameObject().CreateChild("soundGo");
        auto* source = go.GetComponent<engine::AudioSource>();
        if (!source) source = &go.AddComponent<engine::AudioSource>();
        soundSource = source;
    }
}

std::shared_ptr<const engine::AudioClip> SoundMgr::Clip(std::string_view name) {
    if (missing_.count(name)) return nullptr;
    auto clip = LocalAssetMgr::Instance().Load_Music(std::string(name));
    if (!clip) missing_.emplace(name);
    return clip;
}

void SoundMgr::PlayMusic(std::string_view name) {
    auto clip = Clip(name);
    if (!clip) return;
    EnsureChannels();
    bgSource->SetClip(std::move(clip));
    bgSource->Play();
}

void SoundMgr::PlaySound(std::string_view name, float volumeScale) {
    const double now = engine::Time::time();
    auto gap = playGaps.find(name);
    const double wait = gap != playGaps.end() ? gap->second : playCD;
    if (auto it = playRecord.find(name); it != playRecord.end()) {
        if (now - it->second < wait) return;
        // Dropped calls leave the stamp alone, so the gap counts from the last accepted one: with
        // 0.15, after 10.00 a call at 10.10 is dropped and one at 10.20 plays.
        it->second = now;
    } else {
        playRecord.emplace(std::string(name), now);
    }
    auto clip = Clip(name);
    if (!clip) return;
    EnsureChannels();
    soundSource->PlayOneShot(std::move(clip), volumeScale);
}

void SoundMgr::PlayDenied() {
    // Noted even when the throttle then swallows the sound, so the click stays suppressed.
    deniedFrame_ = engine::Time::frameCount();
    PlaySound(sounds::Denied);
}

void SoundMgr::OnButtonClick(engine::Button&) {
    if (!HasInstance()) return;
    SoundMgr& sound = Instance();
    // The tap that was refused already said so, more softly.
    if (sound.deniedFrame_ == engine::Time::frameCount()) return;
    sound.PlaySound(sounds::Click);
}

void SoundMgr::OnRefusedClick(engine::Button&) {
    if (HasInstance()) Instance().PlayDenied();
}

float SoundMgr::GetMusicLength() {
    EnsureChannels();
    const auto& clip = bgSource->clip();
    return clip ? clip->length() : 0.0f;
}

void SoundMgr::SetMusicVol(float vol, bool close) {
    EnsureChannels();
    // The volume is not remembered while closed; opening again needs the wanted value passed in.
    bgSource->SetVolume(close ? 0.0f : vol);
}

void SoundMgr::SetSoundVo(float vol, bool close) {
    EnsureChannels();
    soundSource->SetVolume(close ? 0.0f : vol);
}

}  // namespace catline
