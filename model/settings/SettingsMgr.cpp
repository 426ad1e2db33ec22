/*
 * Loads the player's sound, music, vibration, language, notation and interface-size choices from
 * LocalSave, mends values out of range and passes them to the outputs. The setters keep three
 * places in step: the value in memory, its stored copy and the output or message that makes it
 * take effect. The outputs live in one static slot, where an empty function is skipped. SetOutputs
 * applies nothing by itself, so it has to run before Init for the loaded values to be heard and
 * seen at once.
 */
#include "model/settings/SettingsMgr.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "framework/bus/Send.h"
#include "framework/lang/LanguageMgr.h"
#include "framework/save/LocalSave.h"

namespace catline {

// The slot is a function-local static, built on first use, so outputs can be installed before the
// manager itself is created.
SettingsMgr::Outputs& SettingsMgr::OutputSlot() {
    static Outputs outputs;
    return outputs;
}

// Replaces the whole set: a function left empty in `outputs` switches that output off, even if an
// earlier call had installed it.
void SettingsMgr::SetOutputs(Outputs outputs) { OutputSlot() = std::move(outputs); }

void SettingsMgr::Init() {
    m_openSound = LocalSave::GetBool(SOUND_KEY, true);
    m_openMusic = LocalSave::GetBool(MUSIC_KEY, true);
    m_openVibrate = LocalSave::GetBool(VIBRATE_KEY, true);
    m_soundVolume = StoredVolume(SOUND_VOLUME_KEY);
    m_musicVolume = StoredVolume(MUSIC_VOLUME_KEY);
    // Needs both the switches and the volumes loaded above, since each call sends the two
    // together.
    ApplyMusic();
    ApplySound();
    languageDic = SupportedLanguages();
    int32_t lang = ChooseStartLanguage();
    // Has to come before the support test, so that the general Chinese code is mapped rather than
    // judged as it stands.
    if (lang == LanguageCode::Chinese) lang = LanguageCode::ChineseSimplified;
    if (!IsSupportedLanguage(lang)) {
        // A damaged or tampered value: show a language the player can read.
        engine::Log::Warning("Stored language " + std::to_string(lang) +
                             " is not offered, using English");
        lang = LanguageCode::English;
    }
    // Stores the code as well, so a mapped or replaced language overwrites the old value.
    SetCurLang(lang);
    const int32_t notation = LocalSave::GetInt(NOTATION_KEY, 0);
    if (notation != static_cast<int32_t>(NumberNotation::Units) &&
        notation != static_cast<int32_t>(NumberNotation::Scientific)) {
        engine::Log::Warning("Stored number notation " + std::to_string(notation) +
                             " is unknown, using unit suffixes");
        LocalSave::SetInt(NOTATION_KEY, 0);
    }
    // `notation` may still hold the damaged number here; anything but 1 selects unit suffixes, as
    // the warning says. Going to ToolMgr directly sends no NotationChange during loading.
    ToolMgr::SetNotation(notation == 1 ? NumberNotation::Scientific : NumberNotation::Units);
    const int32_t uiScale = LocalSave::GetInt(UI_SCALE_KEY, 100);
    m_uiScale = std::clamp(uiScale, kMinUiScale, kMaxUiScale);
    if (m_uiScale != uiScale) {
        engine::Log::Warning("Stored interface size " + std::to_string(uiScale) +
                             "% is out of range, using " + std::to_string(m_uiScale) + "%");
        LocalSave::SetInt(UI_SCALE_KEY, m_uiScale);
    }
    ApplyUiScale();
    InitMsg();
}

// The volume is the base level times the slider: 0.5 at 50% gives 0.25. It is not reduced when
// music is off; the second argument tells the output that the channel is closed.
void SettingsMgr::ApplyMusic() const {
    if (OutputSlot().setMusicVol) {
        OutputSlot().setMusicVol(musicValue * static_cast<float>(m_musicVolume) / 100.0f,
                                 !m_openMusic);
    }
}

void SettingsMgr::ApplySound() const {
    if (OutputSlot().setSoundVol) {
        OutputSlot().setSoundVol(soundValue * static_cast<float>(m_soundVolume) / 100.0f,
                                 !m_openSound);
    }
}

int SettingsMgr::StoredVolume(std::string_view key) {
    const int32_t stored = LocalSave::GetInt(key, 100);
    if (stored >= 0 && stored <= 100) return stored;
    // A damaged or tampered value: the nearest volume the slider can show.
    const int volume = stored < 0 ? 0 : 100;
    engine::Log::Warning("Stored " + std::string(key) + " " + std::to_string(stored) +
                         " is not a volume, using " + std::to_string(volume));
    // Written back so that the next load finds a valid number: a stored 250 becomes 100, and -5
    // becomes 0.
    LocalSave::SetInt(key, volume);
    return volume;
}

// Leaves the switch alone: a slider moved while sound is off is stored and counts once sound is
// turned on again.
void SettingsMgr::SetSoundVolume(int percent) {
    m_soundVolume = std::clamp(percent, 0, 100);
    LocalSave::SetInt(SOUND_VOLUME_KEY, m_soundVolume);
    ApplySound();
}

void SettingsMgr::SetMusicVolume(int percent) {
    m_musicVolume = std::clamp(percent, 0, 100);
    LocalSave::SetInt(MUSIC_VOLUME_KEY, m_musicVolume);
    ApplyMusic();
}

void SettingsMgr::ApplyUiScale() const {
    if (OutputSlot().setUiScale) OutputSlot().setUiScale(static_cast<float>(m_uiScale) / 100.0f);
}

void SettingsMgr::SetUiScale(int32_t percent) {
    percent = std::clamp(percent, kMinUiScale, kMaxUiScale);
    // Compared after clamping, so asking for 170 when the size is already 150 neither writes nor
    // rescales.
    if (percent == m_uiScale) return;
    m_uiScale = percent;
    LocalSave::SetInt(UI_SCALE_KEY, percent);
    ApplyUiScale();
}

void SettingsMgr::SetOpenSound(bool value) {
    m_openSound = value;
    LocalSave::SetBool(SOUND_KEY, value);
    ApplySound();
}

void SettingsMgr::SetOpenMusic(bool value) {
    m_openMusic = value;
    LocalSave::SetBool(MUSIC_KEY, value);
    ApplyMusic();
    // Sent last, so listeners that ask OpenMusic get the new state.
    Send::SendMsg(SendType::OpenMusicChange);
}

void SettingsMgr::SetOpenVibrate(bool value) {
    m_openVibrate = value;
    // Vibrate tests m_openVibrate, so the field must be set before this or turning it on would
    // give no feedback.
    if (value) Vibrate();
    LocalSave::SetBool(VIBRATE_KEY, value);
}

void SettingsMgr::SetCurLang(int32_t code) {
    // Set before LanguageMgr is told, so a LangChange handler that reads CurLang sees the new
    // code.
    curLang = code;
    LanguageMgr::Instance().SetCurLang(code);
    LocalSave::SetInt(CUR_LANGUAGE_KEY, code);
}

// One pass looks for the language and notes the English name on the way as the fallback. The
// result is empty only if neither is in the table, or the name found is itself empty.
std::string SettingsMgr::GetLanguageDesc(int32_t lang) const {
    if (lang == LanguageCode::Chinese) lang = LanguageCode::ChineseSimplified;
    std::string_view english;
    for (const LanguageEntry& entry : SupportedLanguages()) {
        if (entry.code == lang) return std::string(entry.displayName);
        if (entry.code == LanguageCode::English) english = entry.displayName;
    }
    return std::string(english);
}

NumberNotation SettingsMgr::Notation() const { return ToolMgr::Notation(); }

void SettingsMgr::SetNotation(NumberNotation notation) {
    // ToolMgr holds the current notation and this class keeps no copy, so the comparison asks
    // there. An unchanged choice sends no message.
    if (notation == ToolMgr::Notation()) return;
    ToolMgr::SetNotation(notation);
    LocalSave::SetInt(NOTATION_KEY, static_cast<int32_t>(notation));
    Send::SendMsg(SendType::NotationChange);
}

void SettingsMgr::Vibrate() const {
    if (m_openVibrate && OutputSlot().vibrate) OutputSlot().vibrate();
}

}  // namespace catline
