/*
 * Checks translation lookup, the choice of the current language and the labels that follow it.
 * RefLanguage reads the loaded tables using the number held by LanguageMgr, and falls back to the
 * key when there is no text. Changing the language makes each LangProxy render its stored key and
 * arguments again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/lang/LangProxy.h"
#include "framework/lang/LanguageMgr.h"
#include "framework/save/LocalSave.h"
#include "framework/table/RefLanguage.h"
#include "support/FreshGame.h"
#include "support/MsgRecorder.h"

namespace catline {
namespace {

using testing::MsgRecorder;

class LanguageTest : public testing::FreshGame {
protected:
    // The tables must be loaded before any lookup; without them every key would simply come back
    // as itself.
    void SetUp() override { LoadTables(); }
    LanguageMgr& language = LanguageMgr::Instance();
};

TEST_F(LanguageTest, LookupFallsBackToTheKey) {
    EXPECT_EQ(language.CurLang(), 10);
    EXPECT_EQ(RefLanguage::GetValue("Hello"), "Hello");
    EXPECT_EQ(RefLanguage::GetValue("No such key"), "No such key");
    EXPECT_EQ(RefLanguage::GetValue(""), "");
    EXPECT_EQ(RefLanguage::GetValue("hello"), "hello");  // keys are case-sensitive

    struct Case {
        int32_t lang;
        std::string key;
        std::string expected;
    };
    // The fallback is decided per row and language: "Untranslated" has German text but returns its
    // key in 40. Numbers 6 and 40 give the same Chinese text, while 41 differs.
    const std::vector<Case> cases = {
        {40, "Hello", "你好"},
        {6, "Hello", "你好"},
        {41, "Hello", "妳好"},
        {15, "Hello", "Hallo"},
        {39, "Hello", "Xin chào"},
        {9, "Hello", "Hello"},                 // no column of its own
        {40, "Untranslated", "Untranslated"},  // empty translation
        {15, "Untranslated", "Nur Deutsch"},
        {30, "Level {0}", "Level {0}"},  // the row has no Russian text
        {40, "Two lines", "第一行\n第二行"},
        {15, "Two lines", "Erste\nZweite"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RefLanguage::GetValueIn(c.key, c.lang), c.expected) << c.lang << " " << c.key;
    }
}

TEST_F(LanguageTest, GetValueParamFillsPlaceholdersOnlyWithArguments) {
    language.SetCurLang(15);
    // An empty argument list skips formatting, so the placeholder stays visible.
    EXPECT_EQ(RefLanguage::GetValueParam("Level {0}", {}), "Stufe {0}");
    EXPECT_EQ(RefLanguage::GetValueParam("Level {0}", {3}), "Stufe 3");
    // This key comes back as its own text and is then filled like a translation.
    EXPECT_EQ(RefLanguage::GetValueParam("Missing {0} {1}", {"a", 2.5}), "Missing a 2.5");
}

TEST_F(LanguageTest, InitTakesTheStoredNumberUnchanged) {
    LocalSave::SetInt("CurLanguage", 99);
    // Created before Init() so that it counts the one message sent there.
    MsgRecorder lang(SendType::LangChange);
    language.Init();
    EXPECT_EQ(language.CurLang(), 99);
    EXPECT_EQ(lang.count(), 1u);
    // No text is found for 99, so lookups return the key.
    EXPECT_EQ(RefLanguage::GetValue("Hello"), "Hello");
}

TEST_F(LanguageTest, InitMapsTheDeviceLanguage) {
    engine::DeviceLanguage::SetOverride(engine::SystemLanguage::Chinese);
    // No number is stored yet, so the device language decides, and the result is saved as 40.
    language.Init();
    EXPECT_EQ(language.CurLang(), 40);
    EXPECT_EQ(LocalSave::GetInt("CurLanguage"), 40);
    EXPECT_EQ(RefLanguage::GetValue("Hello"), "你好");
    EXPECT_EQ(language.LanguageDic().front().displayName, "English");
    EXPECT_EQ(language.LanguageDic().back().displayName, "Tiếng Việt");

    // The saved 40 has to go first, or Init() would take it unchanged and never look at the device
    // language. Dutch then ends up at 10.
    engine::Prefs::Install(nullptr);
    engine::DeviceLanguage::SetOverride(engine::SystemLanguage::Dutch);
    language.Init();
    EXPECT_EQ(language.CurLang(), 10);
}

TEST_F(LanguageTest, LangProxyRendersAndFollowsLanguageChanges) {
    engine::GameObject& label = scene_.CreateGameObject("label");
    engine::Text& text = label.AddComponent<engine::Text>();
    // Set before the proxy is added, because the proxy takes its key from the text it finds at
    // that moment.
    text.text = "Hello";
    LangProxy& proxy = label.AddComponent<LangProxy>();
    EXPECT_TRUE(proxy.HasInit());
    EXPECT_EQ(proxy.baseKey, "Hello");  // the authored text is the key
    EXPECT_EQ(text.text, "Hello");

    engine::GameObject& level = scene_.CreateGameObject("level");
    engine::Text& levelText = level.AddComponent<engine::Text>();
    LangProxy& levelProxy = level.AddComponent<LangProxy>();
    EXPECT_EQ(levelText.text, "");  // no key yet: left alone
    // The key and the argument are both kept, so the later switch to 15 can build "Stufe 7"
    // without another SetData call.
    levelProxy.SetData("Level {0}", {7});
    EXPECT_EQ(levelText.text, "Level 7");

    language.SetCurLang(15);
    EXPECT_EQ(text.text, "Hallo");
    EXPECT_EQ(levelText.text, "Stufe 7");

    // A clone registers for itself and stops when destroyed.
    engine::GameObject& copy = scene_.Instantiate(label);
    engine::Text* copyText = copy.GetComponent<engine::Text>();
    ASSERT_NE(copyText, nullptr);
    scene_.Destroy(level);
    // Completes the removal of level before the next language change is sent.
    scene_.EndFrame();
    language.SetCurLang(40);
    EXPECT_EQ(copyText->text, "你好");
    EXPECT_EQ(text.text, "你好");
}

}  // namespace
}  // namespace catline
