// The texts a player reads follow the settings they tap: the language (CEO skill lines, the
// advert and loading screens, the carriage panels), the number format (the station's panels
// and seat-row bubbles) and the game clock, from the first frame. Buttons by taps where they
// are drawn (tap-on), with the shipped tables.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "ScriptOnGame.h"
#include "app/driver/ScriptRunner.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "framework/window/WindowMgr.h"
#include "support/TempDir.h"

namespace catline::test {
namespace {

class TextsFollowSettings : public GameFixture {
protected:
    std::vector<driver::Json> Run(const std::string& script) { return RunOnGame(*host, script); }

    // The text of the label at PATH (as `press` names objects), or "" when there is none.
    std::string TextAt(const std::string& path) {
        const std::string script = "dump ui \"" + path + "\"\n";
        for (const driver::Json& line : Run(script)) {
            if (line.value("cmd", "") == "dump" && line.contains("ui")) {
                const driver::Json& node = line["ui"][path]["."];
                return node.contains("text") ? node["text"].get<std::string>() : std::string();
            }
        }
        return {};
    }

    // Set-up only: closes the offers that pop up after unlocks (the rating request).
    void CloseOffers() {
        WindowMgr& windows = WindowMgr::Instance();
        for (const std::string& name : windows.OpenWindowNames()) {
            if (name != "MainWindow" && name != "TopDataWindow") windows.CloseWindow(name);
        }
        host->RunSeconds(0.5);
    }

    void OpenLanguage(int code) {
        Run("tap-on Win_TopDataWindow/Root/up/btnSetting\nadvance 30\n"
            "tap-on Win_SettingWindow/Root/BG/Layout/Language/Button\nadvance 30\n"
            "tap-on Win_LanguageWindow/Root/BG/Bg/Layout/Lang_" +
            std::to_string(code) + "\nadvance 30\n");
        // The list closes itself on a choice; then the settings, back to the station.
        Run("tap-on Win_SettingWindow/Root/BG/btnClose\nadvance 30\n");
    }
};

TEST_F(TextsFollowSettings, CeoSkillLinesFollowALanguageChange) {
    GameConfig config;
    config.language = "en";
    BootToMain(config);
    Run("advance 1s\ngrant cash 100000\ngrant diamonds 100\nunlock 1\nhire\nadvance 1s\n"
        "advance 1s\n");
    CloseOffers();
    const std::string row = "Win_CEOWindow/Root/BG/CEOBG/CEOS/CEO_1/BG/Text (2)";
    Run("tap-on Win_MainWindow/Root/Top/LeftPanel/CEO/Ceo00/BtnCeo\nadvance 40\n");
    const std::string english = TextAt(row);
    ASSERT_NE(english.find("Fares"), std::string::npos) << english;
    EXPECT_EQ(TextAt("Win_CEOWindow/Root/BG/CEOBG/CEOS/CEO_1/BG/btnAD/Text"), "level+1");
    Run("tap-on Win_CEOWindow/Root/BG/btnClose\nadvance 40\n");
    OpenLanguage(30);  // Russian
    Run("tap-on Win_MainWindow/Root/Top/LeftPanel/CEO/Ceo00/BtnCeo\nadvance 40\n");
    const std::string russian = TextAt(row);
    EXPECT_EQ(russian.find("Fares"), std::string::npos) << russian;
    EXPECT_NE(russian.find("Тарифы"), std::string::npos) << russian;
    EXPECT_EQ(TextAt("Win_CEOWindow/Root/BG/CEOBG/CEOS/CEO_1/BG/btnAD/Text"), "уровень+1");
}

TEST_F(TextsFollowSettings, AdvertLoadingAndPanelTextsComeFromTheTable) {
    GameConfig config;
    config.language = "de";
    BootToMain(config);
    // The loading screen's line and subtitle, as the player saw them at the start.
    Run("open LoadingWindow\nadvance 5\n");
    EXPECT_EQ(TextAt("Win_LoadingWindow/Root/txtProgress").rfind("Lädt ", 0), 0u)
        << TextAt("Win_LoadingWindow/Root/txtProgress");
    EXPECT_EQ(TextAt("Win_LoadingWindow/Root/txtSub"), "Katzen-Bahnlinien");
    WindowMgr::Instance().CloseWindow("LoadingWindow");
    Run("advance 30\nopen SponsorRewardWindow\nadvance 30\n");
    EXPECT_EQ(TextAt("Win_SponsorRewardWindow/Root/txtTitle"), "Werbung");
    EXPECT_EQ(TextAt("Win_SponsorRewardWindow/Root/txtSponsor"), "Präsentiert von unserem Sponsor");
    EXPECT_EQ(TextAt("Win_SponsorRewardWindow/Root/btnClose/txtClose"), "Schließen");
    EXPECT_EQ(TextAt("Win_SponsorRewardWindow/Root/txtCountdown").rfind("Belohnung in ", 0), 0u)
        << TextAt("Win_SponsorRewardWindow/Root/txtCountdown");
    WindowMgr::Instance().CloseWindow("SponsorRewardWindow");
    Run("advance 30\nopen SponsorInterstitialWindow\nadvance 30\n");
    EXPECT_EQ(TextAt("Win_SponsorInterstitialWindow/Root/btnSkip/txtSkip"), "Überspringen");
    WindowMgr::Instance().CloseWindow("SponsorInterstitialWindow");
    Run("advance 30\n");
    // The line panel over the first carriage, then over the one with a building permit.
    EXPECT_EQ(TextAt("FactoryUI/Lock/Title"), "Freischalten");
    EXPECT_EQ(TextAt("FactoryUI/Lock/btnUpgrade/Text"), "Gratis");
    Run("grant cash 90000000\ntap-on FactoryUI/Lock/btnUpgrade\nadvance 30\n");
    CloseOffers();
    Run("upgrade 1 25\nunlock 2\nadvance 1s\n");
    CloseOffers();
    EXPECT_EQ(TextAt("FactoryUI/TimeLock/BuildingPermit/Title"), "Baugenehmigung");
    // A figure on a button that showed "Free" stays a figure after a language change.
    const std::string cost = TextAt("FactoryUI/TimeLock/BuildingPermit/btnUpgrade/Text");
    EXPECT_NE(cost, "Gratis");
    OpenLanguage(10);
    EXPECT_EQ(TextAt("FactoryUI/TimeLock/BuildingPermit/Title"), "Building permit");
    EXPECT_EQ(TextAt("FactoryUI/TimeLock/BuildingPermit/btnUpgrade/Text"), cost);
    // The rebuild button on the carriage panel at its top level.
    Run("press-scene Carriage_1\nadvance 30\n");
    EXPECT_EQ(TextAt("Carriage_1/productLineUI/btnReset/Text"), "Rebuild");
    OpenLanguage(34);  // Spanish
    Run("press-scene Carriage_1\nadvance 30\n");
    EXPECT_EQ(TextAt("Carriage_1/productLineUI/btnReset/Text"), "Reconstruir");
}

TEST_F(TextsFollowSettings, ANumberFormatTapReachesThePanelsAndSeatRowsAtOnce) {
    BootToMain();
    Run("advance 1s\ngrant cash 90000000\nunlock 1\nupgrade 1 20\nunlock 2\nadvance 1s\n");
    CloseOffers();
    const std::string seatRow = "Carriage_2/LockUi/Image/txtPrice";
    const std::string permit = "FactoryUI/TimeLock/BuildingPermit/btnUpgrade/Text";
    ASSERT_NE(TextAt(seatRow).find('K'), std::string::npos) << TextAt(seatRow);
    ASSERT_NE(TextAt(permit).find('K'), std::string::npos) << TextAt(permit);
    Run("tap-on Win_TopDataWindow/Root/up/btnSetting\nadvance 30\n"
        "tap-on Win_SettingWindow/Root/BG/Layout/Notation/btnScientific\nadvance 1\n");
    EXPECT_NE(TextAt(seatRow).find('e'), std::string::npos) << TextAt(seatRow);
    EXPECT_NE(TextAt(permit).find('e'), std::string::npos) << TextAt(permit);
    Run("tap-on Win_SettingWindow/Root/BG/Layout/Notation/btnUnits\nadvance 1\n");
    EXPECT_NE(TextAt(seatRow).find('K'), std::string::npos) << TextAt(seatRow);
}

TEST_F(TextsFollowSettings, TheClockReadsTwelveAtNoonAndMidnightAndIsRightFromTheFirstFrame) {
    TempDir dir;
    GameConfig config;
    config.saveDir = dir.path().string();
    BootToMain(config);
    const std::string clock = "Win_TopDataWindow/Root/up/Time/txtTime";
    // One session that ends with a quit, so the hour is stored (a killed run stores nothing).
    std::string script;
    for (const auto& [hour, text] : {std::pair{"12", "12:11 PM"}, std::pair{"0", "12:00 AM"},
                                     std::pair{"11", "11:00 AM"}, std::pair{"19", "07:00 PM"}}) {
        script += std::string("game-hour ") + hour +
                  (std::string(hour) == "12" ? "\nadvance 2s" : "\nadvance 3") +
                  "\ndump ui\nexpect ui.TopDataWindow.Root/up/Time/txtTime.text \"" + text + "\"\n";
    }
    driver::ScriptRunner runner;
    std::ostringstream out;
    ASSERT_TRUE(runner.Load(script + "quit\n", out)) << out.str();
    ASSERT_EQ(runner.Run(*host, driver::ScriptRunner::kDefaultClock, 1, out), 0) << out.str();
    host.reset();
    // The next start shows the stored hour as soon as the bar is up.
    Boot(config);
    // Short frames, as a fast display draws them: the bar may be drawn before the light's
    // first fixed step publishes the time.
    for (int frame = 0; frame < 6000 && !WindowMgr::Instance().IsOpen("TopDataWindow"); ++frame) {
        host->Step(0.002f);
    }
    ASSERT_TRUE(WindowMgr::Instance().IsOpen("TopDataWindow"));
    EXPECT_EQ(TextAt(clock), "07:00 PM");
    Run("advance 1s\n");
    EXPECT_EQ(TextAt(clock), "07:05 PM");
}

}  // namespace
}  // namespace catline::test
