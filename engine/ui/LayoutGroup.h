// LayoutGroup: places the active children of an interface object one after another in sibling
// order: in a column (VerticalLayoutGroup), a row (HorizontalLayoutGroup) or a grid of equal
// cells (GridLayoutGroup). ContentSizeFitter sizes an object to what its group (or its text)
// needs. The canvas's layout pass runs both. Depends on core and ui/RectTransform.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Space kept free inside the group's rectangle.
struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Base of the groups. Children are placed from the top-left corner of the padded rectangle;
// the block of children is aligned inside it by childAlignment.
class LayoutGroup : public Component {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup& other) = default;

    // The size the children need (padding included), from their sizes `childSizes`, for a
    // group whose own rectangle is `available` wide and high.
    virtual Vec2 PreferredSize(const std::vector<Vec2>& childSizes, Vec2 available) const = 0;
    // Writes the children's anchors, pivot-aware positions and (when the group controls them)
    // sizes, for the group's own rectangle `rect` (in its own frame).
    virtual void Arrange(const std::vector<RectTransform*>& children, const UiRect& rect) const = 0;

    void Read(const nlohmann::json& fields) override;
    void Write(nlohmann::json& fields) const override;

protected:
    // Puts a child's top-left corner at (x, y) of the group's frame with the given size.
    static void PlaceChild(RectTransform& child, const UiRect& rect, float x, float y, Vec2 size);
    // Offset that aligns a block of this size inside the padded area.
    Vec2 AlignOffset(const UiRect& rect, Vec2 block) const;
};

// A column (vertical) or a row (horizontal) of the children's own sizes, `spacing` apart.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    // Stretch every child across the group (its width in a column, its height in a row).
    bool controlChildCrossSize = false;

    Vec2 PreferredSize(const std::vector<Vec2>& childSizes, Vec2 available) const override;
    void Arrange(const std::vector<RectTransform*>& children, const UiRect& rect) const override;
    void Read(const nlohmann::json& fields) override;
    void Write(nlohmann::json& fields) const override;

protected:
    explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
};

class VerticalLayoutGroup : public LinearLayoutGroup {
    ENGINE_COMPONENT(VerticalLayoutGroup)
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
    ENGINE_COMPONENT(HorizontalLayoutGroup)
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

// Equal cells filled row by row from the top left. `constraintCount` columns; 0 fits as many
// columns as the width allows.
class GridLayoutGroup : public LayoutGroup {
    ENGINE_COMPONENT(GridLayoutGroup)
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    int constraintCount = 0;

    int Columns(float width, int count) const;
    Vec2 PreferredSize(const std::vector<Vec2>& childSizes, Vec2 available) const override;
    void Arrange(const std::vector<RectTransform*>& children, const UiRect& rect) const override;
    void Read(const nlohmann::json& fields) override;
    void Write(nlohmann::json& fields) const override;
};

// Sets the object's size on one or both axes to its preferred size: what its layout group
// needs, or for a text what its characters need (when text measuring is available).
class ContentSizeFitter : public Component {
    ENGINE_COMPONENT(ContentSizeFitter)
public:
    enum class Fit { Unconstrained = 0, PreferredSize = 2 };
    Fit horizontalFit = Fit::Unconstrained;
    Fit verticalFit = Fit::Unconstrained;

    void Read(const nlohmann::json& fields) override;
    void Write(nlohmann::json& fields) const override;
};

}  // namespace engine
