// The currency bar, the settings and the language windows from the shipped layouts: what they
// show, what their buttons change and store, the back key, and damaged stored settings.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/resources/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"
#include "framework/window/ObjectPool.h"
#include "framework/window/UIRootTwoD.h"
#include "framework/window/WindowMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/settings/SettingsMgr.h"
#include "support/BuildPaths.h"
#include "support/WindowTestBase.h"
#include "ui/UiTypes.h"
#include "ui/hud/FxCoinProxy.h"
#include "ui/windows/LanguageWindow.h"
#include "ui/windows/SettingWindow.h"
#include "ui/windows/TopDataWindow.h"

namespace catline {
namespace {

// Each test gets its managers started afresh on top of the base fixture and reaches widgets by
// their path in the layout, so renaming an object in a layout breaks these tests as surely as a
// code change does.
class HudWindowsTest : public testing::WindowTestBase {
protected:
    void SetUp() override {
        WindowTestBase::SetUp();
        // The asset root and the UI types have to be in place before a test opens a window,
        // because windows are built from the layouts on opening.
        engine::Assets::SetRoot(CATLINE_ASSETS);
        RegisterUiTypes();
        ObjectPool::Instance().Init();
        SettingsMgr::Instance().Init();
        CurrencyMgr::Instance().Init();
    }
    void TearDown() override {
        // The notation is set through a static call and the first test leaves it at Scientific.
        // Put back here, it cannot change how the next test's numbers are written.
        ToolMgr::SetNotation(NumberNotation::Units);
        WindowTestBase::TearDown();
    }
    template <class T>
    T* At(BaseWindow* window, const char* path) {
        // An unknown path gives null instead of a crash. Callers that use the result at once rely
        // on the path being in the layout.
        engine::Transform* t = window->transform().Find(path);
        return t ? t->gameObject().GetComponent<T>() : nullptr;
    }
    bool Press(BaseWindow* window, const char* path) {
        auto* b = At<engine::Button>(window, path);
        EXPECT_NE(b, nullptr) << path;
        return b && b->gameObject().activeInHierarchy() && b->Press();
    }
    // A player's tap where the button is drawn.
    bool Tap(BaseWindow* window, const char* path) {
        auto* b = At<engine::Button>(window, path);
        // A missing button is reported with its path but does not end the test. The null check
        // below then makes the tap return false.
        EXPECT_NE(b, nullptr) << path;
        return b && TapOn(b->gameObject());
    }
    // The names come in opening order, oldest first, which the back key test compares against.
    static std::vector<std::string> Open() { return WindowMgr::Instance().OpenWindowNames(); }
};

TEST_F(HudWindowsTest, TheBarShowsEveryBalanceAndFollowsChangesAndTheNotation) {
    // The balance is set before the bar opens, so the first check proves that the bar reads it on
    // opening and not only on a change.
    CurrencyMgr::Instance().SetGold(1234567);
    WindowMgr::Instance().OpenWindow("TopDataWindow");
    TopDataWindow* bar = TopDataWindow::Instance();
    ASSERT_NE(bar, nullptr);
    // The label is read again on each call, so one helper can follow every later change.
    auto cash = [&] { return At<engine::Text>(bar, "Root/up/BG/Coin/Text")->text; };
    EXPECT_EQ(cash(), ToolMgr::Instance().ACNum(1234567));
    CurrencyMgr::Instance().AddDiamond(25);
    CurrencyMgr::Instance().SetNotAdsTicket(3);
    EXPECT_EQ(At<engine::Text>(bar, "Root/up/BG/Diamond/Text")->text, "25");
    EXPECT_EQ(At<engine::Text>(bar, "Root/up/BG/Ticket/Text")->text, "3");
    // Scientific notation reaches the bar at once, and is stored.
    SettingsMgr::Instance().SetNotation(NumberNotation::Scientific);
    // 1234567 is 1.234567e6, shown with two decimals. The 1000000 added below makes 2234567, hence
    // 2.23e6.
    EXPECT_EQ(cash(), "1.23e6");
    EXPECT_EQ(LocalSave::GetInt("NumberNotation"), 1);
    CurrencyMgr::Instance().AddCoin(1000000);
    EXPECT_EQ(cash(), "2.23e6");
    // The income line stays hidden while nothing earns.
    UiFrame();
    EXPECT_FALSE(At<engine::Text>(bar, "Root/up/BG/Coin/txtIncome")->gameObject().activeSelf());
}

TEST_F(HudWindowsTest, TheShopsCloseButtonWorksOnlyAfterShowTopClose) {
    WindowMgr::Instance().OpenWindow("TopDataWindow");
    TopDataWindow* bar = TopDataWindow::Instance();
    // Both references are taken once and stay good because the bar is open for the whole test.
    engine::GameObject& close = At<engine::Button>(bar, "Root/up/btnClose")->gameObject();
    engine::GameObject& clock = bar->transform().Find("Root/up/Time")->gameObject();
    EXPECT_FALSE(close.activeSelf());
    Send::SendMsg(SendType::RefreshTime, {MsgValue("07:30 AM")});
    EXPECT_EQ(At<engine::Text>(bar, "Root/up/Time/txtTime")->text, "07:30 AM");
    WindowMgr::Instance().OpenWindow("SettingWindow");  // stands in for the shop
    // The message names the window that the button will close. While the button shows, the clock
    // is hidden, and closing swaps them back.
    Send::SendMsg(SendType::ShowTopClose, {MsgValue("SettingWindow")});
    EXPECT_TRUE(close.activeSelf());
    EXPECT_FALSE(clock.activeSelf());
    EXPECT_TRUE(Tap(bar, "Root/up/btnClose"));
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("SettingWindow"));
    EXPECT_FALSE(close.activeSelf());
    EXPECT_TRUE(clock.activeSelf());
}

TEST_F(HudWindowsTest, FlyInIconsBurstOutFlyToTheirBalanceAndGoBackToThePool) {
    WindowMgr::Instance().OpenWindow("TopDataWindow");
    UiFrame();
    // Over the windows, under the system layer's advert screens.
    engine::Canvas* tips = UIRootTwoD::Instance().tipCanvas;
    ASSERT_NE(tips, nullptr);
    // The message carries a currency, a position and a count. The count of 5 must match the number
    // of proxies found under the tip canvas.
    Send::SendMsg(SendType::ShowFlyCoin, {CurrencyType::Diamond, engine::Vec3{270, 480, 0}, 5});
    std::vector<FxCoinProxy*> flying;
    tips->gameObject().GetComponentsInChildren(flying);
    // This has to be an assertion that ends the test, since the first element is used right after
    // it.
    ASSERT_EQ(flying.size(), 5u);
    const engine::Image* icon =
        flying[0]->transform().Find("imgIcon")->gameObject().GetComponent<engine::Image>();
    EXPECT_EQ(icon->sprite()->name, "diamond_11");
    Run(3.0f);
    // The list is emptied first so that the five proxies found earlier cannot count in the second
    // search.
    flying.clear();
    tips->gameObject().GetComponentsInChildren(flying);
    EXPECT_TRUE(flying.empty());  // all arrived and parked
    // A malformed message is ignored.
    Send::SendMsg(SendType::ShowFlyCoin, {MsgValue("coins")});
}

TEST_F(HudWindowsTest, SettingsSwitchesStoreAndRecolourAndTheLanguageListPicksOne) {
    WindowMgr::Instance().OpenWindow("SettingWindow");
    Run(0.5f);  // it grows in
    SettingWindow* settings = SettingWindow::Instance();
    ASSERT_NE(settings, nullptr);
    auto face = [&](const char* path) { return At<engine::Image>(settings, path)->color; };
    const engine::Color blue = ToolMgr::Instance().HexToColor("#58C3FF");
    const engine::Color grey = ToolMgr::Instance().HexToColor("#A6A6A6");
    EXPECT_EQ(face("Root/BG/Layout/BtnBg/btnSound/Face"), blue);
    EXPECT_TRUE(Tap(settings, "Root/BG/Layout/BtnBg/btnSound"));
    EXPECT_TRUE(Tap(settings, "Root/BG/Layout/BtnBg/btnMusic"));
    // The default passed is true, so a missing key would read as true. Only a stored false passes,
    // which proves that the tap wrote it.
    EXPECT_FALSE(LocalSave::GetBool("OpenSound", true));
    EXPECT_FALSE(LocalSave::GetBool("OpenMusic", true));
    EXPECT_EQ(face("Root/BG/Layout/BtnBg/btnSound/Face"), grey);
    // The sound switch is checked on its Face child, the music switch on the button's own image,
    // which has a different grey.
    EXPECT_EQ(face("Root/BG/Layout/BtnBg/btnMusic"), ToolMgr::Instance().HexToColor("#606060"));
    EXPECT_EQ(At<engine::Text>(settings, "Root/BG/Layout/Language/Button/Text")->text, "English");

    EXPECT_TRUE(Tap(settings, "Root/BG/Layout/Language/Button"));
    LanguageWindow* languages = LanguageWindow::Instance();
    ASSERT_NE(languages, nullptr);
    // Rows up to index 13 are read below, so a shorter list must end the test here.
    ASSERT_EQ(languages->btnViewList.size(), 15u);
    // The current language is marked; the list shows the mended names.
    EXPECT_TRUE(languages->btnViewList[0].go->transform().Find("Check")->gameObject().activeSelf());
    std::vector<std::string> names;
    for (const LangBtnView& v : languages->btnViewList) names.push_back(v.txtDesc->text);
    EXPECT_EQ(names[5], "Français");
    EXPECT_EQ(names[9], "한국어");
    EXPECT_EQ(names[10], "Português");
    EXPECT_EQ(names[13], "Türkçe");
    EXPECT_TRUE(languages->btnViewList[3].button->Press());  // Deutsch
    // Row 3 stores 15: what is saved is the language's own number, not its place in the list.
    EXPECT_EQ(LocalSave::GetInt("CurLanguage"), 15);
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("LanguageWindow"));
    // The settings window stayed open underneath, so its label has to follow the choice without
    // being reopened.
    EXPECT_EQ(At<engine::Text>(settings, "Root/BG/Layout/Language/Button/Text")->text, "Deutsch");
    WindowMgr::Instance().OpenWindow("LanguageWindow");
    // The pointer dates from before the list was closed, so the test relies on the same window
    // object coming back with its marks brought up to date.
    EXPECT_TRUE(languages->btnViewList[3].go->transform().Find("Check")->gameObject().activeSelf());
    EXPECT_FALSE(
        languages->btnViewList[0].go->transform().Find("Check")->gameObject().activeSelf());
}

TEST_F(HudWindowsTest, TheBackKeyClosesTheNewestClosableWindowOnly) {
    WindowMgr& windows = WindowMgr::Instance();
    windows.OpenWindow("TopDataWindow");
    windows.OpenWindow("SettingWindow");
    windows.OpenWindow("LanguageWindow");
    // The calls close the language list, then the settings. The third finds only the bar, which
    // the back key may not close, and returns false.
    EXPECT_TRUE(windows.CloseTopWindow());
    EXPECT_EQ(Open(), (std::vector<std::string>{"TopDataWindow", "SettingWindow"}));
    EXPECT_TRUE(windows.CloseTopWindow());
    EXPECT_FALSE(windows.CloseTopWindow());  // the bar stays
    EXPECT_EQ(Open(), std::vector<std::string>{"TopDataWindow"});
}

TEST_F(HudWindowsTest, DamagedStoredSettingsFallBackWithALogLine) {
    engine::LogCapture log;
    LocalSave::SetInt("CurLanguage", 9);
    LocalSave::SetInt("NumberNotation", 7);
    // Init reads the stored values, so the bad ones are written first and the log capture is
    // already running.
    SettingsMgr::Instance().Init();
    EXPECT_EQ(SettingsMgr::CurLang(), 10);
    // The fallback is also written back, so the next start finds a language that is offered.
    EXPECT_EQ(LocalSave::GetInt("CurLanguage"), 10);
    EXPECT_EQ(SettingsMgr::Instance().Notation(), NumberNotation::Units);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "Stored language 9 is not offered"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "Stored number notation 7 is unknown"));
}

TEST_F(HudWindowsTest, AMinuteWithEveryWindowOpenAndClosedLogsNoMissingSprite) {
    engine::LogCapture log;
    WindowMgr& windows = WindowMgr::Instance();
    windows.OpenWindow("TopDataWindow");
    // Each round runs three times 2 seconds, so ten rounds make the 60 seconds of the test's name.
    for (int round = 0; round < 10; ++round) {
        windows.OpenWindow("SettingWindow");
        Run(2.0f, 0.1f);
        windows.OpenWindow("LanguageWindow");
        Run(2.0f, 0.1f);
        Send::SendMsg(SendType::ShowFlyCoin, {CurrencyType::Cash, engine::Vec3{100, 100, 0}, 3});
        // The count alternates between 0 and 1, which keeps the bar's ticket label changing from
        // round to round.
        CurrencyMgr::Instance().SetNotAdsTicket(round % 2);
        // Two closes take away the language list and the settings, leaving only the bar for the
        // next round.
        windows.CloseTopWindow();
        windows.CloseTopWindow();
        Run(2.0f, 0.1f);
    }
    EXPECT_FALSE(log.Has(engine::LogLevel::Error, "Sprite is null"));
    // Any error or warning at all fails the test. The check above only names the likeliest cause.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

}  // namespace
}  // namespace catline
