// The screen adapters: the safe area becomes anchors by type and minimum margins, the canvas
// scale stays within its limits, and regaining focus applies both again.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Display.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "framework/adapt/SafeAreaAdapter.h"
#include "framework/adapt/SafeAreaMargin.h"
#include "framework/adapt/UIResolutionAdapter.h"
#include "framework/adapt/UniversalUIAdapter.h"
#include "support/WindowTestBase.h"

namespace catline {
namespace {

using engine::Display;
using engine::Vec2;

// Every case builds its own object through Object() and sets the adapter's fields. It then runs
// Frame() before reading the result, since the fields are assigned after AddComponent.
class ScreenAdaptTest : public testing::WindowTestBase {
protected:
    // Each call makes another object, so a loop case never reads state left by the case before it.
    // The RectTransform is added here because the tests dereference the pointer from GetComponent
    // without a null check.
    engine::GameObject& Object() {
        engine::GameObject& o = scene_.CreateGameObject("Panel");
        o.AddComponent<engine::RectTransform>();
        return o;
    }
};

TEST_F(ScreenAdaptTest, SafeAreaMarginsByType) {
    struct Case {
        SafeAreaType type;
        // At 120 in the last case it stands alone, because TopOnly takes nothing from the 80 px
        // notch: 120 / 2400 = 0.05.
        float minLeft;
        Vec2 anchorMin, anchorMax;
    };
    // 2400 x 1080 landscape with an 80 px notch on the left and a 40 px bar at the bottom.
    const Case cases[] = {
        {SafeAreaType::FullScreen, 0, {80.0f / 2400, 40.0f / 1080}, {1, 1}},
        {SafeAreaType::SidesOnly, 0, {80.0f / 2400, 0}, {1, 1}},
        {SafeAreaType::BottomOnly, 0, {0, 40.0f / 1080}, {1, 1}},
        {SafeAreaType::TopOnly, 0, {0, 0}, {1, 1}},
        {SafeAreaType::TopOnly, 120, {120.0f / 2400, 0}, {1, 1}},
    };
    Display::SetSize(2400, 1080);
    // The rectangle is x, y, width, height. 80 + 2320 = 2400 and 40 + 1040 = 1080, so the right
    // and top insets are zero and every row expects anchorMax (1, 1).
    Display::SetSafeArea({80, 40, 2320, 1040});
    for (const Case& c : cases) {
        engine::GameObject& o = Object();
        auto& adapter = o.AddComponent<SafeAreaAdapter>();
        adapter.safeAreaType = c.type;
        adapter.minLeftMargin = c.minLeft;
        Frame();
        auto* rt = o.GetComponent<engine::RectTransform>();
        EXPECT_FLOAT_EQ(rt->anchorMin.x, c.anchorMin.x) << static_cast<int>(c.type);
        EXPECT_FLOAT_EQ(rt->anchorMin.y, c.anchorMin.y) << static_cast<int>(c.type);
        EXPECT_FLOAT_EQ(rt->anchorMax.x, c.anchorMax.x);
        EXPECT_FLOAT_EQ(rt->anchorMax.y, c.anchorMax.y);
        // Zero offsets put the edges of the rect exactly on the anchors, so the whole inset has to
        // be carried by the anchors.
        EXPECT_EQ(rt->offsetMin(), Vec2{});
        EXPECT_EQ(rt->offsetMax(), Vec2{});
    }
}

TEST_F(ScreenAdaptTest, AWholeScreenSafeAreaGivesFullAnchorsAndCustomKeepsChosenEdges) {
    Display::SetSize(1080, 2400);
    engine::GameObject& o = Object();
    auto& adapter = o.AddComponent<SafeAreaAdapter>();
    adapter.showDebugInfo = true;
    // The capture must exist before Frame(), which is when the adapter applies the area and writes
    // its debug line.
    engine::LogCapture log;
    Frame();
    auto* rt = o.GetComponent<engine::RectTransform>();
    EXPECT_EQ(rt->anchorMin, Vec2(0, 0));
    EXPECT_EQ(rt->anchorMax, Vec2(1, 1));
    EXPECT_TRUE(log.Has(engine::LogLevel::Info,
                        "SafeArea Applied: (x:0.00, y:0.00, width:1080.00, height:2400.00), "
                        "Margins: (0.00, 0.00, 0.00, 0.00)"));

    // A notch at the top; Custom without the top edge ignores it; the unchanged area is not
    // applied again.
    Display::SetSafeArea({0, 0, 1080, 2300});
    adapter.safeAreaType = SafeAreaType::Custom;
    adapter.useTop = false;
    // The top inset is 2400 - 2300 = 100 px, yet the anchor stays at 1. This call still counts the
    // area as applied, which is why the next call does nothing even with useTop back on; otherwise
    // anchorMax.y would become 2300 / 2400.
    adapter.ApplySafeArea();
    EXPECT_EQ(rt->anchorMax, Vec2(1, 1));
    adapter.useTop = true;
    adapter.ApplySafeArea();
    EXPECT_EQ(rt->anchorMax, Vec2(1, 1));  // same area as last time: nothing applied
    // Turning the screen applies it.
    Display::SetSize(2400, 1080);
    // The new area spans the full height, so useTop no longer matters and only the right edge
    // moves: 2300 / 2400 is about 0.958.
    Display::SetSafeArea({0, 0, 2300, 1080});
    Frame();
    EXPECT_FLOAT_EQ(rt->anchorMax.x, 2300.0f / 2400);
}

TEST_F(ScreenAdaptTest, TheResolutionStaysWithinItsScaleLimits) {
    struct Case {
        ResolutionAdaptMode mode;
        int width, height;
        // The reference resolution expected after clamping. Within the limits it stays 1920 x
        // 1080; outside them it becomes the screen size divided by the limit. For 800 x 400,
        // Expand takes the smaller of 0.417 and 0.370, which is raised to 0.5 and gives 1600 x
        // 800. For 5760 wide, 3 is lowered to 2 and gives 2880 x 540.
        Vec2 reference;
    };
    const Case cases[] = {
        {ResolutionAdaptMode::MatchWidthOrHeight, 3840, 1080, {1920, 1080}},  // 1.5: inside
        {ResolutionAdaptMode::Expand, 960, 540, {1920, 1080}},                // 0.5: inside
        {ResolutionAdaptMode::Expand, 800, 400, {1600, 800}},                 // below 0.5
        {ResolutionAdaptMode::MatchWidth, 5760, 1080, {2880, 540}},           // 3: above 2
        {ResolutionAdaptMode::MatchHeight, 5760, 1080, {1920, 1080}},         // 1
    };
    for (const Case& c : cases) {
        Display::SetSize(c.width, c.height);
        engine::GameObject& o = Object();
        auto& adapter = o.AddComponent<UIResolutionAdapter>();
        adapter.adaptMode = c.mode;
        Frame();
        auto* scaler = o.GetComponent<engine::CanvasScaler>();
        // The test adds no CanvasScaler itself, so the adapter has to supply one. The assertion
        // stops the test here because the next lines dereference it.
        ASSERT_NE(scaler, nullptr);
        EXPECT_EQ(scaler->uiScaleMode, engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        EXPECT_NEAR(scaler->referenceResolution.x, c.reference.x, 0.01f)
            << c.width << "x" << c.height;
        EXPECT_NEAR(scaler->referenceResolution.y, c.reference.y, 0.01f)
            << c.width << "x" << c.height;
        // What the canvas draws at then equals the adapter's (clamped) scale.
        const float drawn =
            scaler->ScaleFor(static_cast<float>(c.width), static_cast<float>(c.height));
        // The small tolerance absorbs float rounding when a case sits right on a limit, as 0.5 and
        // 2 do here.
        EXPECT_GE(drawn, adapter.minScale - 1e-4f);
        EXPECT_LE(drawn, adapter.maxScale + 1e-4f);
    }
    // ScaleFor needs no owning object or frame. The width ratio is 2 and the height ratio 1, so an
    // even match gives their plain average, 1.5; a geometric mean would give about 1.41.
    UIResolutionAdapter probe;
    probe.matchWidthOrHeight = 0.5f;
    EXPECT_FLOAT_EQ(probe.ScaleFor(3840, 1080), 1.5f);
}

TEST_F(ScreenAdaptTest, RegainingFocusAppliesBothAdapters) {
    Display::SetSize(1080, 2400);
    engine::GameObject& o = Object();
    auto& safe = o.AddComponent<SafeAreaAdapter>();
    auto& resolution = o.AddComponent<UIResolutionAdapter>();
    resolution.autoAdaptOnResolutionChange = false;
    o.AddComponent<UniversalUIAdapter>();
    // This first frame applies the starting state, so the later checks can only pass if the new
    // values are applied again.
    Frame();
    Display::SetSafeArea({0, 100, 1080, 2200});
    Display::SetSize(1080, 2400);
    resolution.referenceResolution = {1080, 2400};
    // No Frame() runs between the changes above and this call, so the results below come from the
    // focus event alone. The reference now equals the screen, giving a scale of 1 that needs no
    // clamping.
    scene_.SendApplicationFocus(true);
    EXPECT_EQ(o.GetComponent<engine::CanvasScaler>()->referenceResolution, Vec2(1080, 2400));
    EXPECT_FLOAT_EQ(o.GetComponent<engine::RectTransform>()->anchorMin.y, 100.0f / 2400);
    EXPECT_EQ(safe.lastSafeArea, (engine::ScreenRect{0, 100, 1080, 2200}));
}

TEST_F(ScreenAdaptTest, SafeAreaMarginInsetsByTheMarginsAndTheExtraOffset) {
    Display::SetSize(1080, 2400);
    Display::SetSafeArea({10, 50, 1050, 2250});  // right 20, top 100
    engine::GameObject& o = Object();
    auto* rt = o.GetComponent<engine::RectTransform>();
    // With stretched anchors the offsets are plain insets from the parent's edges, which is what
    // the last two checks read.
    rt->SetStretch();
    auto& margin = o.AddComponent<SafeAreaMargin>();
    margin.useLeftMargin = false;
    margin.additionalOffset[3] = 5;  // top
    Frame();
    // The left inset of 10 is dropped because its margin is off, while the bottom 50 remains. The
    // upper corner moves inwards, so its offsets are negative: -20 on the right and -(100 + 5) at
    // the top.
    EXPECT_EQ(rt->offsetMin(), Vec2(0, 50));
    EXPECT_EQ(rt->offsetMax(), Vec2(-20, -105));
}

}  // namespace
}  // namespace catline
