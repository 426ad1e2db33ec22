/*
 * Connects two volume sliders and their percentage labels to the stored settings. Bind finds the
 * controls and adds the listeners, so it has to run before Refresh, which copies the stored
 * volumes to the sliders and labels. Sliders work in fractions and settings in whole per cent,
 * with the conversion done here in both directions.
 */
#include "ui/windows/VolumeSliders.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "framework/window/SoundMgr.h"
#include "framework/window/SoundNames.h"
#include "model/settings/SettingsMgr.h"

namespace catline {
namespace {

constexpr const char* kSound = "Root/BG/Layout/Volume/SoundVolume";
constexpr const char* kMusic = "Root/BG/Layout/Volume/MusicVolume";

// A missing path and a missing component both give null, which the callers check for before use.
template <class T>
T* Find(engine::Transform& window, const std::string& path) {
    engine::Transform* t = window.Find(path);
    return t ? t->gameObject().GetComponent<T>() : nullptr;
}

// Rounds to the nearest whole number: 0.546 becomes 55, where a plain cast would give 54.
int Percent(float value) { return static_cast<int>(std::lround(value * 100.0f)); }

void ShowFigure(engine::Text* text, int percent) {
    if (text) text->SetText(std::to_string(percent) + "%");
}

}  // namespace

void VolumeSliders::Bind(engine::Transform& window) {
    sound_ = Find<engine::Slider>(window, std::string(kSound) + "/Slider");
    music_ = Find<engine::Slider>(window, std::string(kMusic) + "/Slider");
    soundFigure_ = Find<engine::Text>(window, std::string(kSound) + "/Value");
    musicFigure_ = Find<engine::Text>(window, std::string(kMusic) + "/Value");
    if (engine::Slider* s = sound_.get()) {
        // The listener keeps a pointer to this object, which must therefore outlive the slider's
        // calls and not be moved.
        s->AddListener([this](float value) {
            SettingsMgr::Instance().SetSoundVolume(Percent(value));
            // Shows the value read back from the settings, not the slider's own, so the label
            // agrees with what was stored.
            ShowFigure(soundFigure_.get(), SettingsMgr::Instance().SoundVolume());
            // A tick at the new volume, so the player hears what was chosen.
            SoundMgr::Instance().PlaySound(sounds::Click);
        });
    }
    if (engine::Slider* s = music_.get()) {
        s->AddListener([this](float value) {
            SettingsMgr::Instance().SetMusicVolume(Percent(value));
            ShowFigure(musicFigure_.get(), SettingsMgr::Instance().MusicVolume());
        });
    }
}

void VolumeSliders::Refresh() {
    const SettingsMgr& settings = SettingsMgr::Instance();
    // The float divisor keeps the fraction: a stored 35 puts the slider at 0.35.
    if (engine::Slider* s = sound_.get()) s->SetValue(settings.SoundVolume() / 100.0f);
    if (engine::Slider* s = music_.get()) s->SetValue(settings.MusicVolume() / 100.0f);
    ShowFigure(soundFigure_.get(), settings.SoundVolume());
    ShowFigure(musicFigure_.get(), settings.MusicVolume());
}

}  // namespace catline
