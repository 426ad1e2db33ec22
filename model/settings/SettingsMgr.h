#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Singleton.h"
#include "framework/lang/LanguageTable.h"
#include "framework/tools/ToolMgr.h"

namespace catline {

// The sound, music and vibration switches and the chosen language: stored and applied.
class SettingsMgr : public Singleton<SettingsMgr> {
public:
    static constexpr std::string_view SOUND_KEY = "OpenSound";
    static constexpr std::string_view MUSIC_KEY = "OpenMusic";
    static constexpr std::string_view VIBRATE_KEY = "OpenVibrate";
    // How big numbers are written (NumberNotation as int).
    static constexpr std::string_view NOTATION_KEY = "NumberNotation";
    // The interface size in percent (80 to 150, in steps of 10).
    static constexpr std::string_view UI_SCALE_KEY = "UiScale";
    static constexpr int32_t kMinUiScale = 80;
    static constexpr int32_t kMaxUiScale = 150;
    static constexpr int32_t kUiScaleStep = 10;

    // Where the switches take effect. The sound player and the haptics install these; until
    // then nothing plays. A closed channel plays at volume 0.
    struct Outputs {
        std::function<void(float vol, bool close)> setMusicVol;
        std::function<void(float vol, bool close)> setSoundVol;
        std::function<void()> vibrate;
        // The interface size as a factor (1 for 100%).
        std::function<void(float scale)> setUiScale;
    };
    static void SetOutputs(Outputs outputs);

    void Init();
    void InitMsg() {}
    void Clear() {}
    void ClearMsg() {}

    bool OpenSound() const { return m_openSound; }
    void SetOpenSound(bool value);
    bool OpenMusic() const { return m_openMusic; }
    // Also sends OpenMusicChange.
    void SetOpenMusic(bool value);
    bool OpenVibrate() const { return m_openVibrate; }
    // Turning it on gives one light haptic as feedback.
    void SetOpenVibrate(bool value);

    // The language texts are shown in; 10 (English) until set.
    static int32_t CurLang() { return curLang; }
    // Hands the number to the localisation (which stores it and sends LangChange), stores it.
    static void SetCurLang(int32_t code);

    // Display name of an offered language (6 read as 40); English's for any other.
    std::string GetLanguageDesc(int32_t lang) const;
    const std::vector<LanguageEntry>& LanguageDic() const { return languageDic; }

    // Unit suffixes ("1.23M") or scientific ("1.23e6"); stored, and every ACNum text follows
    // at once (sends NotationChange).
    NumberNotation Notation() const;
    void SetNotation(NumberNotation notation);

    // The volume sliders: whole per cent, 0 to 100 (100 until moved). An open channel plays
    // at its volume (musicValue, soundValue) times this; stored and applied at once.
    static constexpr std::string_view SOUND_VOLUME_KEY = "SoundVolume";
    static constexpr std::string_view MUSIC_VOLUME_KEY = "MusicVolume";
    int SoundVolume() const { return m_soundVolume; }
    void SetSoundVolume(int percent);
    int MusicVolume() const { return m_musicVolume; }
    void SetMusicVolume(int percent);
    // The interface size in percent; stored and applied at once, clamped to 80..150.
    int32_t UiScale() const { return m_uiScale; }
    void SetUiScale(int32_t percent);

    // One light haptic impact when vibration is on.
    void Vibrate() const;
    void PlayVibrate() const { Vibrate(); }

    float musicValue = 0.5f;
    float soundValue = 0.3f;

private:
    void ApplyMusic() const;
    void ApplySound() const;
    // The stored slider at `key`, 100 when unset; out of range is mended and logged.
    static int StoredVolume(std::string_view key);
    void ApplyUiScale() const;
    static Outputs& OutputSlot();

    bool m_openSound = true;
    bool m_openMusic = true;
    bool m_openVibrate = true;
    int m_soundVolume = 100;
    int m_musicVolume = 100;
    int32_t m_uiScale = 100;
    static inline int32_t curLang = LanguageCode::English;
    std::vector<LanguageEntry> languageDic;
};

}  // namespace catline
