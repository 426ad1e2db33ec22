// The interface at the window sizes players use: the HUD's controls apart from each other and
// on the screen, clear of the train in landscape; the interface size setting, stored and live;
// windows shrunk to fit with their close buttons on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/StationFixture.h"
#include "app/driver/ScriptRunner.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Display.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextMetrics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "framework/save/LocalSave.h"
#include "framework/window/UIRootTwoD.h"
#include "framework/window/WindowMgr.h"
#include "model/settings/SettingsMgr.h"
#include "scene/factory/FloorView.h"
#include "support/PlayerScreens.h"

namespace catline::test {
namespace {

// A rectangle in screen pixels, y up from the bottom.
engine::UiRect OnScreen(const engine::RectTransform& rt, const engine::Canvas& canvas) {
    // The world rectangle is in canvas units, and the canvas's scale factor turns them into
    // pixels: at a scale of 0.72 an edge at 750 units lands on pixel 540.
    const engine::UiRect& r = rt.worldRect();
    const float s = canvas.scaleFactor();
    return {r.xMin * s, r.yMin * s, r.xMax * s, r.yMax * s};
}

// Half a pixel of slack absorbs float rounding from the scaling: on a screen 540 wide, a right
// edge at 540.4 still counts as inside.
bool Inside(const engine::UiRect& r, float w, float h) {
    constexpr float kSlack = 0.5f;
    return r.xMin >= -kSlack && r.yMin >= -kSlack && r.xMax <= w + kSlack && r.yMax <= h + kSlack;
}

// Two rectangles overlap only if they share more than half a pixel on both axes. With one ending
// at x = 100 and the next starting at 99.6, 99.6 + 0.5 < 100 is false, so they are apart.
bool Overlap(const engine::UiRect& a, const engine::UiRect& b) {
    constexpr float kSlack = 0.5f;  // touching edges are apart
    return a.xMin + kSlack < b.xMax && b.xMin + kSlack < a.xMax && a.yMin + kSlack < b.yMax &&
           b.yMin + kSlack < a.yMax;
}

// This is about the hierarchy, not the place on the screen. The walk starts at the child's parent,
// so a transform is not below itself.
bool Below(const engine::Transform& child, const engine::Transform& parent) {
    for (const engine::Transform* t = child.parent(); t; t = t->parent()) {
        if (t == &parent) return true;
    }
    return false;
}

// The rectangle is a snapshot taken when the control was listed, while the transform is borrowed
// from the window. Neither may be relied on once the window closes or the host is reset.
struct Control {
    std::string name;
    const engine::Transform* transform;
    engine::UiRect rect;
};

// The HUD's shown buttons (the main window's and the currency bar's) on the screen.
std::vector<Control> HudControls() {
    // A window that isn't there is skipped without a failure, so callers check the size of the
    // list before they trust loops over it.
    std::vector<Control> out;
    for (const char* name : {"MainWindow", "TopDataWindow"}) {
        BaseWindow* window = WindowMgr::Instance().GetWindow(name);
        if (!window) continue;
        const engine::Canvas* canvas = UIRootTwoD::Instance().normalCanvas;
        std::vector<engine::Button*> buttons;
        window->gameObject().GetComponentsInChildren(buttons);
        for (engine::Button* b : buttons) {
            const auto* rt = b->gameObject().GetComponent<engine::RectTransform>();
            // A button under a hidden parent keeps a rectangle but isn't seen, so it is left out
            // by its state in the whole hierarchy rather than by its own flag.
            if (!rt || !b->gameObject().activeInHierarchy() || !canvas) continue;
            out.push_back({std::string(name) + "/" + b->gameObject().name(), &b->transform(),
                           OnScreen(*rt, *canvas)});
        }
    }
    return out;
}

// Where the train's carriages are seen: the union of their solid colliders' corners.
engine::UiRect TrainOnScreen(FactoryView& view) {
    // The box starts inside out, so the first projected corner sets all four edges. If no collider
    // is found it stays that way and its width is negative, which the caller's width check
    // catches.
    engine::UiRect train{1e9f, 1e9f, -1e9f, -1e9f};
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return {};
    for (const auto& [id, floor] : view.FloorViews()) {
        if (!floor->ItemGO || !floor->ItemGO->activeInHierarchy()) continue;
        std::vector<engine::BoxCollider*> boxes;
        floor->ItemGO->GetComponentsInChildren(boxes);
        for (const engine::BoxCollider* box : boxes) {
            // Triggers take part in no solid shape, so counting them could make the train look
            // larger than it is.
            if (box->isTrigger) continue;
            // The three bits of the corner number pick the side on x, y and z: corner 5 is binary
            // 101, so +x, -y, +z. All eight are projected because which of them end up outermost
            // depends on how the box is turned towards the camera.
            for (int corner = 0; corner < 8; ++corner) {
                const engine::Vec3 local{
                    box->center.x + box->size.x * ((corner & 1) ? 0.5f : -0.5f),
                    box->center.y + box->size.y * ((corner & 2) ? 0.5f : -0.5f),
                    box->center.z + box->size.z * ((corner & 4) ? 0.5f : -0.5f)};
                const engine::Vec3 p =
                    camera->WorldToScreenPoint(box->transform().TransformPoint(local));
                train = {std::min(train.xMin, p.x), std::min(train.yMin, p.y),
                         std::max(train.xMax, p.x), std::max(train.yMax, p.y)};
            }
        }
    }
    return train;
}

class ScreenLayout : public StationFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        // The size is set before the boot so that the station is laid out for it from the start.
        engine::Display::SetSize(GetParam().width, GetParam().height);
        BootStation(3);
        Open(2, 3);
        host->RunSeconds(6);  // the train stands, the camera has slid to its place
    }
    void TearDown() override {
        // The display's size is static state shared by all the tests in the process. Without the
        // reset, this screen's size would carry over into whichever test runs next.
        GameFixture::TearDown();
        engine::Display::Reset();
    }
    float W() const { return static_cast<float>(GetParam().width); }
    float H() const { return static_cast<float>(GetParam().height); }
};

TEST_P(ScreenLayout, TheHudsControlsLieOnTheScreenApartAndClearOfTheTrainInLandscape) {
    const std::vector<Control> controls = HudControls();
    // An empty list would pass every loop below, so the count is checked first.
    ASSERT_GE(controls.size(), 10u) << "the bottom bar, the side buttons and the currency bar";
    for (const Control& c : controls) {
        EXPECT_TRUE(Inside(c.rect, W(), H()))
            << c.name << " at " << c.rect.xMin << "," << c.rect.yMin << " - " << c.rect.xMax << ","
            << c.rect.yMax;
    }
    for (size_t i = 0; i < controls.size(); ++i) {
        // Starting at i + 1 compares each pair once and keeps a control from being compared with
        // itself.
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const Control& a = controls[i];
            const Control& b = controls[j];
            // A button nested in another one covers it by design, so only pairs with no ancestor
            // between them have to be apart.
            if (Below(*a.transform, *b.transform) || Below(*b.transform, *a.transform)) continue;
            EXPECT_FALSE(Overlap(a.rect, b.rect)) << a.name << " covers " << b.name;
        }
    }
    // Portrait and square screens stop here; the train has to be clear of the controls only where
    // the width exceeds the height.
    if (W() <= H()) return;
    const engine::UiRect train = TrainOnScreen(View());
    // This also rejects the inside-out box left when no carriage was found, which would overlap
    // nothing and let the loop pass.
    ASSERT_GT(train.width(), 0.0f);
    for (const Control& c : controls) {
        EXPECT_FALSE(Overlap(c.rect, train)) << c.name << " covers the train";
    }
}

TEST_P(ScreenLayout, EveryWindowFitsTheScreenAtTheLargestInterfaceSize) {
    // 150 is the top of the setting's range, so it asks for the largest windows; a panel that
    // isn't shrunk to fit would stick out here first.
    SettingsMgr::Instance().SetUiScale(150);
    const engine::Canvas* modal = UIRootTwoD::Instance().modalCanvas;
    ASSERT_NE(modal, nullptr);
    // Each window with its panel and its close button (the shop closes by the currency bar's).
    struct Shown {
        // The paths are relative to the window's own transform. A null close path means that the
        // window has no close button to check, and the inner loop skips it.
        const char* window;
        const char* panel;
        const char* close;
    } shown[] = {
        {"SettingWindow", "Root", "Root/BG/btnClose"},
        {"UpgradeWindow", "Root/BG", "Root/BG/btnClose"},
        {"ShopWindow", "Root/Scroll", nullptr},
        {"SpinWindow", "Root/BG", "Root/BG/btnClose"},
        {"MissionWindow", "Root/BG", "Root/BG/btnClose"},
        {"AchievementWindow", "Root/BG", "Root/BG/btnClose"},
        {"CEOWindow", "Root/BG", "Root/BG/btnClose"},
        {"LanguageWindow", "Root", "Root/BG/btnClose"},
    };
    for (const Shown& s : shown) {
        WindowMgr::Instance().OpenWindow(s.window);
        host->RunSeconds(0.5);  // opened, laid out and fitted
        BaseWindow* window = WindowMgr::Instance().GetWindow(s.window);
        ASSERT_NE(window, nullptr) << s.window;
        for (const char* path : {s.panel, s.close}) {
            if (!path) continue;
            const engine::Transform* t = window->transform().Find(path);
            ASSERT_NE(t, nullptr) << s.window << "/" << path;
            const auto* rt = t->gameObject().GetComponent<engine::RectTransform>();
            ASSERT_NE(rt, nullptr) << s.window << "/" << path;
            // A hidden close button could still have a rectangle on the screen, so being shown is
            // checked apart from its place.
            EXPECT_TRUE(t->gameObject().activeInHierarchy()) << s.window << "/" << path;
            const engine::UiRect r = OnScreen(*rt, *modal);
            EXPECT_TRUE(Inside(r, W(), H())) << s.window << "/" << path << " at " << r.xMin << ","
                                             << r.yMin << " - " << r.xMax << "," << r.yMax;
        }
        // Each window is closed and given time to go before the next one opens, so that one
        // window's layout is measured at a time.
        WindowMgr::Instance().CloseWindow(s.window);
        host->RunSeconds(0.5);
    }
}

INSTANTIATE_TEST_SUITE_P(PlayerScreens, ScreenLayout, ::testing::ValuesIn(PlayerScreens()),
                         [](const ::testing::TestParamInfo<ScreenSize>& param) {
                             // The size's name becomes the suffix of the test's name, which
                             // googletest requires to be unique and made of letters, digits and
                             // underscores.
                             return ScreenName(param.param);
                         });

class SafeArea : public StationFixture {
protected:
    void TearDown() override {
        GameFixture::TearDown();
        engine::Display::Reset();
    }
};

TEST_F(SafeArea, TheTopAndBottomBarsKeepInsideIt) {
    // A phone's notch and home bar; a landscape screen's notch on the left and a rounded corner
    // strip at the bottom.
    struct Case {
        ScreenSize size;
        // The rectangle is x, y, width and height with y up from the bottom. The phone's {0, 40,
        // 540, 840} ends at y = 880, which leaves 40 pixels below and 80 above; the landscape one
        // leaves 60 on the left and 30 below.
        engine::ScreenRect safe;
    } cases[] = {{{540, 960}, {0, 40, 540, 840}}, {{1280, 720}, {60, 30, 1220, 690}}};
    for (const Case& c : cases) {
        // The size goes first because resizing keeps the insets of the current safe area, not its
        // rectangle. Set the other way round, the area would be changed by the resize.
        engine::Display::SetSize(c.size.width, c.size.height);
        engine::Display::SetSafeArea(c.safe);
        BootStation(6);
        host->RunSeconds(1);
        // The safe area holds an origin and a size, while the controls' rectangles hold edges, so
        // it is converted once for the comparison.
        const engine::UiRect safe{c.safe.x, c.safe.y, c.safe.x + c.safe.width,
                                  c.safe.y + c.safe.height};
        const std::vector<Control> controls = HudControls();
        ASSERT_FALSE(controls.empty());
        for (const Control& control : controls) {
            const engine::UiRect& r = control.rect;
            EXPECT_TRUE(r.xMin >= safe.xMin - 0.5f && r.yMin >= safe.yMin - 0.5f &&
                        r.xMax <= safe.xMax + 0.5f && r.yMax <= safe.yMax + 0.5f)
                << ScreenName(c.size) << " " << control.name << " at " << r.xMin << "," << r.yMin
                << " - " << r.xMax << "," << r.yMax;
        }
        // The game is ended here so that the next case can boot its own at another size. The
        // controls' transforms must not be used after this.
        host.reset();
    }
}

// Where a window's panel and close button are on the screen, y up from the bottom.
std::vector<Control> WindowParts(const char* name, std::initializer_list<const char*> paths) {
    std::vector<Control> out;
    BaseWindow* window = WindowMgr::Instance().GetWindow(name);
    const engine::Canvas* modal = UIRootTwoD::Instance().modalCanvas;
    // A window that isn't open gives an empty list, and a path that isn't found is dropped from
    // it. The caller therefore compares the count with the number of paths it asked for.
    if (!window || !modal) return out;
    for (const char* path : paths) {
        const engine::Transform* t = window->transform().Find(path);
        if (!t) continue;
        if (const auto* rt = t->gameObject().GetComponent<engine::RectTransform>()) {
            out.push_back({std::string(name) + "/" + path, t, OnScreen(*rt, *modal)});
        }
    }
    return out;
}

// It allows the same half pixel as Inside, but the area may start away from the corner of the
// screen, so the far edges are origin plus size.
bool InsideArea(const engine::UiRect& r, const engine::ScreenRect& area) {
    return r.xMin >= area.x - 0.5f && r.yMin >= area.y - 0.5f &&
           r.xMax <= area.x + area.width + 0.5f && r.yMax <= area.y + area.height + 0.5f;
}

// Windows over the HUD keep out of the notch and the system bars too: shrunk to the safe
// area, their close button inside it and taken where it is drawn.
TEST_F(SafeArea, WindowsKeepInsideItWithTheirCloseButtons) {
    struct Case {
        ScreenSize size;
        // The phone's area leaves 60 pixels below and above (60 + 840 = 900 of 960). The landscape
        // one leaves 80 on each side (80 + 1206 = 1286 of 1366) and 40 below and above.
        engine::ScreenRect safe;
    } cases[] = {{{540, 960}, {0, 60, 540, 840}}, {{1366, 768}, {80, 40, 1206, 688}}};
    for (const Case& c : cases) {
        for (const char* name : {"SettingWindow", "UpgradeWindow"}) {
            // The display is set up again for each window, not just for each case, because every
            // pass ends by resetting it.
            engine::Display::SetSize(c.size.width, c.size.height);
            engine::Display::SetSafeArea(c.safe);
            BootStation(6);
            // The size is raised after the boot and before the window opens, so the window has to
            // fit the safe area at the largest setting.
            SettingsMgr::Instance().SetUiScale(150);
            WindowMgr::Instance().OpenWindow(name);
            host->RunSeconds(1);
            const std::vector<Control> parts = WindowParts(name, {"Root/BG", "Root/BG/btnClose"});
            ASSERT_EQ(parts.size(), 2u) << name;
            for (const Control& part : parts) {
                const engine::UiRect& r = part.rect;
                EXPECT_TRUE(InsideArea(r, c.safe))
                    << ScreenName(c.size) << " " << part.name << " at " << r.xMin << "," << r.yMin
                    << " - " << r.xMax << "," << r.yMax;
            }
            // An empty result means that the script ran without an error. The tap goes to the
            // place where the button is drawn, so a button shown in one place and touched in
            // another fails here or leaves the window open.
            ASSERT_EQ(
                RunScript("tap-on Win_" + std::string(name) + "/Root/BG/btnClose\nadvance 30\n"),
                "");
            const std::vector<std::string> open = WindowMgr::Instance().OpenWindowNames();
            EXPECT_EQ(std::find(open.begin(), open.end(), name), open.end())
                << ScreenName(c.size) << " " << name << " stays open";
            host.reset();
            engine::Display::Reset();
        }
    }
}

// A safe area given in pixels keeps its distances from the edges when a desktop window is
// resized; a window too small for them drops it with a log line and uses the whole window.
TEST_F(SafeArea, AResizedWindowKeepsTheSameInsets) {
    engine::Display::SetSize(1280, 720);
    engine::Display::SetSafeArea({60, 30, 1160, 660});  // 60 left and right, 30 top and bottom
    BootStation(6);
    host->RunSeconds(1);
    struct Size {
        // The sizes grow twice and then turn to portrait, so the insets have to survive changes in
        // both directions.
        int width, height;
    } sizes[] = {{1366, 768}, {1920, 1080}, {540, 960}};
    for (const Size& size : sizes) {
        engine::Display::SetSize(size.width, size.height);
        host->RunSeconds(0.5);
        // The four insets are constant, so the area loses 120 in width and 60 in height: 1366x768
        // gives 1246x708 and 540x960 gives 420x900, both starting at 60, 30.
        const engine::ScreenRect expected{60, 30, size.width - 120.0f, size.height - 60.0f};
        EXPECT_EQ(engine::Display::SafeArea(), expected);
        for (const Control& control : HudControls()) {
            EXPECT_TRUE(InsideArea(control.rect, expected))
                << size.width << "x" << size.height << " " << control.name << " at "
                << control.rect.xMin << "," << control.rect.yMin << " - " << control.rect.xMax
                << "," << control.rect.yMax;
        }
    }
    // The capture has to exist before the resize whose warning it records. The insets need 120 by
    // 60 pixels, and 100x50 has too little on both axes.
    engine::LogCapture log;
    engine::Display::SetSize(100, 50);
    EXPECT_TRUE(
        log.Has(engine::LogLevel::Warning,
                "The safe area no longer fits the window (100x50); the whole window is used"));
    EXPECT_EQ(engine::Display::SafeArea(), (engine::ScreenRect{0, 0, 100, 50}));
    host->RunSeconds(0.2);  // the bars follow without harm
}

class InterfaceSize : public StationFixture {
protected:
    void TearDown() override {
        GameFixture::TearDown();
        engine::Display::Reset();
    }
    // This reads the canvas of the running game, so it may be called only after a boot.
    static float Scale() { return UIRootTwoD::Instance().normalCanvas->scaleFactor(); }
};

TEST_F(InterfaceSize, TheSmallerSideDecidesAndTheSettingScalesLiveWithinItsRoom) {
    engine::Display::SetSize(1920, 1080);
    BootStation(5);
    host->Step();
    // 1080 / 1334 of the reference: the whole reference height fits the landscape screen.
    EXPECT_NEAR(Scale(), 1080.0f / 1334.0f, 1e-4f);
    SettingsMgr::Instance().SetUiScale(120);
    host->Step();
    EXPECT_NEAR(Scale(), 1.2f * 1080.0f / 1334.0f, 1e-4f) << "applied at once";
    // The setting is stored as a whole percentage, not as the scale that the canvas ends up with.
    EXPECT_EQ(LocalSave::GetInt(SettingsMgr::UI_SCALE_KEY, 0), 120);
    SettingsMgr::Instance().SetUiScale(150);
    host->Step();
    // It grows only while the HUD keeps its height: 1080 pixels for at least 1100 units.
    EXPECT_NEAR(Scale(), 1080.0f / UIRootTwoD::kMinCanvasHeight, 1e-4f);
    SettingsMgr::Instance().SetUiScale(80);
    host->Step();
    EXPECT_NEAR(Scale(), 0.8f * 1080.0f / 1334.0f, 1e-4f);
    // The setter itself clamps to 80 to 150, so the stored setting is read back directly and no
    // step is needed for the canvas to follow.
    SettingsMgr::Instance().SetUiScale(300);
    EXPECT_EQ(SettingsMgr::Instance().UiScale(), 150) << "clamped";
    SettingsMgr::Instance().SetUiScale(10);
    EXPECT_EQ(SettingsMgr::Instance().UiScale(), 80);
    // A phone-shaped window has no room to grow.
    engine::Display::SetSize(540, 960);
    SettingsMgr::Instance().SetUiScale(150);
    host->Step();
    // The reference height gives 960 / 1334, about 0.72, and 150% of that is about 1.08. The
    // height limit would allow about 0.87, but the width allows only 540 / 750 = 0.72, so the
    // width decides.
    EXPECT_NEAR(Scale(), 540.0f / 750.0f, 1e-4f) << "the reference width is all there is";
}

TEST_F(InterfaceSize, TheSettingsDisplayButtonsWorkWhereTheyAreDrawn) {
    engine::Display::SetSize(1920, 1080);
    BootStation(5);
    // Two taps on the larger button take the size from 100 to 120, ten per tap. The script checks
    // both the label in the window and the stored preference, so a change that reaches only one of
    // them fails.
    const std::string taps = R"(open SettingWindow
advance 30
tap-on Win_SettingWindow/Root/BG/Layout/Display/btnLarger
advance 2
tap-on Win_SettingWindow/Root/BG/Layout/Display/btnLarger
advance 2
dump ui Win_SettingWindow/Root/BG/Layout/Display
expect ui.Win_SettingWindow/Root/BG/Layout/Display.txtScale.text 120%
dump prefs
expect prefs.UiScale.value 120
tap-on Win_SettingWindow/Root/BG/Layout/Screen/btnFullscreen
advance 2
)";
    ASSERT_EQ(RunScript(taps), "");
    EXPECT_EQ(SettingsMgr::Instance().UiScale(), 120);
    EXPECT_TRUE(engine::Display::Fullscreen()) << "the window follows on its next poll";
    std::string down;
    // Four taps at ten each bring 120 down to 80, the lower end of the range.
    for (int i = 0; i < 4; ++i) {
        down += "tap-on Win_SettingWindow/Root/BG/Layout/Display/btnSmaller\nadvance 2\n";
    }
    // The second tap on the full-screen button switches back, which shows that it toggles rather
    // than only turning the mode on.
    ASSERT_EQ(RunScript(down + "tap-on Win_SettingWindow/Root/BG/Layout/Screen/btnFullscreen\n"),
              "");
    EXPECT_EQ(SettingsMgr::Instance().UiScale(), 80);
    EXPECT_FALSE(engine::Display::Fullscreen());
    // At the smallest size the "-" button is greyed out: a tap on it does nothing.
    ASSERT_EQ(RunScript("tap-on Win_SettingWindow/Root/BG/Layout/Display/btnSmaller\n"), "");
    EXPECT_EQ(SettingsMgr::Instance().UiScale(), 80);
}

// The full-screen switch has a row of its own under the interface size: clear of the "-", the
// figure and "+", inside the panel and the screen, its label at its own size (not shrunk) in
// the longest languages, and a tap on it switches.
TEST_F(InterfaceSize, TheFullScreenSwitchHasItsOwnRowInTheLongestLanguages) {
    struct Case {
        ScreenSize size;
        int uiScale;
    } cases[] = {{{540, 960}, 100}, {{1366, 768}, 100}, {{1366, 768}, 150}};
    for (const char* language : {"en", "de", "ru"}) {
        for (const Case& c : cases) {
            // One test body runs nine combinations, three languages by three cases, so each
            // message is prefixed with the one that failed.
            const std::string name = std::string(language) + " " + ScreenName(c.size) + " " +
                                     std::to_string(c.uiScale) + "%";
            engine::Display::SetSize(c.size.width, c.size.height);
            GameConfig config;
            config.seed = 5;
            config.language = language;
            // The language is part of the boot configuration, so every combination boots its own
            // game.
            BootToMain(config);
            SettingsMgr::Instance().SetUiScale(c.uiScale);
            ASSERT_EQ(RunScript("open SettingWindow\nadvance 40\n"), "") << name;
            BaseWindow* window = WindowMgr::Instance().GetWindow("SettingWindow");
            ASSERT_NE(window, nullptr) << name;
            const engine::Canvas* modal = UIRootTwoD::Instance().modalCanvas;
            // The missing path is reported with EXPECT because a googletest ASSERT returns void
            // and can't be used in a lambda that returns a value. The empty rectangle then lets
            // the remaining checks run without a null dereference.
            auto rectOf = [&](const char* path) {
                const engine::Transform* t = window->transform().Find(path);
                EXPECT_NE(t, nullptr) << name << " " << path;
                return t ? OnScreen(*t->gameObject().GetComponent<engine::RectTransform>(), *modal)
                         : engine::UiRect{};
            };
            const engine::UiRect button = rectOf("Root/BG/Layout/Screen/btnFullscreen");
            const engine::UiRect panel = rectOf("Root/BG");
            EXPECT_TRUE(
                Inside(button, static_cast<float>(c.size.width), static_cast<float>(c.size.height)))
                << name;
            // Unlike the check against the screen, this one has no slack: the button's edges may
            // touch the panel's but not pass them.
            EXPECT_TRUE(button.xMin >= panel.xMin && button.xMax <= panel.xMax &&
                        button.yMin >= panel.yMin && button.yMax <= panel.yMax)
                << name << ": outside the panel";
            for (const char* other :
                 {"Root/BG/Layout/Display/btnSmaller", "Root/BG/Layout/Display/txtScale",
                  "Root/BG/Layout/Display/btnLarger"}) {
                // With y up, being below means that the button's top edge is under the other
                // control's bottom edge; touching is not enough.
                EXPECT_LT(button.yMax, rectOf(other).yMin) << name << ": not below " << other;
            }
            const engine::Transform* label =
                window->transform().Find("Root/BG/Layout/Screen/btnFullscreen/Face/Text");
            ASSERT_NE(label, nullptr);
            const auto* text = label->gameObject().GetComponent<engine::Text>();
            ASSERT_NE(text, nullptr);
            // Whether the label shrinks depends on measured text, so this part is skipped when no
            // text metrics are available.
            if (engine::TextMetrics::Available()) {
                const engine::CanvasPixels px = text->canvas()->Pixels();
                engine::DrawList list;
                text->Emit(list, px);
                ASSERT_FALSE(list.cmds.empty()) << name;
                // The size the label would have unshrunk: its font size times the canvas's pixel
                // scale and its own world scale. The drawn size may fall short by half a pixel for
                // rounding.
                const float authored =
                    text->fontSize * px.scale * text->rectTransform()->worldScale().y;
                EXPECT_GE(list.cmds.back().fontPixels, authored - 0.5f)
                    << name << ": \"" << text->text << "\" shrunk to fit";
            }
            ASSERT_EQ(RunScript("tap-on Win_SettingWindow/Root/BG/Layout/Screen/btnFullscreen\n"
                                "advance 2\n"),
                      "")
                << name;
            EXPECT_TRUE(engine::Display::Fullscreen()) << name;
            host.reset();
            // The tap left the display in full screen. The reset returns it to windowed, without
            // which the next case's tap would switch the mode off and fail its check.
            engine::Display::Reset();
        }
    }
}

TEST_F(InterfaceSize, AStoredSizeOutOfRangeFallsBackWithALogLine) {
    BootStation(5);
    // The value is written straight to the store because SetUiScale would clamp it before it got
    // there.
    LocalSave::SetInt(SettingsMgr::UI_SCALE_KEY, 999);
    engine::LogCapture log;
    // Init reads the stored value again, as at a start. The log capture is created first so that
    // it catches the warning.
    SettingsMgr::Instance().Init();
    EXPECT_EQ(SettingsMgr::Instance().UiScale(), 150);
    // The value falls back to the nearest bound, 150, not to 100, and the corrected figure is
    // written back over 999 in the store.
    EXPECT_EQ(LocalSave::GetInt(SettingsMgr::UI_SCALE_KEY, 0), 150);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "interface size 999% is out of range"));
}

}  // namespace
}  // namespace catline::test
