// A canvas lays out again for changes below it, not for changes elsewhere in the scene.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine::testing {
namespace {

class CanvasSubtree : public UiTestScene {};

TEST_F(CanvasSubtree, LaysOutAgainOnlyForChangesBelowIt) {
    RectTransform& row = Rect("Row");
    GameObject& icon = Rect("Icon", &row.gameObject()).gameObject();
    auto& image = icon.AddComponent<Image>();
    GameObject& elsewhere = scene_.CreateGameObject("Elsewhere");
    GameObject& leaf = elsewhere.CreateChild("Leaf");
    Frame();
    const long before = canvas_->layoutCount();
    // Objects outside the canvas switch, gain components and go.
    leaf.SetActive(false);
    elsewhere.AddComponent<RectTransform>();
    scene_.Destroy(leaf);
    Frame();
    EXPECT_EQ(canvas_->layoutCount(), before);
    EXPECT_EQ(canvas_->graphics().size(), 1u);
    // Below it: a graphic switched off, then its object, then a new child.
    image.SetEnabled(false);
    Frame();
    EXPECT_EQ(canvas_->layoutCount(), before + 1);
    EXPECT_TRUE(canvas_->graphics().empty());
    image.SetEnabled(true);
    icon.SetActive(false);
    Frame();
    EXPECT_TRUE(canvas_->graphics().empty());
    icon.SetActive(true);
    Rect("Second", &row.gameObject()).gameObject().AddComponent<Image>();
    Frame();
    EXPECT_EQ(canvas_->graphics().size(), 2u);
}

}  // namespace
}  // namespace engine::testing
