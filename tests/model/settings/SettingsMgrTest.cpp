/*
 * Checks how the settings load, store, apply and announce the player's choices for sound, music,
 * vibration, volume and language. Tests that need stored values write them to LocalSave before
 * Init, which reads them and hands both channel volumes to the outputs. The fixture replaces those
 * outputs with ones that append text to a log, so effects and their order can be compared exactly.
 * Results are then read back through the getters, the save and, for the language, LanguageMgr,
 * which has to agree with the settings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "framework/lang/LanguageMgr.h"
#include "framework/save/LocalSave.h"
#include "model/settings/SettingsMgr.h"
#include "support/FreshGame.h"
#include "support/MsgRecorder.h"

namespace catline {
namespace {

using testing::MsgRecorder;

// Records what the settings hand to the sound player and the haptics.
struct OutputLog {
    std::vector<std::string> calls;
    // The callbacks keep a pointer to this log, so it has to outlive their use by the settings and
    // must not move meanwhile.
    SettingsMgr::Outputs Outputs() {
        return SettingsMgr::Outputs{
            [this](float vol, bool close) {
                // A closed channel is written as volume 0, so a switched-off channel and a slider
                // at 0 leave the same text.
                calls.push_back("music " + std::to_string(close ? 0.0f : vol));
            },
            [this](float vol, bool close) {
                calls.push_back("sound " + std::to_string(close ? 0.0f : vol));
            },
            [this] { calls.push_back("vibrate"); },
        };
    }
};

class SettingsMgrTest : public testing::FreshGame {
protected:
    SettingsMgrTest() { SettingsMgr::SetOutputs(log.Outputs()); }
    // Runs before the members are destroyed, so the callbacks are replaced while the log they
    // point to still exists.
    ~SettingsMgrTest() override { SettingsMgr::SetOutputs({}); }
    OutputLog log;
    SettingsMgr& settings = SettingsMgr::Instance();
};

TEST_F(SettingsMgrTest, FirstStartTurnsEverythingOnAndStoresTheLanguage) {
    settings.Init();
    EXPECT_TRUE(settings.OpenSound());
    EXPECT_TRUE(settings.OpenMusic());
    EXPECT_TRUE(settings.OpenVibrate());
    // Music comes before sound, and the full volumes are 0.5 and 0.3. Comparing the whole list
    // also shows that Init does not vibrate.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"music 0.500000", "sound 0.300000"}));
    EXPECT_EQ(SettingsMgr::CurLang(), 10);
    EXPECT_EQ(LocalSave::GetInt("CurLanguage"), 10);
    EXPECT_EQ(settings.LanguageDic().size(), 15u);
}

TEST_F(SettingsMgrTest, StartLanguageFollowsTheDevice) {
    struct Case {
        engine::SystemLanguage device;
        int32_t chosen;
    };
    const std::vector<Case> cases = {
        {engine::SystemLanguage::Chinese, 40}, {engine::SystemLanguage::ChineseTraditional, 41},
        {engine::SystemLanguage::German, 15},  {engine::SystemLanguage::Polish, 10},
        {engine::SystemLanguage::Unknown, 10},
    };
    for (const Case& c : cases) {
        // Each case needs a first start: a language stored by the previous case would win over the
        // device's.
        engine::Prefs::Install(nullptr);
        engine::DeviceLanguage::SetOverride(c.device);
        SettingsMgr::Instance().Init();
        EXPECT_EQ(SettingsMgr::CurLang(), c.chosen);
        EXPECT_EQ(LocalSave::GetInt("CurLanguage"), c.chosen);
        EXPECT_EQ(LanguageMgr::Instance().CurLang(), c.chosen);
    }
}

TEST_F(SettingsMgrTest, StoredChoicesWinAndAnUnofferedLanguageFallsBackToEnglish) {
    LocalSave::SetBool("OpenMusic", false);
    LocalSave::SetInt("CurLanguage", 22);
    engine::DeviceLanguage::SetOverride(engine::SystemLanguage::German);
    settings.Init();
    EXPECT_FALSE(settings.OpenMusic());
    // Init still reports a switched-off channel, with volume 0, rather than skipping it.
    EXPECT_EQ(log.calls[0], "music 0.000000");
    EXPECT_EQ(SettingsMgr::CurLang(), 22);
    // A damaged number is not handed on: the texts would show their keys.
    LocalSave::SetInt("CurLanguage", 9);
    settings.Init();
    EXPECT_EQ(SettingsMgr::CurLang(), 10);
    EXPECT_EQ(LocalSave::GetInt("CurLanguage"), 10);
}

TEST_F(SettingsMgrTest, SwitchesStoreApplyAndAnnounce) {
    settings.Init();
    // Drops the two calls made by Init so that only the switches are seen below.
    log.calls.clear();
    MsgRecorder music(SendType::OpenMusicChange);
    settings.SetOpenMusic(false);
    EXPECT_EQ(log.calls.back(), "music 0.000000");
    EXPECT_EQ(music.count(), 1u);
    // The default is the opposite of the expected value, so a missing key would fail here.
    EXPECT_FALSE(LocalSave::GetBool("OpenMusic", true));
    settings.SetOpenMusic(true);
    EXPECT_EQ(log.calls.back(), "music 0.500000");

    settings.SetOpenSound(false);
    EXPECT_EQ(log.calls.back(), "sound 0.000000");
    // The default 7 tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(LocalSave::GetInt("OpenSound", 7), 0);
    // Still the two messages from the music switch: the sound switch does not send
    // OpenMusicChange.
    EXPECT_EQ(music.count(), 2u);

    log.calls.clear();
    settings.SetOpenVibrate(false);
    settings.Vibrate();
    EXPECT_TRUE(log.calls.empty());
    // Switching vibration on vibrates once by itself, while switching it off and calling Vibrate
    // when off leave the log empty.
    settings.SetOpenVibrate(true);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"vibrate"}));
    EXPECT_TRUE(LocalSave::GetBool("OpenVibrate"));
}

TEST_F(SettingsMgrTest, ChangingTheLanguageGoesThroughBothManagers) {
    settings.Init();
    MsgRecorder lang(SendType::LangChange);
    SettingsMgr::SetCurLang(22);
    EXPECT_EQ(SettingsMgr::CurLang(), 22);
    EXPECT_EQ(LanguageMgr::Instance().CurLang(), 22);
    EXPECT_EQ(LocalSave::GetInt("CurLanguage"), 22);
    EXPECT_EQ(lang.count(), 1u);
}

TEST_F(SettingsMgrTest, LanguageDescriptions) {
    EXPECT_EQ(settings.GetLanguageDesc(6), "简体中文");
    EXPECT_EQ(settings.GetLanguageDesc(41), "繁體中文");
    EXPECT_EQ(settings.GetLanguageDesc(39), "Tiếng Việt");
    EXPECT_EQ(settings.GetLanguageDesc(27), "English");
}

TEST_F(SettingsMgrTest, VolumeSlidersScaleTheOpenChannelsAndAreStored) {
    LocalSave::SetInt("SoundVolume", 40);
    LocalSave::SetInt("MusicVolume", 250);  // tampered: the nearest volume, with a line
    engine::LogCapture capture;
    settings.Init();
    EXPECT_TRUE(capture.HasExact(engine::LogLevel::Warning,
                                 "Stored MusicVolume 250 is not a volume, using 100"));
    EXPECT_EQ(settings.SoundVolume(), 40);
    EXPECT_EQ(settings.MusicVolume(), 100);
    EXPECT_EQ(LocalSave::GetInt("MusicVolume"), 100);
    // The slider is a percentage of the full volume: sound 0.3 x 40 / 100 = 0.12, music 0.5 x 100
    // / 100 = 0.5.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"music 0.500000", "sound 0.120000"}));
    log.calls.clear();
    settings.SetMusicVolume(20);
    // Below the range, so it is stored as 0. Reopening the sound afterwards therefore still gives
    // 0, not the earlier 40.
    settings.SetSoundVolume(-5);
    settings.SetOpenSound(false);
    settings.SetOpenSound(true);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"music 0.100000", "sound 0.000000",
                                                   "sound 0.000000", "sound 0.000000"}));
    EXPECT_EQ(LocalSave::GetInt("MusicVolume"), 20);
    EXPECT_EQ(LocalSave::GetInt("SoundVolume"), 0);
}

}  // namespace
}  // namespace catline
