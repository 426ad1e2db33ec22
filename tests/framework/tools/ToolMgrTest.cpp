/*
 * Exercises the ToolMgr singleton: number and time text, seeded random draws, geometry, child
 * lookup, colours and timers. The fixture runs the base set-up and then loads the tables, because
 * unit suffixes come from the units table. Tests whose outcome depends on the draws seed the
 * shared generator first, so a failure can be repeated. Tests with timers advance time by hand
 * through Frame, and the error paths are checked with a LogCapture local to the test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/tools/Format.h"
#include "framework/tools/ToolMgr.h"
#include "support/FreshGame.h"

namespace catline {
namespace {

using engine::LogCapture;
using engine::LogLevel;

// The fixture units table holds K, M, B and T (UnitsID 0 to 3).
class ToolMgrTest : public testing::FreshGame {
protected:
    void SetUp() override {
        FreshGame::SetUp();
        LoadTables();
    }
    // Bound when gtest constructs the fixture, before SetUp runs, so the set-up has to work on
    // this same instance and not replace it.
    ToolMgr& tools = ToolMgr::Instance();
};

// unitCount sets the threshold as a power of ten: 3 gives 1000 and 6 gives one million. Below it
// the number is rounded to an integer; from it on the mantissa is cut to two decimals.
TEST_F(ToolMgrTest, ACNumRoundsSmallNumbersAndTruncatesMantissas) {
    struct Case {
        double num;
        bool getFloat;
        int unitCount;
        std::string expected;
    };
    // 1234567 is divided by 1000 twice, giving 1.234567, cut to 1.23, and two divisions select M.
    // 999999 becomes 999.99K because rounding up would have shown 1000K.
    const std::vector<Case> cases = {
        {999.4, false, 3, "999"},
        {999.5, false, 3, "1000"},  // rounded, but still below the threshold: no suffix
        {1000.0, false, 3, "1K"},
        {1500.0, false, 3, "1.50K"},
        {1234567.0, false, 3, "1.23M"},
        {1150.0, false, 3, "1.14K"},  // 1.15 x 100 is just below 115
        {10000.0, false, 3, "10K"},
        {999999.0, false, 3, "999.99K"},
        {1e9, false, 3, "1B"},
        {1e12, false, 3, "1"},  // unit 4 would need a fifth row: no suffix
        {12.34, true, 3, "12.3"},
        {0.0, false, 3, "0"},
        {-5000.0, false, 3, "-5000"},    // negative numbers never get a suffix
        {2500000.0, false, 6, "2500K"},  // threshold one million, divisor still 1000
        {999999.0, false, 6, "999999"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tools.ACNum(c.num, c.getFloat, c.unitCount), c.expected)
            << c.num << " unitCount " << c.unitCount;
    }
}

// Rebuilds the expected text step by step and compares it with ACNum over many magnitudes,
// including values past 1e12 that get no suffix.
TEST_F(ToolMgrTest, ACNumMantissaMatchesTheFixedFormatOfTheTruncatedValue) {
    ToolMgr::Seed(3);
    for (int i = 0; i < 20000; ++i) {
        // The power is at least 10^3, so each number reaches the suffix branch; the added 0 to
        // 9.99 varies the low digits.
        const double num = std::pow(10.0, ToolMgr::GetRandomFloatInRange(3.0f, 14.0f)) +
                           tools.Range(0, 1000) / 100.0;
        double m = num;
        int units = 0;
        // Divides before testing, as each number here needs at least one unit. For 5e7 the steps
        // are 50000 and then 50, so units ends at 2.
        do {
            m /= 1000.0;
            ++units;
        } while (m >= 1000.0);
        // Cutting comes before formatting, since fixed formatting alone would round 1.239 up to
        // 1.24 where ACNum gives 1.23.
        std::string expected = FormatFixed(std::floor(m * 100.0) / 100.0, 2);
        // Only a full ".00" is dropped: 10.00 becomes 10, but 1.50 keeps its zero.
        if (const size_t zeros = expected.find(".00"); zeros != std::string::npos) {
            expected.erase(zeros, 3);
        }
        ASSERT_EQ(tools.ACNum(num), expected + tools.GetUnit(units)) << num;
    }
}

// Infinity divided by 1000 is still infinity, so a loop that divides until the value is below 1000
// would never end.
TEST_F(ToolMgrTest, ACNumOfNonFiniteValuesDoesNotLoop) {
    EXPECT_EQ(tools.ACNum(std::numeric_limits<double>::infinity()), "Infinity");
    EXPECT_EQ(tools.ACNum(std::numeric_limits<double>::quiet_NaN()), "NaN");
}

// Unit n uses the row with UnitsID n - 1 but also needs row n to exist. With four rows, GetUnit(3)
// gives B, while GetUnit(4) finds no row 4 and gives nothing, so T is never shown.
TEST_F(ToolMgrTest, GetUnitNeedsARowBeyondTheUnit) {
    LogCapture capture;
    EXPECT_EQ(tools.GetUnit(0), "");
    EXPECT_EQ(tools.GetUnit(1), "K");
    EXPECT_EQ(tools.GetUnit(3), "B");
    EXPECT_EQ(tools.GetUnit(4), "");
    EXPECT_EQ(tools.GetUnit(-2), "");
    // A unit out of range is an ordinary result and must not log an error.
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
}

// Fractions of a second are dropped and minutes are not split into hours: 7325 s is 122 x 60 + 5.
// The false flag changes only the text for zero.
TEST_F(ToolMgrTest, GetTimeDescWritesMinutesAndSeconds) {
    EXPECT_EQ(tools.GetTimeDesc(0.0f, false), "--:--");
    EXPECT_EQ(tools.GetTimeDesc(0.0f), "00:00");
    EXPECT_EQ(tools.GetTimeDesc(65.9f), "01:05");
    EXPECT_EQ(tools.GetTimeDesc(599.0f), "09:59");
    EXPECT_EQ(tools.GetTimeDesc(600.0f), "10:00");
    EXPECT_EQ(tools.GetTimeDesc(7325.0f), "122:05");
    EXPECT_EQ(tools.GetTimeDesc(1.0f, false), "00:01");
}

TEST_F(ToolMgrTest, CountChangePadsSmallCounts) {
    EXPECT_EQ(tools.CountChange(5), "05");
    EXPECT_EQ(tools.CountChange(10), "10");
    // The test is simply "below ten", so a negative number is padded too and the zero lands before
    // its sign.
    EXPECT_EQ(tools.CountChange(-3), "0-3");
}

// Next(n) gives true at most n - 1 times in a row, so Next(1) can never be true.
TEST_F(ToolMgrTest, NextStreaksAreCapped) {
    ToolMgr::Seed(7);
    for (int i = 0; i < 200; ++i) EXPECT_FALSE(tools.Next(1));
    int streak = 0;
    int longest = 0;
    for (int i = 0; i < 5000; ++i) {
        streak = tools.Next(3) ? streak + 1 : 0;
        longest = std::max(longest, streak);
    }
    // Equality checks both sides: the cap holds, and a streak of two does occur within the 5000
    // draws.
    EXPECT_EQ(longest, 2);
}

TEST_F(ToolMgrTest, RandomDrawsStayInRangeAndRepeatWithTheSeed) {
    ToolMgr::Seed(11);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(tools.Range(0, 100));
    ToolMgr::Seed(11);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(tools.Range(0, 100), first[static_cast<size_t>(i)]);

    bool sawMax = false;
    for (int i = 0; i < 500; ++i) {
        // Range leaves out its upper bound, while RangeWithMax includes it.
        const int r = tools.Range(3, 5);
        EXPECT_TRUE(r == 3 || r == 4);
        const int w = tools.RangeWithMax(3, 5);
        EXPECT_TRUE(w >= 3 && w <= 5);
        sawMax = sawMax || w == 5;
        // Draws from two half-open ranges, [0, 2) and [10, 12), so 2 and 12 never appear.
        const int two = tools.RangeWithTwo(0, 2, 10, 12);
        EXPECT_TRUE(two == 0 || two == 1 || two == 10 || two == 11);
        const float f = ToolMgr::GetRandomFloatInRange(2.0f, 3.0f);
        EXPECT_TRUE(f >= 2.0f && f <= 3.0f);
    }
    // The range check alone would pass if 5 were never drawn.
    EXPECT_TRUE(sawMax);
    EXPECT_EQ(tools.Range(5, 5), 5);
    EXPECT_EQ(tools.GenerateRandomNumber(7, 7), "07");
}

TEST_F(ToolMgrTest, ListDrawsReportBadInput) {
    LogCapture capture;
    EXPECT_EQ(tools.RandomRange({}), 0);
    EXPECT_EQ(tools.RandomRange({9}), 9);
    EXPECT_EQ(tools.RandomRange({4, 4}), 4);
    std::vector<int> empty;
    EXPECT_FALSE(tools.RandomAndRemove(empty).has_value());
    EXPECT_FALSE(tools.RandomWithWeight(std::vector<int>{}, {}).has_value());
    // One error for each of the three empty lists above; the lists with elements log nothing.
    EXPECT_EQ(capture.Count(LogLevel::Error), 3);
    for (const auto& line : capture.Lines()) EXPECT_EQ(line.text, "getrandom list is null");

    // Two items but one weight: the mismatch is logged and a value still comes back.
    EXPECT_EQ(tools.RandomWithWeight(std::vector<int>{5, 6}, {1}), 5);
    EXPECT_TRUE(capture.HasExact(LogLevel::Error, "list and weight count is unique"));
    // All the weight lies on the middle item. Repeating the draw would expose a boundary slip that
    // lets a neighbour of zero weight through.
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(tools.RandomWithWeight(std::vector<int>{1, 2, 3}, {0, 4, 0}), 2);
    }
    // A total weight of zero leaves nothing to pick, so the result is empty.
    EXPECT_FALSE(tools.RandomWithWeight(std::vector<int>{1, 2}, {0, 0}).has_value());

    std::vector<int> bag = {1, 2, 3};
    const auto taken = tools.RandomAndRemove(bag);
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(bag.size(), 2u);
    EXPECT_EQ(std::count(bag.begin(), bag.end(), *taken), 0);
}

TEST_F(ToolMgrTest, GeometryHelpers) {
    // The offset (1, 0) in the x-z plane turns by 90 degrees to (0, 1). With the flag false the
    // turn is in the x-y plane and z is taken from the centre.
    const engine::Vec3 turned = ToolMgr::GetRotPos({1, 5, 0}, {0, 0, 0}, 90.0f);
    EXPECT_NEAR(turned.x, 0.0f, 1e-6f);
    EXPECT_EQ(turned.y, 0.0f);  // the unturned axis comes from the centre
    EXPECT_NEAR(turned.z, 1.0f, 1e-6f);
    const engine::Vec3 flat = ToolMgr::GetRotPos({2, 1, 7}, {1, 1, 3}, 180.0f, false);
    EXPECT_NEAR(flat.x, 0.0f, 1e-6f);
    EXPECT_NEAR(flat.y, 1.0f, 1e-6f);
    EXPECT_EQ(flat.z, 3.0f);

    // Follows the direction until y reaches 4: (4 - 10) / -2 = 3 steps, so x is 3. A direction
    // with no y part never gets there, and the start point is returned.
    const engine::Vec3 hit = ToolMgr::TruncatedLines({0, 10, 0}, {1, -2, 0}, 4.0f);
    EXPECT_FLOAT_EQ(hit.x, 3.0f);
    EXPECT_FLOAT_EQ(hit.y, 4.0f);
    EXPECT_EQ(ToolMgr::TruncatedLines({1, 2, 3}, {1, 0, 0}, 5.0f), (engine::Vec3{1, 2, 3}));
}

TEST_F(ToolMgrTest, FindAllFirstChildGivesDirectChildrenInOrder) {
    engine::GameObject& root = scene_.CreateGameObject("root");
    engine::GameObject& a = root.CreateChild("a");
    a.CreateChild("deep");
    engine::GameObject& b = root.CreateChild("b");
    EXPECT_EQ(tools.FindAllFirstChild(root), (std::vector<engine::GameObject*>{&a, &b}));
}

TEST_F(ToolMgrTest, TimersAndDelayedCallsFireOnceAfterTheirTime) {
    int timer = 0;
    int delayed = 0;
    int nextFrame = 0;
    tools.Timer(0.5f, [&] { ++timer; });
    tools.DelayCallBack([&] { ++delayed; }, 1.0f);
    tools.DelayCallBack([&] { ++nextFrame; });
    // Without a delay the call waits for the next frame; it does not run inside DelayCallBack.
    EXPECT_EQ(nextFrame, 0);
    Frame(0.1f);
    EXPECT_EQ(nextFrame, 1);
    // Total time is now 0.25 s, short of the 0.5 s timer. The ten frames below bring it to 1.25 s,
    // past both delays, and the counts of one show that nothing repeats.
    Frame(0.3f / 2);
    EXPECT_EQ(timer, 0);
    for (int i = 0; i < 10; ++i) Frame(0.1f);
    EXPECT_EQ(timer, 1);
    EXPECT_EQ(delayed, 1);
    EXPECT_EQ(nextFrame, 1);
    tools.DelayCallBack(nullptr, 0.0f);  // nothing to call: no crash
    Frame();
}

TEST_F(ToolMgrTest, SpringBouncesAndSettlesAtTheOriginScale) {
    engine::GameObject& button = scene_.CreateGameObject("button");
    tools.Spring(button.transform(), 2.0f);
    Frame(0.1f);
    Frame(0.0f);
    // After 0.1 s the scale peaks at 1.2 times the given origin scale of 2. The 0.25 s that follow
    // bring it back to 2.
    EXPECT_NEAR(button.transform().localScale.x, 2.4f, 1e-4f);
    for (int i = 0; i < 5; ++i) Frame(0.05f);
    EXPECT_NEAR(button.transform().localScale.y, 2.0f, 1e-4f);
}

TEST_F(ToolMgrTest, HexToColorReadsHtmlColours) {
    LogCapture capture;
    EXPECT_EQ(tools.HexToColor("#FF9600"), engine::Color(1.0f, 150.0f / 255.0f, 0.0f, 1.0f));
    EXPECT_EQ(tools.HexToColor("#58c3ff80"),
              engine::Color(0x58 / 255.0f, 0xC3 / 255.0f, 1.0f, 0x80 / 255.0f));
    // The short form doubles each digit, so F00 reads as FF0000.
    EXPECT_EQ(tools.HexToColor("#F00"), engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
    // Covers no digits, a missing #, wrong lengths and digits that are not hexadecimal. Each gives
    // white, so only the log line tells a failure from a real white.
    for (const char* bad : {"", "#", "FF9600", "#FF960", "#GG0000", "#FF9600FF00"}) {
        EXPECT_EQ(tools.HexToColor(bad), engine::Color::White()) << bad;
        EXPECT_TRUE(
            capture.HasExact(LogLevel::Error, std::string("Hex ") + bad + " To Color Failed!"));
    }
}

TEST_F(ToolMgrTest, ValueTimersWriteEveryStepAndEndOnTheTarget) {
    engine::GameObject& panel = scene_.CreateGameObject("panel");
    engine::Text& text = panel.AddComponent<engine::Text>();
    engine::Image& image = panel.CreateChild("bar").AddComponent<engine::Image>();
    engine::Text& percent = panel.CreateChild("percent").AddComponent<engine::Text>();
    int done = 0;
    tools.Timer_Text(10.0f, 0.0f, 1.0f, text, [&] { ++done; });
    tools.Timer_Image(0.0f, 1.0f, 1.0f, image);
    tools.Timer_Count(0.0, 2500.0, 1.0f, percent);
    Frame(0.1f);
    EXPECT_FALSE(text.text.empty());
    // With the first frame this makes 1.3 s, beyond the 1 s duration, so the values must stop on
    // their targets and the callback must not run again.
    for (int i = 0; i < 12; ++i) Frame(0.1f);
    EXPECT_EQ(text.text, "00:00");
    EXPECT_EQ(image.fillAmount(), 1.0f);
    // The count is written through the same short form as ACNum, with a percent sign added.
    EXPECT_EQ(percent.text, "2.50K%");
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace catline
