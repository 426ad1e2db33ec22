/*
 * Drives adverts from the request to MyAdManager, through the sponsor window that opens, to the
 * callbacks and the playing flags. Time moves only through Advance, so a test requests, advances
 * and then checks that the handler, AdManager and WindowMgr agree on whether a showing is over.
 * The first fixture starts the adverts by hand with a 1 s load; the second leaves start-up to
 * MyAdManager's Init and takes its durations from the settings and the window class.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/resources/Assets.h"
#include "engine/resources/TemplateLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/TapAim.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "framework/window/UIRootTwoD.h"
#include "framework/window/WindowMgr.h"
#include "framework/window/WindowTypes.h"
#include "model/currency/CurrencyMgr.h"
#include "services/AdsFixture.h"
#include "services/ads/MyAdManager.h"
#include "services/sponsor/SponsorInterstitialWindow.h"
#include "services/sponsor/SponsorRewardWindow.h"
#include "services/sponsor/SponsorScreen.h"
#include "support/BuildPaths.h"

namespace catline {
namespace {

// The glue on the shipped sponsor windows, adverts loading 1 s after each showing.
class SponsorWindowTest : public testing::AdsFixture {
protected:
    // StartAds comes before Attach because handler is dereferenced there. The last step covers the
    // 1 s load, so a test can show an advert at once.
    SponsorWindowTest() {
        engine::Assets::SetRoot(CATLINE_ASSETS);
        UIRootTwoD::Instance();
        StartAds(NoCooldown(30.0f), 1.0f);
        SponsorScreen::Attach(*handler);
        CurrencyMgr::Instance().Init();
        glue.Init();
        Advance(1.0);
    }

    // Null when the window found under that name is not a W, or when there is none.
    template <class W>
    W* Window() {
        return dynamic_cast<W*>(WindowMgr::Instance().GetWindow(W::kTypeName));
    }
    static bool IsOpen(const char* name) { return WindowMgr::Instance().IsOpen(name); }
    // Skips the hit test, so it works wherever the button is drawn; a null button counts as not
    // pressed.
    static bool Press(engine::Button* button) { return button && button->Press(); }
    // A player's tap where the button is drawn, through the hit test, delivered at once.
    static bool Tap(engine::Button* button) {
        if (!button) return false;
        const engine::TapAim aim = engine::AimTap(button->gameObject());
        EXPECT_EQ(aim.reason, "") << engine::ObjectPath(button->gameObject());
        // An aim with a reason has no usable point, so no tap is sent and the caller sees false.
        if (!aim.reason.empty()) return false;
        engine::Input::Tap(aim.screen);
        engine::UiSystem::ProcessInput();
        engine::Input::EndFrame();
        // Taken from the aim made before the tap, so the answer does not depend on what the
        // button's handler did, such as closing its window.
        return aim.interactable;
    }

    // Bound after the base fixture is constructed and before this constructor's body, which calls
    // Init through it.
    MyAdManager& glue = MyAdManager::Instance();
};

TEST_F(SponsorWindowTest, TheRewardArrivesOnlyWhenTheCountdownEnds) {
    int done = 0;
    glue.ShowRewardAD(AdType::fly_coin, [&] { ++done; });
    ASSERT_TRUE(IsOpen(SponsorScreen::kRewardWindow));
    auto* window = Window<SponsorRewardWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowInfo().windowType, WindowType::System);
    EXPECT_EQ(&window->transform().parent()->gameObject(),
              &UIRootTwoD::Instance().systemCanvas->gameObject());
    auto* countdown =
        window->transform().Find("Root/txtCountdown")->gameObject().GetComponent<engine::Text>();
    EXPECT_EQ(countdown->text, "Reward in 5 s");
    auto* title =
        window->transform().Find("Root/txtTitle")->gameObject().GetComponent<engine::Text>();
    EXPECT_EQ(title->text, "Advert");

    // With 0.25 s left the text still says 1, so the remaining time is rounded up. The next step
    // reaches 5.25 s, just past the end.
    Advance(4.75);
    EXPECT_EQ(countdown->text, "Reward in 1 s");
    EXPECT_EQ(done, 0);
    Advance(0.5);
    EXPECT_TRUE(window->CountdownEnded());
    EXPECT_EQ(countdown->text, "Reward earned");
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(IsOpen(SponsorScreen::kRewardWindow));  // stays until the player closes it

    // The reward was paid at the end of the countdown; closing afterwards must end the showing
    // without paying a second time.
    ASSERT_TRUE(Tap(window->btnClose.get()));
    EXPECT_FALSE(IsOpen(SponsorScreen::kRewardWindow));
    EXPECT_FALSE(handler->IsShowing());
    EXPECT_FALSE(AdManager::Instance().IsPlayingAD());
    EXPECT_EQ(done, 1);
}

TEST_F(SponsorWindowTest, ClosingTheRewardedScreenEarlyEarnsNothing) {
    int done = 0;
    glue.ShowRewardAD(AdType::Spin, [&] { ++done; });
    Advance(2.0);
    ASSERT_TRUE(Tap(Window<SponsorRewardWindow>()->btnClose.get()));
    // Closing at 2 s left 3 s to count. Five more would run a countdown that was still going to
    // its end, so done staying 0 shows that it stopped.
    Advance(5.0);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(handler->IsShowing());
    EXPECT_EQ(AdManager::Instance().RewardAdCount(), 0);

    // The next showing counts its own five seconds again.
    Advance(1.0);
    glue.ShowRewardAD(AdType::Spin, [&] { ++done; });
    Advance(5.25);
    EXPECT_EQ(done, 1);
}

TEST_F(SponsorWindowTest, TheInterstitialClosesItselfAfterThreeSecondsOrOnSkip) {
    int closed = 0;
    glue.ShowInterstitialAD([&] { ++closed; });
    ASSERT_TRUE(IsOpen(SponsorScreen::kInterstitialWindow));
    auto* window = Window<SponsorInterstitialWindow>();
    EXPECT_EQ(window->windowInfo().windowType, WindowType::System);
    // The checks sit a quarter second either side of the 3 s limit, at 2.75 s and 3.25 s.
    Advance(2.75);
    EXPECT_EQ(closed, 0);
    Advance(0.5);
    EXPECT_FALSE(IsOpen(SponsorScreen::kInterstitialWindow));
    EXPECT_EQ(closed, 1);

    Advance(30.0);
    glue.ShowInterstitialAD([&] { ++closed; });
    ASSERT_TRUE(IsOpen(SponsorScreen::kInterstitialWindow));
    // The pointer comes from the first showing, so this relies on the manager reopening the same
    // window object after a close.
    ASSERT_TRUE(Tap(window->btnSkip.get()));
    EXPECT_FALSE(IsOpen(SponsorScreen::kInterstitialWindow));
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(AdManager::Instance().IsPlayingAD());
}

TEST_F(SponsorWindowTest, ClosingTheWindowGroupStillEndsTheShowing) {
    glue.ShowRewardAD(AdType::CEO, [] {});
    // No button is pressed here: closing by group has to end the showing too, or the handler and
    // AdManager would go on reporting an advert in play.
    WindowMgr::Instance().CloseGroupWindow(0);
    EXPECT_FALSE(IsOpen(SponsorScreen::kRewardWindow));
    EXPECT_FALSE(handler->IsShowing());
    EXPECT_FALSE(AdManager::Instance().IsPlayingAD());
}

TEST_F(SponsorWindowTest, NotReadyShowsThePublisherTip) {
    glue.ShowRewardAD(AdType::Spin, [] {});
    Press(Window<SponsorRewardWindow>()->btnClose.get());
    glue.ShowRewardAD(AdType::Spin, [] {});  // the next one loads 1 s after the close
    EXPECT_TRUE(IsOpen("VelmoMsgTipWindow"));
    EXPECT_FALSE(IsOpen(SponsorScreen::kRewardWindow));
}

TEST_F(SponsorWindowTest, AScreenThatCannotOpenFailsTheAdvertAndTheNextOneStillLoads) {
    engine::Assets::SetRoot(CATLINE_FIXTURES);  // no sponsor layouts here
    // The window's entry and the cached templates both go, so the request has to look for the
    // layout under the new root.
    WindowMgr::Instance().allList.erase(SponsorScreen::kRewardWindow);
    engine::TemplateLoader::ClearCache();
    int failed = 0;
    glue.ShowRewardAD(
        AdType::Offline, [] {}, [&] { ++failed; });
    // The failure callback has run before ShowRewardAD returns, as no time is advanced in between.
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(handler->IsShowing());
    EXPECT_FALSE(AdManager::Instance().IsPlayingAD());
    // A failed showing starts the next load just as a closed one does, ready after the same 1 s.
    Advance(1.0);
    EXPECT_TRUE(handler->IsRewardReady());
}

// Start-up as the game does it: the shipped settings and the sponsor windows, nothing configured.
class SponsorStartupTest : public testing::AdsFixture {};

TEST_F(SponsorStartupTest, ARewardedRequestOpensTheSponsorWindowOnceAnAdvertHasLoaded) {
    engine::Assets::SetRoot(CATLINE_ASSETS);
    CurrencyMgr::Instance().Init();
    MyAdManager& glue = MyAdManager::Instance();
    glue.Init();
    // Read from the settings in force after Init, so the test follows the shipped load time if
    // that changes.
    const float loadSeconds = AdManager::Instance().Settings().sponsorReadySeconds;
    Advance(loadSeconds);
    int done = 0;
    glue.ShowRewardAD(AdType::fly_collect, [&] { ++done; });
    EXPECT_TRUE(WindowMgr::Instance().IsOpen(SponsorScreen::kRewardWindow));
    Advance(SponsorRewardWindow::kCountdownSeconds - 0.25);
    EXPECT_EQ(done, 0);
    Advance(0.5);
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace catline
