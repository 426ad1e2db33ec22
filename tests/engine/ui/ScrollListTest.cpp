// The scroll view keeps its content inside the viewport and glides after a release; the
// recycling list keeps only visible cells alive and reuses them with 1-based indices.
#include <gtest/gtest.h>

#include <map>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RecycleList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine {
namespace {

class ScrollListTest : public testing::UiTestScene {
protected:
    // A 300 x 400 viewport with a content of 1000 units and a hidden cell template.
    void SetUp() override {
        UiTestScene::SetUp();
        RectTransform& view = Rect("List");
        view.sizeDelta = {300, 400};
        scroll_ = &view.gameObject().AddComponent<ScrollRect>();
        RectTransform& viewport = Rect("Viewport", &view.gameObject());
        viewport.SetStretch();
        viewport.gameObject().AddComponent<RectMask>();
        content_ = &Rect("Content", &viewport.gameObject());
        content_->anchorMin = {0, 1};
        content_->anchorMax = {1, 1};
        content_->pivot = {0.5f, 1};
        content_->sizeDelta = {0, 1000};
        RectTransform& cell = Rect("Cell", &content_->gameObject());
        cell.gameObject().AddComponent<Text>();
    }

    void Drag(float dy) {
        PointerEventData e;
        scroll_->OnBeginDrag(e);
        for (int i = 0; i < 5; ++i) {
            Frame();
            e.delta = {0, dy / 5};
            scroll_->OnDrag(e);
        }
        scroll_->OnEndDrag(e);
    }

    ScrollRect* scroll_ = nullptr;
    RectTransform* content_ = nullptr;
};

TEST_F(ScrollListTest, DraggingMovesTheContentWithinItsBoundsAndInertiaSlowsDown) {
    Frame();
    Drag(-50);  // pulling down at the top goes nowhere
    EXPECT_FLOAT_EQ(content_->anchoredPosition.y, 0);
    Drag(200);
    EXPECT_FLOAT_EQ(content_->anchoredPosition.y, 200);
    const float speed = scroll_->velocity().y;
    EXPECT_GT(speed, 0);
    Frame(0.1f);
    const float after = content_->anchoredPosition.y;
    EXPECT_GT(after, 200);
    EXPECT_LT(scroll_->velocity().y, speed);
    for (int i = 0; i < 300; ++i) Frame();
    EXPECT_FLOAT_EQ(scroll_->velocity().y, 0);
    EXPECT_LE(content_->anchoredPosition.y, 600);  // 1000 - 400: the bottom edge at most
    Drag(5000);
    EXPECT_FLOAT_EQ(content_->anchoredPosition.y, 600);
}

TEST_F(ScrollListTest, TheRecyclingListShowsOnlyVisibleCellsAndReusesThem) {
    auto& list = scroll_->gameObject().AddComponent<RecycleList>();
    list.cellSize = {0, 100};
    list.spacing = 0;
    std::map<std::string, int> shown;
    int calls = 0;
    list.SetCallback([&](GameObject& cell, int index) {
        ++calls;
        cell.GetComponent<Text>()->text = "Row " + std::to_string(index);
        shown[cell.name()] = index;
    });
    Frame();
    list.SetCellCount(50);
    EXPECT_FLOAT_EQ(content_->sizeDelta.y, 5000);
    Frame();
    EXPECT_EQ(list.liveCellCount(), 5u);  // rows 1..5 touch the 400-unit viewport
    ASSERT_NE(list.CellAt(1), nullptr);
    EXPECT_EQ(list.CellAt(1)->GetComponent<Text>()->text, "Row 1");
    EXPECT_EQ(list.CellAt(6), nullptr);

    Drag(1000);  // rows 11..15 now
    scroll_->StopMovement();
    Frame();
    Frame();
    EXPECT_EQ(list.CellAt(1), nullptr);
    ASSERT_NE(list.CellAt(11), nullptr);
    EXPECT_EQ(list.CellAt(11)->GetComponent<Text>()->text, "Row 11");
    EXPECT_LE(list.liveCellCount(), 6u);
    // Cells were reused, not made anew for every row scrolled past.
    size_t clones = 0;
    for (const auto& child : content_->gameObject().ownedChildren()) {
        if (child->name() != "Cell") ++clones;
    }
    EXPECT_LE(clones, 8u);
    EXPECT_GT(calls, 5);
}

}  // namespace
}  // namespace engine
