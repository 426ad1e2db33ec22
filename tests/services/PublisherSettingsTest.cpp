/*
 * Parses publisher settings from the shipped file, from damaged text and from a folder without the
 * file. Parsing yields a usable object each time: a bad field falls back to its default on its
 * own, and text that is no JSON object falls back as a whole. The log tells the cases apart, with
 * an error for unusable text and a warning for a single field or a missing file. The assets root
 * is shared state, so each test that reads a file sets it first.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "engine/resources/Assets.h"
#include "services/publisher/PublisherSettings.h"
#include "support/BuildPaths.h"

namespace catline {
namespace {

using engine::LogCapture;
using engine::LogLevel;

TEST(PublisherSettingsTest, TheShippedSettingsAreCompleteAndFair) {
    engine::Assets::SetRoot(CATLINE_ASSETS);
    const std::optional<std::string> text = engine::Assets::ReadText(PublisherSettings::kAssetPath);
    ASSERT_TRUE(text);
    LogCapture capture;
    const PublisherSettings s = PublisherSettings::Parse(*text, "publisher.json");
    EXPECT_EQ(capture.Count(LogLevel::Warning) + capture.Count(LogLevel::Error), 0);
    EXPECT_EQ(s.interIntervalSeconds, 60.0f);
    EXPECT_TRUE(s.useStartupCooldown);
    EXPECT_EQ(s.firstStartCooldownSeconds, 120.0f);
    EXPECT_EQ(s.laterStartCooldownSeconds, 60.0f);
    EXPECT_GT(s.sponsorReadySeconds, 0.0f);
    // Parse does not warn about an absent key, so a setting dropped from the file would pass the
    // checks above whenever its default matched. Searching the raw text catches that.
    for (const char* key :
         {"interstitialIntervalSeconds", "useStartupCooldown", "firstStartCooldownSeconds",
          "laterStartCooldownSeconds", "sponsorReadySeconds"}) {
        EXPECT_NE(text->find(key), std::string::npos) << key;
    }
}

TEST(PublisherSettingsTest, DamagedSettingsFallBackWithALogLine) {
    const PublisherSettings defaults;
    struct Case {
        const char* json;
        LogLevel level;
        const char* fragment;
    };
    // The first two cases fail as a whole, one on syntax and one because its root is an array. The
    // others are valid JSON with one bad field: a negative time, a number in quotes, 1e300, which
    // is far beyond the range of a float, and 1 in place of a boolean.
    for (const Case& c : {
             Case{"{not json", LogLevel::Error, "not a JSON object"},
             Case{"[60]", LogLevel::Error, "not a JSON object"},
             Case{R"({"interstitialIntervalSeconds":-5})", LogLevel::Warning,
                  "\"interstitialIntervalSeconds\" is -5"},
             Case{R"({"interstitialIntervalSeconds":"60"})", LogLevel::Warning, "not seconds"},
             Case{R"({"firstStartCooldownSeconds":1e300})", LogLevel::Warning, "not seconds"},
             Case{R"({"useStartupCooldown":1})", LogLevel::Warning, "not true or false"},
         }) {
        SCOPED_TRACE(c.json);
        LogCapture capture;
        const PublisherSettings s = PublisherSettings::Parse(c.json, "publisher.json");
        EXPECT_TRUE(capture.Has(c.level, c.fragment));
        // Compared with a default-built object, so the test holds when the defaults change.
        EXPECT_EQ(s.interIntervalSeconds, defaults.interIntervalSeconds);
        EXPECT_EQ(s.useStartupCooldown, defaults.useStartupCooldown);
        EXPECT_EQ(s.firstStartCooldownSeconds, defaults.firstStartCooldownSeconds);
    }
}

TEST(PublisherSettingsTest, GoodFieldsSurviveABadNeighbour) {
    LogCapture capture;
    const PublisherSettings s = PublisherSettings::Parse(
        R"({"interstitialIntervalSeconds":30,"useStartupCooldown":"yes"})", "x");
    EXPECT_EQ(s.interIntervalSeconds, 30.0f);
    // This is the default, not a reading of "yes", as the single warning below confirms. The three
    // absent fields add no warning.
    EXPECT_TRUE(s.useStartupCooldown);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
}

TEST(PublisherSettingsTest, AMissingFileGivesTheBuiltInSettings) {
    engine::Assets::SetRoot(CATLINE_FIXTURES);
    LogCapture capture;
    const PublisherSettings s = PublisherSettings::Load();
    EXPECT_TRUE(capture.Has(LogLevel::Warning, "publisher.json not found"));
    EXPECT_EQ(s.interIntervalSeconds, PublisherSettings{}.interIntervalSeconds);
}

}  // namespace
}  // namespace catline
