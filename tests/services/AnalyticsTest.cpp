/*
 * Sends events through the event manager and reads back what reached the disk and the log. A
 * custom event goes to two channels, events and stats, each with its own file of one JSON object
 * per line, while the level total goes to the attribution file alone. The files are parsed right
 * after the tracking calls, with no flush or frame between, so a line must be on disk when its
 * call returns. Tests that check the log create their capture before the calls it is to hear.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <string>

#include "engine/log/Log.h"
#include "services/AdsFixture.h"
#include "services/analytics/MyEventManager.h"
#include "services/analytics/PublisherAnalytics.h"
#include "services/publisher/VelmoRateMgr.h"

namespace catline {
namespace {

using engine::LogCapture;
using engine::LogLevel;

class AnalyticsTest : public testing::AdsFixture {
protected:
    // Bound after the fixture's constructor has run, so the analytics folder is already set when a
    // test first uses it.
    MyEventManager& events = MyEventManager::Instance();
};

TEST_F(AnalyticsTest, ACustomEventIsOneLineOnEachChannelAndInTheLog) {
    LogCapture capture;
    events.TrackCustomEvent("FloorUnlock", {MsgValue(int32_t{12})});
    events.TrackCustomEvent("PrestigeUp");
    for (const char* file : {PublisherAnalytics::kEventsFile, PublisherAnalytics::kStatsFile}) {
        SCOPED_TRACE(file);
        const auto lines = Lines(file);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0]["event"], "FloorUnlock");
        EXPECT_EQ(lines[0]["values"], nlohmann::json::array({12}));
        EXPECT_EQ(lines[0]["time"], static_cast<int64_t>(kNoon));
        EXPECT_EQ(lines[1]["event"], "PrestigeUp");
        // An event without values leaves the key out instead of writing an empty array.
        EXPECT_FALSE(lines[1].contains("values"));
    }
    EXPECT_EQ(Lines(PublisherAnalytics::kEventsFile)[0]["channel"], "events");
    EXPECT_EQ(Lines(PublisherAnalytics::kStatsFile)[0]["channel"], "stats");
    EXPECT_TRUE(capture.Has(LogLevel::Info, "[Analytics:events] {"));
    EXPECT_TRUE(capture.Has(LogLevel::Info, "\"event\":\"FloorUnlock\""));
    EXPECT_TRUE(Lines(PublisherAnalytics::kAttributionFile).empty());
}

TEST_F(AnalyticsTest, ValuesOfEveryKindStayOnOneLine) {
    // Each value strains the format in its own way: 1 << 40 is 1099511627776 and does not fit in
    // 32 bits, the text holds a newline and quotes that need escaping, and NaN has no JSON number,
    // so it becomes null.
    events.TrackCustomEvent("Mixed", {MsgValue(int64_t{1} << 40), MsgValue(2.5), MsgValue(true),
                                      MsgValue("two\nlines \"quoted\""),
                                      MsgValue(std::numeric_limits<double>::quiet_NaN()),
                                      MsgValue(engine::Vec3{1.0f, 2.0f, 3.0f})});
    std::ifstream in(dir_.path() / PublisherAnalytics::kEventsFile);
    std::string first;
    std::string second;
    ASSERT_TRUE(std::getline(in, first));
    // An unescaped newline in the text value would split the record and let this second read
    // succeed.
    EXPECT_FALSE(std::getline(in, second));
    const auto values = nlohmann::json::parse(first)["values"];
    EXPECT_EQ(values,
              nlohmann::json::parse(
                  R"([1099511627776,2.5,true,"two\nlines \"quoted\"",null,[1.0,2.0,3.0]])"));
}

TEST_F(AnalyticsTest, PropertiesAreWrittenAsAnObject) {
    // Spelling out the map type keeps the braces from being taken for a plain list of values.
    events.TrackCustomEvent("Shop",
                            std::map<std::string, MsgValue>{{"item", MsgValue("boost")},
                                                            {"price", MsgValue(int32_t{50})}});
    const auto lines = Lines(PublisherAnalytics::kEventsFile);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["properties"], nlohmann::json::parse(R"({"item":"boost","price":50})"));
}

TEST_F(AnalyticsTest, TheAttributionEventHasItsOwnFile) {
    events.TrackLevelTotalCount();
    const auto lines = Lines(PublisherAnalytics::kAttributionFile);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "level_Total_Count");
    EXPECT_EQ(lines[0]["channel"], "attribution");
    EXPECT_TRUE(Lines(PublisherAnalytics::kEventsFile).empty());
}

TEST_F(AnalyticsTest, WithoutASaveFolderOnlyTheLogHearsIt) {
    PublisherAnalytics::SetFolder({});
    LogCapture capture;
    events.TrackCustomEvent("FactoryUnlock", {MsgValue(int32_t{2})});
    events.TrackLevelTotalCount();
    EXPECT_TRUE(std::filesystem::is_empty(dir_.path()));
    EXPECT_TRUE(capture.Has(LogLevel::Info, "[Analytics:stats]"));
    EXPECT_TRUE(capture.Has(LogLevel::Info, "[Analytics:attribution]"));
}

TEST_F(AnalyticsTest, AnUnwritableFolderIsReportedOnceAndPlayGoesOn) {
    // An ordinary file stands where the folder should be, so nothing can be created beneath it.
    // The temporary stream closes at the end of its statement, before the folder is set.
    const auto blocked = dir_.path() / "not-a-folder";
    std::ofstream(blocked) << "x";
    PublisherAnalytics::SetFolder(blocked);
    LogCapture capture;
    for (int i = 0; i < 3; ++i) events.TrackCustomEvent("FloorUnlock", {MsgValue(int32_t{i})});
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2);  // one per custom-event channel
    EXPECT_TRUE(capture.Has(LogLevel::Warning, "[Analytics:events] cannot write"));
    // Three events on two channels still give six log lines; only the warning is limited to one
    // per channel.
    EXPECT_EQ(capture.Count(LogLevel::Info), 6);
}

TEST_F(AnalyticsTest, TheStoreRatingOnlyLogs) {
    LogCapture capture;
    VelmoRateMgr::Instance().ShowRate();
    EXPECT_TRUE(capture.HasExact(LogLevel::Info, VelmoRateMgr::kShowRateLine));
    EXPECT_EQ(VelmoRateMgr::Instance().ShowCount(), 1);
}

}  // namespace
}  // namespace catline
