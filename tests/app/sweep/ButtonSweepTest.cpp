// Every window, in each state it can show, at a player's screen size: each button drawn and
// interactable on it must take a tap where it is drawn (the driver's `tap-on` aim). The sizes
// are the test's parameter; a state is set up through the driver's script commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "../GameFixture.h"
#include "app/driver/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Display.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TapAim.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WorldCanvas.h"
#include "framework/window/WindowMgr.h"
#include "model/tip/TipMgr.h"
#include "support/PlayerScreens.h"
#include "ui/main/FlyRewardWindow.h"

namespace catline::test {
namespace {

// One state of a window: how the player gets there (script commands, then code for what no
// command reaches) and the window that must then be open.
struct WindowState {
    std::string name;
    std::string window;
    std::string script;
    std::function<void()> code = {};
    std::string then = {};  // commands after the code
    // Buttons of other windows the window takes for its own (the bar's close button).
    std::vector<std::string> claims = {};
};

constexpr const char* kBarClose = "Win_TopDataWindow/Root/up/btnClose";

// Where a tap does not reach a button, "state|path|reason": a fault still open, or a panel of
// the window that lies over its buttons on purpose.
const std::set<std::string> kKnownMisses = {
    // The tutorial's hint is one target of two buttons: the hand over the glow does the same.
    "main earning|World/Factory_1_1(Clone)/guideClick/Glow|covered by "
    "World/Factory_1_1(Clone)/guideClick/Hand",
    "carriage panel at the top level|World/Factory_1_1(Clone)/guideClick/Glow|covered by "
    "World/Factory_1_1(Clone)/guideClick/Hand",
    // The prize lies over the wheel and its Spin button until it is taken with OK.
    "spin prize|Win_SpinWindow/Root/BG/btnHire|covered by Win_SpinWindow/Root/BG/prize",
};

const std::vector<WindowState>& States() {
    static const std::vector<WindowState> states = {
        {"main", "MainWindow", ""},
        {"main earning", "MainWindow", "grant cash 1e6\nunlock 1\nunlock 2\nadvance 2s\n"},
        {"carriage panel", "MainWindow",
         "grant cash 1e6\nunlock 1\nunlock 2\nadvance 1s\npress-scene Carriage_1\nadvance 0.5s\n"},
        {"carriage panel at the top level", "MainWindow",
         "grant cash 1e9\nunlock 1\nupgrade 1 24\nwait window RateWindow 1s\nadvance 0.5s\n"
         "tap-on Win_RateWindow/Root/BG/btnNo\nadvance 1s\npress-scene Carriage_1\nadvance 0.5s\n"},
        {"shop", "ShopWindow", "grant diamonds 500\nopen ShopWindow\n", {}, {}, {kBarClose}},
        {"missions", "MissionWindow", "open MissionWindow\n"},
        {"missions claimable", "MissionWindow",
         "grant cash 20000\nunlock 1\nunlock 2\nopen MissionWindow\nadvance 3s\n"},
        {"research", "UpgradeWindow", "grant cash 1e6\nunlock 1\nopen UpgradeWindow\n"},
        {"research epic", "UpgradeWindow",
         "grant diamonds 500\nopen UpgradeWindow\nadvance 1s\npress "
         "Win_UpgradeWindow/Root/BG/btnEpic\n"},
        {"ceo none hired", "CEOWindow", "open CEOWindow\n"},
        {"ceo hired", "CEOWindow", "grant diamonds 1000\nhire\nhire\nopen CEOWindow\n"},
        {"crew member", "CrewMemberWindow", "open CrewMemberWindow\n"},
        {"spin free", "SpinWindow", "open SpinWindow\n"},
        {"spin paid", "SpinWindow",
         "grant cash 1000\nunlock 1\nopen SpinWindow\nadvance 1s\npress "
         "Win_SpinWindow/Root/BG/btnHire\nadvance 4s\npress Win_SpinWindow/Root/BG/prize/btnOK\n"},
        {"spin prize", "SpinWindow",
         "grant cash 1000\nunlock 1\nopen SpinWindow\nadvance 1s\npress "
         "Win_SpinWindow/Root/BG/btnHire\nadvance 4s\n"},
        {"achievements", "AchievementWindow", "open AchievementWindow\n"},
        {"achievements claimable", "AchievementWindow",
         "grant cash 1000\nunlock 1\npassengers 1 20\nopen AchievementWindow\n"},
        {"settings", "SettingWindow", "open SettingWindow\n"},
        {"language", "LanguageWindow", "open SettingWindow\nopen LanguageWindow\n"},
        {"rate", "RateWindow", "open RateWindow\n"},
        {"rebuild ready", "ResetFloorWindow",
         "grant cash 1e9\nunlock 1\nupgrade 1 24\nadvance 1s\nback\nopen ResetFloorWindow 1\n"},
        {"offline", "OfflineWindow",
         "grant cash 20000\nunlock 1\nupgrade 1\nlose-focus\nclock 600\nregain-focus\nwait window "
         "OfflineWindow 2s\n"},
        {"fly reward", "FlyRewardWindow",
         "grant cash 1000\nunlock 1\nadvance 61s\npress Win_MainWindow/Root/FlyReward/Button\n"},
        {"fly reward cash", "FlyRewardWindow", "",
         [] { FlyRewardWindow::OpenWindow(FlyRewardType::Coin, 500.0); }},
        {"fly reward speed", "FlyRewardWindow", "",
         [] { FlyRewardWindow::OpenWindow(FlyRewardType::Boost); }},
        {"fly reward auto collect", "FlyRewardWindow", "",
         [] { FlyRewardWindow::OpenWindow(FlyRewardType::AutoCollect); }},
        {"random gift", "TipGiftWindow", "grant cash 1000\nunlock 1\n",
         [] { TipMgr::Instance().tipGift.RandomTip(); },
         "press Win_MainWindow/Root/Top/LeftPanel/Tip/tip1/BtnInformation\n"},
        {"treasure chest", "GoldItemWindow", "grant cash 1000\nunlock 1\n",
         [] { TipMgr::Instance().tipGift.RandomGold(); },
         "press Win_MainWindow/Root/Top/LeftPanel/Tip/tip1/BtnInformation\n"},
        {"game clear", "GameClearWindow", "open GameClearWindow\n"},
        {"advert", "SponsorRewardWindow",
         "advance 6s\nopen CrewMemberWindow\nadvance 1s\npress "
         "Win_CrewMemberWindow/Root/BG/btnBoost\n"},
        {"advert watched", "SponsorRewardWindow",
         "advance 6s\nopen CrewMemberWindow\nadvance 1s\npress "
         "Win_CrewMemberWindow/Root/BG/btnBoost\nadvance 6s\n"},
        {"interstitial", "SponsorInterstitialWindow",
         "grant cash 100000\nunlock 1\nadvance 130s\nunlock 2\nwait window "
         "SponsorInterstitialWindow 20s\n"},
    };
    return states;
}

// A button over the whole screen closes its window on a tap beside it: the window lies over
// its centre on purpose.
bool CatchesTapsAround(const engine::Button& button) {
    const auto* rt = button.gameObject().GetComponent<engine::RectTransform>();
    const auto* canvas = button.gameObject().GetComponentInParent<engine::Canvas>();
    if (!rt || !canvas || canvas->worldSpace()) return false;
    const engine::UiRect& r = rt->worldRect();
    const engine::Vec2 size = canvas->size();
    return r.xMin <= 0.5f && r.yMin <= 0.5f && r.xMax >= size.x - 0.5f && r.yMax >= size.y - 0.5f;
}

// Where a control is drawn among all screen canvases: its canvas's place, then its depth.
using DrawKey = std::pair<int, int>;
std::optional<DrawKey> KeyOf(const engine::Graphic& graphic) {
    const engine::Canvas* canvas = graphic.canvas();
    if (!canvas || canvas->worldSpace() || graphic.depth() < 0) return std::nullopt;
    const std::vector<engine::Canvas*> sorted = engine::Canvas::Sorted();
    const auto at = std::find(sorted.begin(), sorted.end(), canvas);
    if (at == sorted.end()) return std::nullopt;
    return DrawKey{static_cast<int>(at - sorted.begin()), graphic.depth()};
}
// The lowest key among the drawn graphics below an object.
std::optional<DrawKey> LowestKey(const engine::GameObject& object) {
    std::vector<engine::Graphic*> graphics;
    object.GetComponentsInChildren(graphics);
    std::optional<DrawKey> lowest;
    for (const engine::Graphic* g : graphics) {
        const std::optional<DrawKey> key = KeyOf(*g);
        if (key && (!lowest || *key < *lowest)) lowest = key;
    }
    return lowest;
}

class ButtonSweep : public GameFixture,
                    public ::testing::WithParamInterface<std::tuple<ScreenSize, size_t>> {
protected:
    void SetUp() override {
        const ScreenSize size = std::get<0>(GetParam());
        engine::Display::SetSize(size.width, size.height);
    }
    void TearDown() override {
        GameFixture::TearDown();
        engine::Display::Reset();
    }

    // The shown buttons of the open windows that take taps now (and, with `panels`, those of
    // the panels in the scene: the line panel, carriage panels, seat-row bubbles).
    static std::vector<engine::Button*> ShownButtons(bool panels = false) {
        std::vector<engine::Button*> shown;
        if (panels) {
            engine::UiSystem::RebuildAll();
            for (engine::WorldCanvas* panel : engine::WorldCanvas::PanelsFarToNear()) {
                std::vector<engine::Button*> buttons;
                panel->gameObject().GetComponentsInChildren(buttons);
                for (engine::Button* b : buttons) {
                    if (b->IsInteractable()) shown.push_back(b);
                }
            }
        }
        WindowMgr& windows = WindowMgr::Instance();
        for (const std::string& name : windows.OpenWindowNames()) {
            BaseWindow* window = windows.GetWindow(name);
            if (!window) continue;
            std::vector<engine::Button*> buttons;
            window->gameObject().GetComponentsInChildren(buttons);
            for (engine::Button* b : buttons) {
                if (b->IsInteractable()) shown.push_back(b);
            }
        }
        return shown;
    }
};

TEST_P(ButtonSweep, EveryShownButtonTakesATapWhereItIsDrawn) {
    const WindowState& state = States()[std::get<1>(GetParam())];
    BootToMain();
    // The loading screen fades out: what the main screen shows counts from here on.
    ASSERT_EQ(RunScript("advance 1s\n"), "");
    ASSERT_EQ(RunScript(state.script), "");
    if (state.code) state.code();
    ASSERT_EQ(RunScript("advance 1\n" + state.then), "");
    // Windows grow in over a fraction of a second.
    ASSERT_EQ(RunScript("advance 1s\n"), "");
    ASSERT_TRUE(WindowMgr::Instance().IsOpen(state.window))
        << "open: " << ::testing::PrintToString(WindowMgr::Instance().OpenWindowNames());
    // The window's buttons and every button drawn over it (the currency bar's close button over
    // the shop); what lies under the window is the window's to cover.
    BaseWindow* window = WindowMgr::Instance().GetWindow(state.window);
    ASSERT_NE(window, nullptr);
    engine::UiSystem::RebuildAll();
    const std::optional<DrawKey> floor = LowestKey(window->gameObject());
    ASSERT_TRUE(floor) << "the window draws nothing";
    int checked = 0;
    std::set<std::string> missed;
    // The main screen's own states look at the panels in the scene too: every window covers
    // them.
    const bool panels = state.window == "MainWindow";
    for (engine::Button* button : ShownButtons(panels)) {
        const bool inScene = button->gameObject().GetComponentInParent<engine::WorldCanvas>();
        const std::optional<DrawKey> drawn = inScene ? floor : LowestKey(button->gameObject());
        const std::string path = engine::ObjectPath(button->gameObject());
        const bool claimed =
            std::find(state.claims.begin(), state.claims.end(), path) != state.claims.end();
        if (!claimed && (!drawn || *drawn < *floor)) continue;
        const engine::TapAim aim = engine::AimTap(button->gameObject());
        if (aim.scrolledOut || CatchesTapsAround(*button)) continue;
        // A panel in the scene beyond the screen's edge comes into view with a drag.
        if (inScene && aim.reason == "not drawn: centre off the screen") continue;
        ++checked;
        const std::string key = state.name + "|" + path + "|" + aim.reason;
        if (aim.reason.empty()) continue;
        if (kKnownMisses.contains(key)) {
            missed.insert(key);
        } else {
            ADD_FAILURE() << key;
        }
    }
    for (const std::string& known : kKnownMisses) {
        if (known.starts_with(state.name + "|") && !missed.contains(known)) {
            ADD_FAILURE() << "mended, take it off the list: " << known;
        }
    }
    EXPECT_GT(checked, 0) << "no button to tap";
}

std::vector<size_t> StateIndexes() {
    std::vector<size_t> indexes(States().size());
    for (size_t i = 0; i < indexes.size(); ++i) indexes[i] = i;
    return indexes;
}

INSTANTIATE_TEST_SUITE_P(PlayerScreens, ButtonSweep,
                         ::testing::Combine(::testing::ValuesIn(PlayerScreens()),
                                            ::testing::ValuesIn(StateIndexes())),
                         [](const ::testing::TestParamInfo<std::tuple<ScreenSize, size_t>>& param) {
                             const ScreenSize size = std::get<0>(param.param);
                             std::string name = std::to_string(size.width) + "x" +
                                                std::to_string(size.height) + "_" +
                                                States()[std::get<1>(param.param)].name;
                             for (char& c : name) {
                                 if (c == ' ') c = '_';
                             }
                             return name;
                         });

}  // namespace
}  // namespace catline::test
