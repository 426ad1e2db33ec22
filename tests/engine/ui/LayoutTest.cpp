// Interface layout: anchors, pivot, offsets, the Transform's move and scale, canvas scaling,
// draw order and what reaches the draw list (fills, sliced and filled sprites, clipping).
#include <gtest/gtest.h>

#include "engine/resources/Assets.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/BuildPaths.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine {
namespace {

// Checks layout results and draw commands of one canvas against figures worked out for a 540 x 960
// screen. The tests build rectangles with the fixture's Rect and set their fields, then call the
// canvas's Rebuild to read rectangles, scales and depths, or UiSystem's BuildDrawList to read
// commands. Layout rectangles count y upwards from the bottom edge, draw commands downwards from
// the top. Without a scaler on the canvas, one unit is one pixel.
class LayoutTest : public testing::UiTestScene {};

TEST_F(LayoutTest, RectanglesFollowAnchorsPivotOffsetsAndTheirTransform) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, anchored, size;
        Vec3 move, scale;
        // Edges in the order xMin, yMin, xMax, yMax.
        UiRect expected;
    };
    // Under stretched anchors the size is added to the parent's: "stretch" is 540 - 40 by 960 -
    // 60, centred on (260, 470), so x runs 10..510 and y 20..920. In "crossed offsets" the width
    // would be 540 - 600 = -60; it must collapse to zero at the centre, 270, rather than leave
    // xMin above xMax.
    const Case cases[] = {
        {"centre",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {0, 0},
         {100, 50},
         {},
         {1, 1, 1},
         {220, 455, 320, 505}},
        {"top left", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {100, 50}, {}, {1, 1, 1}, {5, 905, 105, 955}},
        {"stretch",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {-10, -10},
         {-40, -60},
         {},
         {1, 1, 1},
         {10, 20, 510, 920}},
        {"bottom band",
         {0, 0},
         {1, 0},
         {.5f, 0},
         {0, 10},
         {0, 80},
         {},
         {1, 1, 1},
         {0, 10, 540, 90}},
        {"moved",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {0, 0},
         {100, 50},
         {10, -20, 0},
         {1, 1, 1},
         {230, 435, 330, 485}},
        {"scaled at pivot",
         {.5f, .5f},
         {.5f, .5f},
         {0, 0},
         {0, 0},
         {100, 50},
         {},
         {0.5f, 2, 1},
         {270, 480, 320, 580}},
        {"crossed offsets",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {0, 0},
         {-600, 0},
         {},
         {1, 1, 1},
         {270, 0, 270, 960}},
    };
    // The rectangles are siblings on one canvas, so a single layout pass serves the whole table.
    // The case name is also the lookup path below, so it must stay unique.
    for (const Case& c : cases) {
        RectTransform& rt = Rect(c.name);
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        rt.anchoredPosition = c.anchored;
        rt.sizeDelta = c.size;
        rt.transform().localPosition = c.move;
        rt.transform().localScale = c.scale;
    }
    canvas_->Rebuild();
    for (const Case& c : cases) {
        const UiRect& r = scene_.Find(std::string("Canvas/") + c.name)
                              ->GetComponent<RectTransform>()
                              ->worldRect();
        EXPECT_FLOAT_EQ(r.xMin, c.expected.xMin) << c.name;
        EXPECT_FLOAT_EQ(r.yMin, c.expected.yMin) << c.name;
        EXPECT_FLOAT_EQ(r.xMax, c.expected.xMax) << c.name;
        EXPECT_FLOAT_EQ(r.yMax, c.expected.yMax) << c.name;
    }
}

TEST_F(LayoutTest, ChildrenLayOutInsideTheirScaledParent) {
    RectTransform& parent = Rect("Parent");
    parent.sizeDelta = {200, 100};
    parent.transform().localScale = {0.5f, 0.5f, 1};
    RectTransform& child = Rect("Child", &parent.gameObject());
    child.SetStretch();
    // Ten units in from each side of the parent. The parent's scale halves the inset to 5 pixels,
    // just as it halves the 200 x 100 box to 100 x 50 around (270, 480).
    child.SetOffsets({10, 10}, {-10, -10});
    canvas_->Rebuild();
    const UiRect& r = child.worldRect();
    EXPECT_FLOAT_EQ(r.xMin, 270 - 50 + 5);
    EXPECT_FLOAT_EQ(r.xMax, 270 + 50 - 5);
    EXPECT_FLOAT_EQ(r.yMin, 480 - 25 + 5);
    EXPECT_EQ(child.worldScale(), Vec2(0.5f, 0.5f));
}

TEST_F(LayoutTest, TheCanvasScalesFromItsReferenceSize) {
    auto& scaler = canvasObject_->AddComponent<CanvasScaler>();
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {750, 1334};
    canvas_->Rebuild();
    // The width decides at first: 540 / 750 = 0.72. The height is then whatever the screen leaves,
    // 960 / 0.72 = 1333.3 units instead of the reference 1334.
    EXPECT_FLOAT_EQ(canvas_->scaleFactor(), 0.72f);
    EXPECT_FLOAT_EQ(canvas_->size().x, 750.0f);
    EXPECT_NEAR(canvas_->size().y, 960 / 0.72f, 1e-3f);
    scaler.matchWidthOrHeight = 1;
    canvas_->Rebuild();
    EXPECT_FLOAT_EQ(canvas_->scaleFactor(), 960.0f / 1334.0f);
    // Shrink takes the larger ratio, 0.72 against 960 / 1334 = 0.7196, even though the match value
    // is still 1 from the step above.
    scaler.screenMatchMode = CanvasScaler::ScreenMatchMode::Shrink;
    canvas_->Rebuild();
    EXPECT_FLOAT_EQ(canvas_->scaleFactor(), 0.72f);
}

TEST_F(LayoutTest, DrawOrderSkipsHiddenObjectsAndDisabledGraphics) {
    auto& a = Rect("A").gameObject().AddComponent<Image>();
    RectTransform& hidden = Rect("Hidden");
    auto& underHidden = Rect("Inner", &hidden.gameObject()).gameObject().AddComponent<Image>();
    hidden.gameObject().SetActive(false);
    auto& off = Rect("Off").gameObject().AddComponent<Image>();
    off.SetEnabled(false);
    auto& b = Rect("B").gameObject().AddComponent<Text>();
    canvas_->Rebuild();
    ASSERT_EQ(canvas_->graphics().size(), 2u);
    EXPECT_EQ(canvas_->graphics()[0], &a);
    EXPECT_EQ(canvas_->graphics()[1], &b);
    EXPECT_EQ(a.depth(), 0);
    EXPECT_EQ(b.depth(), 1);
    // Inner is enabled itself but sits under an inactive parent, so it gets no place in the order
    // and its depth reads -1.
    EXPECT_EQ(underHidden.depth(), -1);
}

TEST_F(LayoutTest, DrawCommandsCarryColourOpacityFillAndClip) {
    RectTransform& viewport = Rect("Viewport");
    viewport.sizeDelta = {100, 100};
    viewport.gameObject().AddComponent<RectMask>();
    viewport.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
    RectTransform& bar = Rect("Bar", &viewport.gameObject());
    bar.sizeDelta = {400, 20};
    auto& image = bar.gameObject().AddComponent<Image>();
    image.color = {1, 0, 0, 0.8f};
    image.type = Image::Type::Filled;
    image.SetFillAmount(0.25f);
    DrawList list;
    UiSystem::BuildDrawList(list);
    ASSERT_EQ(list.cmds.size(), 1u);
    const DrawCmd& cmd = list.cmds[0];
    EXPECT_EQ(cmd.kind, DrawKind::Fill);
    // The group's opacity multiplies the image's own: 0.8 x 0.5 = 0.4.
    EXPECT_FLOAT_EQ(cmd.color.a, 0.4f);
    EXPECT_FLOAT_EQ(cmd.dst.x, 70);  // left edge of the 400-wide bar at the centre
    // A quarter of 400 units. The fill covers x 70..170, wholly left of the clip at 220..320, yet
    // the command is still emitted with its full rectangle; the clip travels beside it.
    EXPECT_FLOAT_EQ(cmd.dst.w, 100);
    EXPECT_FLOAT_EQ(cmd.dst.y, 960 - 490);  // y grows downwards in pixels
    ASSERT_TRUE(cmd.clipped);
    // The viewport spans y 430..530 from the bottom, so its top edge is 960 - 530 = 430 pixels
    // down.
    EXPECT_EQ(cmd.clip, (PixelRect{220, 430, 100, 100}));
}

TEST_F(LayoutTest, ASlicedSpriteKeepsItsCornersAndStretchesItsMiddle) {
    Assets::SetRoot(CATLINE_ASSETS);
    RectTransform& rt = Rect("Panel");
    rt.sizeDelta = {300, 200};
    auto& image = rt.gameObject().AddComponent<Image>();
    image.SetSprite(LoadSpriteRef("SampleUI/panel"));
    ASSERT_NE(image.sprite(), nullptr);
    image.type = Image::Type::Sliced;
    DrawList list;
    UiSystem::BuildDrawList(list);
    // Three rows of three patches, starting at the top left, so index 4 is the middle.
    ASSERT_EQ(list.cmds.size(), 9u);
    // One border value stands for both sides here, so the checks below need a sprite with equal
    // left and right borders.
    const float border = image.sprite()->border[0];
    EXPECT_FLOAT_EQ(list.cmds[0].dst.w, border);            // top-left corner keeps its size
    EXPECT_FLOAT_EQ(list.cmds[4].dst.w, 300 - 2 * border);  // the middle stretches
    EXPECT_FLOAT_EQ(list.cmds[4].src.w, image.sprite()->rect.w - 2 * border);
    float area = 0;
    // The patches must add up to the whole panel, 60000 square pixels; a gap or an overlap alone
    // would change the sum.
    for (const DrawCmd& c : list.cmds) area += c.dst.w * c.dst.h;
    EXPECT_FLOAT_EQ(area, 300 * 200);
}

}  // namespace
}  // namespace engine
