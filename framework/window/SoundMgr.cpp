/*
 * Plays music on one looping channel and effects on another, loading clips by name through
 * LocalAssetMgr. Every method that touches a channel calls EnsureChannels first, so calls made
 * before OnEnable work too. It adopts existing child objects of the expected names and creates
 * what is absent.
 */
#include "framework/window/SoundMgr.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "framework/assets/LocalAssetMgr.h"

namespace catline {

void SoundMgr::OnEnable() { EnsureChannels(); }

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

void SoundMgr::PlayMusic(std::string_view name) {
    auto clip = LocalAssetMgr::Instance().Load_Music(std::string(name));
    // A failed load leaves the current music untouched.
    if (!clip) return;
    EnsureChannels();
    bgSource->SetClip(std::move(clip));
    bgSource->Play();
}

void SoundMgr::PlaySound(std::string_view name) {
    const double now = engine::Time::time();
    if (auto it = playRecord.find(name); it != playRecord.end()) {
        // A refused repeat does not move the recorded time. With playCD 0.1, an effect played at
        // 1.00 is refused at 1.05 and plays again at 1.12.
        if (now - it->second < playCD) return;
        it->second = now;
    } else {
        playRecord.emplace(std::string(name), now);
    }
    auto clip = LocalAssetMgr::Instance().Load_Music(std::string(name));
    if (!clip) return;
    EnsureChannels();
    soundSource->PlayOneShot(std::move(clip));
}

float SoundMgr::GetMusicLength() {
    EnsureChannels();
    const auto& clip = bgSource->clip();
    return clip ? clip->length() : 0.0f;
}

void SoundMgr::SetMusicVol(float vol, bool close) {
    EnsureChannels();
    // Muting only sets the volume to 0, so the clip is not stopped; unmuting needs the wanted
    // volume passed again.
    bgSource->SetVolume(close ? 0.0f : vol);
}

void SoundMgr::SetSoundVo(float vol, bool close) {
    EnsureChannels();
    soundSource->SetVolume(close ? 0.0f : vol);
}

}  // namespace catline
