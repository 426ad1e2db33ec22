/*
 * Checks how a locale name becomes a language, first from strings handed straight to FromLocale,
 * then through Current, which reads the process environment. The environment tests share a fixture
 * that saves and unsets four variables before each test and puts them back afterwards, so the
 * machine's own language cannot decide a result. An override set in code outranks all of them
 * until it is cleared.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/platform/SystemLanguage.h"

namespace engine {
namespace {

TEST(SystemLanguageTest, LocaleNamesMapToLanguageNumbers) {
    struct Case {
        std::string locale;
        SystemLanguage expected;
    };
    // Encoding and modifier suffixes do not count, nor does letter case (VI_vn). Chinese is split
    // by region or script: zh_CN and zh-Hans give simplified, zh_TW and zh_Hant_HK traditional,
    // bare zh neither.
    const std::vector<Case> cases = {
        {"de_DE.UTF-8", SystemLanguage::German},
        {"en", SystemLanguage::English},
        {"pt_BR.UTF-8@euro", SystemLanguage::Portuguese},
        {"zh", SystemLanguage::Chinese},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh-Hans", SystemLanguage::ChineseSimplified},
        {"zh_TW", SystemLanguage::ChineseTraditional},
        {"zh_Hant_HK", SystemLanguage::ChineseTraditional},
        {"nl_NL", SystemLanguage::Dutch},
        {"pl_PL.UTF-8", SystemLanguage::Polish},
        {"VI_vn", SystemLanguage::Vietnamese},
        {"C", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},
        {"", SystemLanguage::Unknown},
        {"xx_YY", SystemLanguage::Unknown},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DeviceLanguage::FromLocale(c.locale), c.expected) << c.locale;
    }
}

// Sets the locale variables for one test and restores them afterwards.
class EnvironmentTest : public ::testing::Test {
protected:
    static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    void SetUp() override {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // Copied before unsetenv, which may invalidate the pointer; nullopt keeps an unset
            // variable apart from an empty one.
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
        DeviceLanguage::ClearOverride();
    }
    void TearDown() override {
        // saved_ follows the order of kNames, so one index serves both.
        for (size_t i = 0; i < saved_.size(); ++i) {
            if (saved_[i]) {
                setenv(kNames[i], saved_[i]->c_str(), 1);
            } else {
                unsetenv(kNames[i]);
            }
        }
        DeviceLanguage::ClearOverride();
    }
    std::vector<std::optional<std::string>> saved_;
};

TEST_F(EnvironmentTest, VariablesAreReadInTheirOrderOfPrecedence) {
    EXPECT_EQ(DeviceLanguage::Current(), SystemLanguage::Unknown);
    setenv("LANG", "fr_FR.UTF-8", 1);
    EXPECT_EQ(DeviceLanguage::Current(), SystemLanguage::French);
    setenv("LC_MESSAGES", "ja_JP.UTF-8", 1);
    EXPECT_EQ(DeviceLanguage::Current(), SystemLanguage::Japanese);
    setenv("LC_ALL", "ko_KR.UTF-8", 1);
    EXPECT_EQ(DeviceLanguage::Current(), SystemLanguage::Korean);
    // LANGUAGE holds a list, and its first entry, ru, wins.
    setenv("LANGUAGE", "ru:en", 1);
    EXPECT_EQ(DeviceLanguage::Current(), SystemLanguage::Russian);
    // An empty LANGUAGE counts as unset, so LC_ALL answers again.
    setenv("LANGUAGE", "", 1);
    EXPECT_EQ(DeviceLanguage::Current(), SystemLanguage::Korean);
}

TEST_F(EnvironmentTest, OverrideWinsUntilCleared) {
    setenv("LANG", "fr_FR.UTF-8", 1);
    DeviceLanguage::SetOverride(SystemLanguage::Thai);
    EXPECT_EQ(DeviceLanguage::Current(), SystemLanguage::Thai);
    DeviceLanguage::ClearOverride();
    EXPECT_EQ(DeviceLanguage::Current(), SystemLanguage::French);
}

}  // namespace
}  // namespace engine
