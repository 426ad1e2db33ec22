// What the player hears, through `dump audio`: taps click and refused purchases say no,
// progress and money play their sounds, the switches and sliders of the settings act at once
// and are kept, a stop's fares tick at a steady pace, the station's sounds come with the train,
// the music follows the hour and the wheel ticks and rings.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "CatlineRun.h"
#include "support/BuildPaths.h"

namespace catline::test {
namespace {

using AudioScript = CatlineRun;

// The names of the sounds of one `dump audio` line.
std::vector<std::string> Names(const Json& line) {
    std::vector<std::string> names;
    for (const Json& sound : At(line, "/audio/sounds")) names.push_back(sound["name"]);
    return names;
}

bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

double VolumeOf(const Json& line, const std::string& name) {
    for (const Json& sound : At(line, "/audio/sounds")) {
        if (sound["name"] == name) return sound["volume"].get<double>();
    }
    return -1;
}

// Every sound of the run with the frame it was dumped at (dumps follow each advance).
struct Heard {
    int64_t frame;
    std::string name;
    double volume;
};
std::vector<Heard> HeardInOrder(const RunResult& run) {
    std::vector<Heard> heard;
    int64_t frame = 0;
    for (const Json& line : run.lines) {
        if (line.contains("frame") && line.value("cmd", "") != "end") frame = line["frame"];
        if (!line.contains("audio")) continue;
        for (const Json& sound : line["audio"]["sounds"]) {
            heard.push_back({frame, sound["name"], sound["volume"].get<double>()});
        }
    }
    return heard;
}

TEST_F(AudioScript, TapsClickARefusedPurchaseSaysNoAndProgressPlaysItsSound) {
    const RunResult run =
        Run("wait main\nadvance 1s\ndump audio\n"
            "tap-on FactoryUI/Lock/btnUpgrade\n"  // 4: the first carriage is free
            "dump audio\nadvance 0.5s\ngrant cash 240\npress-scene Carriage_1\n"
            "tap-on Carriage_1/productLineUI/btnUpgrade\n"  // 9: 240
            "dump audio\ntap 480 600\nadvance 0.5s\ndump audio\n"
            "tap-on FactoryUI/Lock/btnUpgrade\n"  // 14: the second costs 14000, the cash is 0
            "dump audio\nquit\n",
            {"--seed", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.log;
    EXPECT_EQ(At(run.Line(3), "/audio/music"), "music_day");
    const std::vector<std::string> unlock = Names(run.Line(5));
    EXPECT_TRUE(Has(unlock, "fanfare")) << run.Line(5);
    EXPECT_TRUE(Has(unlock, "click")) << run.Line(5);
    EXPECT_DOUBLE_EQ(VolumeOf(run.Line(5), "click"), 0.3);
    const std::vector<std::string> upgrade = Names(run.Line(10));
    EXPECT_TRUE(Has(upgrade, "upgrade")) << run.Line(10);
    EXPECT_TRUE(Has(upgrade, "click")) << run.Line(10);
    EXPECT_EQ(Names(run.Line(13)), std::vector<std::string>{}) << run.Line(13);
    // The price the player cannot pay: the soft "no", no click.
    EXPECT_EQ(Names(run.Line(15)), std::vector<std::string>{"denied"}) << run.Line(15);
}

// The volume sliders are tapped in the middle of their tracks, where they are drawn.
TEST_F(AudioScript, TheSwitchesAndSlidersActAtOnceAndAreKept) {
    const std::string settings = "Win_SettingWindow/Root/BG/Layout/";
    const std::string volume = "tap-on " + settings + "Volume/";
    const RunResult run =
        Run("wait main\nadvance 1s\ndump audio\n"
            "tap-on Win_TopDataWindow/Root/up/btnSetting\n"  // 4
            "dump audio\nadvance 1s\n" +                     // the window has opened
                volume +
                "SoundVolume/Slider 0.5\n" +  // 7: 50%
                "dump audio\n" + volume + "MusicVolume/Slider 0.5\n" +
                "dump prefs\nadvance 6\n"
                "tap-on " +
                settings +
                "BtnBg/btnSound\n"  // 12: off, so its own click is silent
                "dump audio\n"
                "tap-on " +
                settings +
                "BtnBg/btnMusic\n"
                "dump audio\ndump prefs\n"
                "tap-on Win_SettingWindow/Root/BG/btnClose\nadvance 1s\n"
                "grant cash 20000\ntap-on FactoryUI/Lock/btnUpgrade\n"  // a new carriage, a trip
                "advance 30s\ndump audio\nquit\n",
            {"--seed", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.log;
    EXPECT_EQ(Names(run.Line(5)), std::vector<std::string>{"click"}) << run.Line(5);
    EXPECT_DOUBLE_EQ(VolumeOf(run.Line(5), "click"), 0.3);
    EXPECT_EQ(At(run.Line(7), "/value"), 0.5) << run.Line(7);
    EXPECT_EQ(At(run.Line(9), "/value"), 0.5) << run.Line(9);
    // The slider's own tick plays at the volume it chose.
    EXPECT_DOUBLE_EQ(VolumeOf(run.Line(8), "click"), 0.15) << run.Line(8);
    EXPECT_EQ(At(run.Line(10), "/prefs/SoundVolume/value"), 50);
    EXPECT_EQ(At(run.Line(10), "/prefs/MusicVolume/value"), 50);
    EXPECT_EQ(Names(run.Line(13)), std::vector<std::string>{}) << run.Line(13);
    EXPECT_EQ(At(run.Line(13), "/audio/music"), "music_day");
    EXPECT_EQ(At(run.Line(15), "/audio/music"), nullptr);
    EXPECT_EQ(At(run.Line(16), "/prefs/OpenSound/value"), 0);
    EXPECT_EQ(At(run.Line(16), "/prefs/OpenMusic/value"), 0);
    // Taps, a new carriage, cats at the gates and half a minute of the line: nothing heard.
    EXPECT_EQ(At(run.Line(20), "/ok"), true);
    EXPECT_EQ(Names(run.Line(22)), std::vector<std::string>{}) << run.Line(22);
    EXPECT_EQ(At(run.Line(22), "/audio/music"), nullptr);

    // The next start keeps them.
    const RunResult again =
        Run("wait main\nadvance 1s\ntap-on Win_TopDataWindow/Root/up/btnSetting\ndump audio\n"
            "advance 1s\ndump ui Win_SettingWindow/Root/BG/Layout/Volume/SoundVolume/Value\nquit\n",
            {"--seed", "1"});
    ASSERT_EQ(again.exitCode, 0) << again.output << again.log;
    EXPECT_EQ(Names(again.Line(4)), std::vector<std::string>{});
    EXPECT_EQ(At(again.Line(4), "/audio/music"), nullptr);
    EXPECT_EQ(At(again.Line(6),
                 "/ui/Win_SettingWindow~1Root~1BG~1Layout~1Volume~1SoundVolume~1Value/./text"),
              "50%");
}

// The shipped tables, as the train session: three carriages with all their seats, the first
// ticket check tapped through, then boarding, the trip with its fares paid in bursts (a rider
// every 0.1 s) and the stop, heard frame by frame.
TEST_F(AudioScript, AStopsFaresTickAtASteadyPaceAndTheStationSoundsWithTheTrain) {
    std::string script = "wait main\ngrant cash 1e14\n";
    for (int car = 1; car <= 3; ++car) {
        script += "unlock " + std::to_string(car) + " skip\n";
        for (int row = 0; row < 3; ++row) script += "buy-seat " + std::to_string(car) + "\n";
    }
    script += "advance 3s\n";
    for (int i = 0; i < 5; ++i) {
        script += "press-scene Factory_1_1(Clone)/Station/EnterLineRoot/EnterLine_1\n";
    }
    script += "dump audio\n";
    for (int i = 0; i < 140 * 60; ++i) script += "advance 1\ndump audio\n";
    script += "quit\n";
    const RunResult run = Run(script, {"--seed", "5", "--assets", CATLINE_ASSETS});
    ASSERT_EQ(run.exitCode, 0) << run.log;
    std::vector<Heard> heard = HeardInOrder(run);
    // The set-up's own sounds (the unlocks) are before the first dump of the minute.
    std::map<std::string, std::vector<int64_t>> frames;
    for (const Heard& h : heard) {
        frames[h.name].push_back(h.frame);
        EXPECT_GT(h.volume, 0.0) << h.name;
        EXPECT_LE(h.volume, 0.3) << h.name;
    }
    const std::vector<int64_t>& fares = frames["fare"];
    ASSERT_GE(fares.size(), 8u);
    int64_t closest = 1 << 30;
    for (size_t i = 1; i < fares.size(); ++i) closest = std::min(closest, fares[i] - fares[i - 1]);
    // Never closer than 0.15 s (9 frames), yet a burst reads as a run: some follow that closely.
    EXPECT_GE(closest, 9);
    EXPECT_LE(closest, 15);
    EXPECT_GE(frames["horn"].size(), 1u);
    EXPECT_GE(frames["brake"].size(), 1u);
    EXPECT_GE(frames["turnstile"].size(), 3u);
    const std::vector<int64_t>& meows = frames["meow"];
    for (size_t i = 1; i < meows.size(); ++i) EXPECT_GE(meows[i] - meows[i - 1], 7 * 60);
}

TEST_F(AudioScript, TheMusicFollowsTheHourAndTheWheelTicksAndRings) {
    const RunResult run =
        Run("wait main\ngame-hour 23\ndump audio\ngame-hour 12\ndump audio\n"
            "grant cash 1000\nunlock 1\nopen SpinWindow\nadvance 20\ndump audio\n"
            "tap-on Win_SpinWindow/Root/BG/btnHire\nadvance 4s\ndump audio\nquit\n",
            {"--seed", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.log;
    EXPECT_EQ(At(run.Line(3), "/audio/music"), "music_night");
    EXPECT_EQ(At(run.Line(5), "/audio/music"), "music_day");
    const std::vector<std::string> spin = Names(run.Line(13));
    EXPECT_GE(std::count(spin.begin(), spin.end(), "spin_tick"), 5) << run.Line(13);
    EXPECT_EQ(std::count(spin.begin(), spin.end(), "spin_win"), 1) << run.Line(13);
    EXPECT_TRUE(Has(spin, "coin")) << run.Line(13);  // the prize flies to the bar
}

TEST_F(AudioScript, ClaimsAndRewardsPlayTheirSounds) {
    const RunResult run =
        Run("wait main\ngrant cash 20000\nunlock 1\nunlock 2\nadvance 5s\nopen MissionWindow\n"
            "advance 1s\ndump audio\n"
            "tap-on Win_MissionWindow/Root/BG/missions/mission_0/BG/btnCollect\n"  // 9
            "dump audio\nadvance 1s\ntap-on Win_MissionWindow/Root/BG/btnClose\nadvance 1s\n"
            "effect speed\nadvance 61s\n"
            "tap-on Win_MainWindow/Root/FlyReward/Button\ngrant tickets 1\ndump audio\n"
            "tap-on Win_FlyRewardWindow/Root/BG/btnCollect\n"  // 19
            "dump audio\nquit\n",
            {"--seed", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.log;
    const std::vector<std::string> claim = Names(run.Line(10));
    EXPECT_TRUE(Has(claim, "claim")) << run.Line(10);
    EXPECT_TRUE(Has(claim, "coin")) << run.Line(10);  // the diamonds fly to the bar
    EXPECT_TRUE(Has(claim, "click")) << run.Line(10);
    EXPECT_TRUE(Has(Names(run.Line(20)), "coin")) << run.Line(20);

    const RunResult achievement = Run(
        "wait main\ngrant cash 20000\nunlock 1\npassengers 1 14\nadvance 5s\n"
        "open AchievementWindow\nadvance 1s\ndump audio\n"
        "tap-on Win_AchievementWindow/Root/BG/achievementBg/Scroll/achievements/achievement_1/BG/"
        "btnGet\n"  // 9
        "dump audio\nquit\n",
        {"--seed", "1"});
    ASSERT_EQ(achievement.exitCode, 0) << achievement.output << achievement.log;
    const std::vector<std::string> got = Names(achievement.Line(10));
    EXPECT_TRUE(Has(got, "claim")) << achievement.Line(10);
    EXPECT_TRUE(Has(got, "click")) << achievement.Line(10);
}

// The shipped tables, for a second line: the first line's stash fills while the player looks at
// the second, and collecting it back on the first pays the figure the button shows.
TEST_F(AudioScript, CollectingAStashAndAGiftPlayTheCoin) {
    const std::string collect = "tap-on Win_MainWindow/Root/Bottom/btnCollect\n";
    const RunResult run =
        Run("wait main\ngrant cash 1000\nunlock 1 skip\nline 2\nadvance 10s\n"
            "tap-on Win_MainWindow/Root/Bottom/btnPre\nadvance 1s\n"
            "dump ui Win_MainWindow/Root/Bottom/btnCollect/txtGold\ndump model\ndump audio\n" +
                collect +                                             // 11
                "dump audio\ndump model\nadvance 0.5s\n" + collect +  // 15: nothing to collect
                "dump audio\nquit\n",
            {"--seed", "1", "--assets", CATLINE_ASSETS});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.log;
    const double stash = At(run.Line(9), "/model/lines/1/stash").get<double>();
    ASSERT_GT(stash, 0.0) << run.Line(9);
    EXPECT_EQ(At(run.Line(8), "/ui/Win_MainWindow~1Root~1Bottom~1btnCollect~1txtGold/./text"),
              std::to_string(static_cast<int>(stash)));
    const std::vector<std::string> paid = Names(run.Line(12));
    EXPECT_TRUE(Has(paid, "coin")) << run.Line(12);
    EXPECT_TRUE(Has(paid, "click")) << run.Line(12);
    EXPECT_DOUBLE_EQ(VolumeOf(run.Line(12), "coin"), 0.3);
    EXPECT_DOUBLE_EQ(At(run.Line(13), "/model/currencies/cash").get<double>(), 1000.0 + stash);
    // An empty stash: the tap clicks, no coin.
    EXPECT_EQ(Names(run.Line(16)), std::vector<std::string>{"click"}) << run.Line(16);

    // The random gift after 130 s, through its button in the tip column and its collect button,
    // in a fresh game.
    const TempDir fresh;
    const RunResult gift =
        Run("wait main\ngrant cash 1000\nunlock 1\nadvance 135s\ndump audio\n"
            "tap-on Win_MainWindow/Root/Top/LeftPanel/Tip/tip2/BtnInformation\n"  // 6
            "dump audio\nadvance 3s\ndump ui Win_TipGiftWindow/Root/BG/txtCount\n"
            "tap-on Win_TipGiftWindow/Root/BG/btnOK\n"  // 10
            "dump audio\nadvance 1s\ndump model\nquit\n",
            {"--seed", "1"}, fresh.path());
    ASSERT_EQ(gift.exitCode, 0) << gift.output << gift.log;
    EXPECT_EQ(Names(gift.Line(7)), std::vector<std::string>{"click"}) << gift.Line(7);
    const std::vector<std::string> collected = Names(gift.Line(11));
    EXPECT_TRUE(Has(collected, "coin")) << gift.Line(11);
    EXPECT_TRUE(Has(collected, "click")) << gift.Line(11);
    // The gift paid what its window showed (128 with seed 1).
    const std::string shown =
        At(gift.Line(9), "/ui/Win_TipGiftWindow~1Root~1BG~1txtCount/./text").get<std::string>();
    EXPECT_EQ(At(gift.Line(13), "/model/currencies/cash"), 1000.0 + std::stod(shown))
        << gift.Line(13);
}

}  // namespace
}  // namespace catline::test
