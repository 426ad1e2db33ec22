// The pieces windows stand on: turned rectangles and their children, layout groups and size
// fitters, scrolling to a normalised position, labels that shrink to fit, a layout pass that
// runs only after a change, path tweens and positions across canvases.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/HierarchyStamp.h"
#include "engine/render/TextMetrics.h"
#include "engine/tween/PathTween.h"
#include "engine/ui/CanvasPosition.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine {
namespace {

class InterfacePiecesTest : public testing::UiTestScene {
protected:
    void TearDown() override {
        TextMetrics::Install({});
        UiTestScene::TearDown();
    }
    static void ExpectNear(Vec2 a, Vec2 b, float tol = 0.01f) {
        EXPECT_NEAR(a.x, b.x, tol);
        EXPECT_NEAR(a.y, b.y, tol);
    }
};

TEST_F(InterfacePiecesTest, ChildrenOfATurnedParentTurnAboutItsPivot) {
    // A 200 x 100 parent in the middle of the 540 x 960 screen, turned a quarter left.
    RectTransform& parent = Rect("wheel");
    parent.sizeDelta = {200, 100};
    parent.gameObject().transform().localRotation = Quat::Euler(0, 0, 90);
    RectTransform& child = Rect("segment", &parent.gameObject());
    child.sizeDelta = {20, 10};
    child.anchoredPosition = {50, 0};  // right of the pivot before the turn
    auto& image = child.gameObject().AddComponent<Image>();
    canvas_->Rebuild();
    // Right of the pivot becomes above it; the child's own box turns with it.
    ExpectNear(child.worldPivot(), {270, 530});
    EXPECT_NEAR(child.worldAngle(), 90, 1e-3f);
    const UiRect& bounds = image.worldRect();
    EXPECT_NEAR(bounds.width(), 10, 0.01f);
    EXPECT_NEAR(bounds.height(), 20, 0.01f);
    EXPECT_NEAR(image.drawRect().width(), 20, 0.01f);
    EXPECT_NEAR(image.angle(), 90, 1e-3f);
    // Hit tests follow the turned shape: inside the bounds of the turned box only.
    EXPECT_TRUE(image.IsRaycastLocationValid({270, 538}));
    EXPECT_FALSE(image.IsRaycastLocationValid({278, 530}));
    // The draw command turns about the graphic's centre (clockwise on the screen).
    DrawList list;
    UiSystem::BuildDrawList(list);
    ASSERT_EQ(list.cmds.size(), 1u);
    EXPECT_NEAR(list.cmds[0].angle, -90, 1e-3f);
    EXPECT_NEAR(list.cmds[0].pivotX, 270, 0.01f);
    EXPECT_NEAR(list.cmds[0].pivotY, 960 - 530, 0.01f);
}

TEST_F(InterfacePiecesTest, ColumnStacksActiveChildrenInSiblingOrderAndFollowsAMove) {
    RectTransform& list = Rect("list");
    list.anchorMin = list.anchorMax = {0, 1};
    list.pivot = {0, 1};
    list.sizeDelta = {300, 10};
    auto& column = list.gameObject().AddComponent<VerticalLayoutGroup>();
    column.padding = {10, 10, 5, 5};
    column.spacing = 4;
    column.controlChildCrossSize = true;
    auto& fitter = list.gameObject().AddComponent<ContentSizeFitter>();
    fitter.verticalFit = ContentSizeFitter::Fit::PreferredSize;
    RectTransform* rows[3];
    const float heights[3] = {40, 60, 20};
    for (int i = 0; i < 3; ++i) {
        rows[i] = &Rect(("row" + std::to_string(i)).c_str(), &list.gameObject());
        rows[i]->sizeDelta = {50, heights[i]};
        rows[i]->pivot = {0.5f, 0.5f};
    }
    canvas_->Rebuild();
    auto top = [](const RectTransform& r) { return r.worldRect().yMax; };
    EXPECT_FLOAT_EQ(top(*rows[0]), 960 - 5);
    EXPECT_FLOAT_EQ(top(*rows[1]), 960 - 5 - 40 - 4);
    EXPECT_FLOAT_EQ(top(*rows[2]), 960 - 5 - 40 - 4 - 60 - 4);
    EXPECT_FLOAT_EQ(rows[1]->worldRect().xMin, 10);
    EXPECT_FLOAT_EQ(rows[1]->worldRect().width(), 280);  // stretched across
    EXPECT_FLOAT_EQ(list.worldRect().height(), 5 + 40 + 4 + 60 + 4 + 20 + 5);

    // The last row moves to the front; a hidden row leaves no gap.
    rows[2]->transform().SetAsFirstSibling();
    rows[0]->gameObject().SetActive(false);
    canvas_->Rebuild();
    EXPECT_FLOAT_EQ(top(*rows[2]), 960 - 5);
    EXPECT_FLOAT_EQ(top(*rows[1]), 960 - 5 - 20 - 4);
    EXPECT_FLOAT_EQ(list.worldRect().height(), 5 + 20 + 4 + 60 + 5);
}

TEST_F(InterfacePiecesTest, GridFillsRowsOfEqualCellsAndCentresTheBlock) {
    RectTransform& grid = Rect("grid");
    grid.sizeDelta = {340, 400};
    auto& g = grid.gameObject().AddComponent<GridLayoutGroup>();
    g.cellSize = {100, 50};
    g.spacing = {10, 20};
    g.childAlignment = TextAnchor::UpperCenter;
    RectTransform* cells[5];
    for (int i = 0; i < 5; ++i) {
        cells[i] = &Rect(("cell" + std::to_string(i)).c_str(), &grid.gameObject());
        cells[i]->sizeDelta = {1, 1};  // the grid sets every cell's size
    }
    canvas_->Rebuild();
    // Three columns fit 340 (3 x 100 + 2 x 10 = 320), centred: 10 spare on each side.
    const float left = 270 - 170 + 10, top = 480 + 200;
    EXPECT_FLOAT_EQ(cells[0]->worldRect().xMin, left);
    EXPECT_FLOAT_EQ(cells[2]->worldRect().xMin, left + 220);
    EXPECT_FLOAT_EQ(cells[3]->worldRect().xMin, left);
    EXPECT_FLOAT_EQ(cells[3]->worldRect().yMax, top - 70);
    EXPECT_FLOAT_EQ(cells[4]->worldRect().width(), 100);
    g.constraintCount = 2;
    canvas_->SetLayoutDirty();
    canvas_->Rebuild();
    EXPECT_FLOAT_EQ(cells[2]->worldRect().yMax, top - 70);
}

TEST_F(InterfacePiecesTest, ScrollViewGoesToTheTopBottomAndBetween) {
    RectTransform& view = Rect("Scroll");
    view.sizeDelta = {200, 300};
    auto& scroll = view.gameObject().AddComponent<ScrollRect>();
    RectTransform& viewport = Rect("Viewport", &view.gameObject());
    viewport.SetStretch();
    RectTransform& content = Rect("Content", &viewport.gameObject());
    content.anchorMin = {0, 1};
    content.anchorMax = {1, 1};
    content.pivot = {0.5f, 1};
    content.sizeDelta = {0, 1000};
    canvas_->Rebuild();
    ExpectNear(scroll.normalizedPosition(), {0, 1});
    scroll.SetNormalizedPosition({0, 0});
    canvas_->Rebuild();
    EXPECT_FLOAT_EQ(scroll.ScrollOffset().y, 700);
    ExpectNear(scroll.normalizedPosition(), {0, 0});
    scroll.SetNormalizedPosition({0, 0.25f});
    EXPECT_NEAR(scroll.ScrollOffset().y, 525, 0.01f);  // read before the next layout
    scroll.ScrollToTop();
    canvas_->Rebuild();
    EXPECT_FLOAT_EQ(scroll.ScrollOffset().y, 0);
    EXPECT_FLOAT_EQ(content.worldRect().yMax, view.worldRect().yMax);
    // Content shorter than the view stays at the top whatever is asked.
    content.sizeDelta = {0, 100};
    canvas_->Rebuild();
    scroll.SetNormalizedPosition({0, 0});
    canvas_->Rebuild();
    EXPECT_FLOAT_EQ(content.worldRect().yMax, view.worldRect().yMax);
}

TEST_F(InterfacePiecesTest, LongLabelsShrinkToFitTheirBoxDownToTheMinimum) {
    // Every character half the font size wide, lines 1.2 high; words wrap at spaces.
    TextMetrics::Install([](std::string_view text, int px, bool, bool wrap, float box) {
        const float per = px * 0.5f;
        if (!wrap) return TextBox{Vec2{text.size() * per, px * 1.2f}, 1, false};
        int lines = 1;
        float line = 0, widest = 0;
        size_t start = 0;
        while (start <= text.size()) {
            size_t end = text.find(' ', start);
            if (end == std::string_view::npos) end = text.size();
            const float w = (end - start) * per;
            const float with = line > 0 ? line + per + w : w;
            if (line > 0 && with > box) {
                ++lines;
                line = w;
            } else {
                line = with;
            }
            widest = std::max(widest, line);
            start = end + 1;
        }
        return TextBox{Vec2{widest, lines * px * 1.2f}, lines, false};
    });
    RectTransform& box = Rect("label");
    box.sizeDelta = {200, 40};
    auto& label = box.gameObject().AddComponent<Text>();
    label.fontSize = 30;
    label.wrap = false;
    label.bestFit = true;
    label.minFontSize = 10;
    struct Case {
        const char* text;
        bool wrap;
        int pixels;
    };
    const Case cases[] = {
        {"Shop", false, 30},                                    // fits as it is
        {"Einstellungen", false, 30},                           // 13 x 15 = 195
        {"Geschwindigkeit erhöhen", false, 16},                 // 24 bytes: 24 x 8 = 192
        {"Sehr sehr lange Beschriftung ohne Ende", false, 10},  // nothing fits: the minimum
        {"zwei Zeilen mit viel Text", true, 16},                // 25 x 8 = 200 on one line
    };
    for (const Case& c : cases) {
        label.text = c.text;
        label.wrap = c.wrap;
        canvas_->Rebuild();
        DrawList list;
        UiSystem::BuildDrawList(list);
        ASSERT_EQ(list.cmds.size(), 1u) << c.text;
        EXPECT_EQ(list.cmds[0].fontPixels, c.pixels) << c.text;
    }
    label.bestFit = false;
    DrawList list;
    UiSystem::BuildDrawList(list);
    EXPECT_EQ(list.cmds[0].fontPixels, 30);
}

TEST_F(InterfacePiecesTest, ACanvasLaysOutOnlyAfterSomethingInItChanged) {
    RectTransform& a = Rect("a");
    auto& image = a.gameObject().AddComponent<Image>();
    RectTransform& b = Rect("b", &a.gameObject());
    b.gameObject().AddComponent<Text>().text = "hello";
    EXPECT_TRUE(canvas_->Rebuild());
    const long passes = canvas_->layoutCount();
    EXPECT_FALSE(canvas_->Rebuild());
    // Text, colour and sprite changes are drawn without a layout pass.
    b.gameObject().GetComponent<Text>()->text = "world";
    image.color = Color::FromRgba(0xFF0000FF);
    EXPECT_FALSE(canvas_->Rebuild());
    EXPECT_EQ(canvas_->layoutCount(), passes);
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"moved rectangle",
         [&] {
             b.anchoredPosition = {3, 4};
         }},
        {"resized",
         [&] {
             a.sizeDelta = {10, 10};
         }},
        {"transform scale",
         [&] {
             a.transform().localScale = {2, 2, 2};
         }},
        {"transform turn", [&] { a.transform().localRotation = Quat::Euler(0, 0, 10); }},
        {"hidden", [&] { b.gameObject().SetActive(false); }},
        {"shown", [&] { b.gameObject().SetActive(true); }},
        {"graphic disabled", [&] { image.SetEnabled(false); }},
        {"child added", [&] { Rect("c"); }},
        {"screen resized", [&] { Display::SetSize(600, 900); }},
    };
    for (const Change& c : changes) {
        c.apply();
        EXPECT_TRUE(canvas_->Rebuild()) << c.what;
        EXPECT_FALSE(canvas_->Rebuild()) << c.what;
    }
}

TEST_F(InterfacePiecesTest, PathTweenPassesThroughEveryPointAtEvenSpeed) {
    const std::vector<Vec3> points = {{0, 0, 0}, {10, 5, 0}, {20, 0, 0}, {30, 5, 0}};
    const CatmullRomPath path(points, 10);
    ExpectNear({path.At(0).x, path.At(0).y}, {0, 0});
    ExpectNear({path.At(1).x, path.At(1).y}, {30, 5});
    // Each inner point lies on the curve (the samples at the segment ends are the points).
    for (const Vec3& p : points) {
        float best = 1e9f;
        for (int i = 0; i <= 1000; ++i) best = std::min(best, (path.At(i / 1000.0f) - p).Length());
        EXPECT_LT(best, 0.05f);
    }
    // Equal shares of time cover equal lengths.
    const float quarter = (path.At(0.5f) - path.At(0.25f)).Length();
    EXPECT_NEAR(quarter, (path.At(0.75f) - path.At(0.5f)).Length(), path.Length() * 0.02f);

    Vec3 last{-1, -1, -1};
    int calls = 0;
    bool done = false;
    PathTween(Tweener::Main(), points, 1.0f, [&](const Vec3& p) {
        last = p;
        ++calls;
    }).OnComplete([&] { done = true; });
    for (int i = 0; i < 70; ++i) Frame();
    EXPECT_TRUE(done);
    EXPECT_GT(calls, 50);
    ExpectNear({last.x, last.y}, {30, 5});
}

TEST_F(InterfacePiecesTest, PositionsCrossCanvasesOfDifferentScalesThroughTheScreen) {
    auto& scaler = canvasObject_->AddComponent<CanvasScaler>();
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1080, 1920};  // half a pixel per unit on 540 x 960
    GameObject& other = scene_.CreateGameObject("Other");
    other.AddComponent<RectTransform>();
    Canvas& target = other.AddComponent<Canvas>();  // one pixel per unit
    RectTransform& icon = Rect("icon");
    icon.anchorMin = icon.anchorMax = {1, 1};
    icon.anchoredPosition = {-100, -200};
    UiSystem::RebuildAll();
    ExpectNear(ScreenPositionOf(icon), {490, 860});
    ExpectNear(CanvasPositionOf(icon, target), {490, 860});
    ExpectNear(CanvasPositionOf(icon, *canvas_), {980, 1720});
    EXPECT_EQ(CanvasOf(icon.gameObject()), canvas_);
}

}  // namespace
}  // namespace engine
