/*
 * Computes where a group's children go and how much room they need, for rows, columns and grids.
 * Arrange first gets the block size from the group's own PreferredSize, takes the padding off
 * again, and asks AlignOffset how far to shift the block within the padded area. It then walks the
 * children in order and hands each top-left corner to PlaceChild, which writes the anchors, size
 * and position. Frame coordinates have y upwards, so moving down the group means subtracting. The
 * rest loads and saves settings.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

// A single number sets all four sides; an array is taken as left, right, top, bottom. A missing
// key keeps the current padding.
void ReadPadding(const nlohmann::json& fields, Padding& p) {
    auto it = fields.find("padding");
    if (it == fields.end()) return;
    if (it->is_number()) {
        p.left = p.right = p.top = p.bottom = it->get<float>();
    } else if (it->is_array() && it->size() == 4 && (*it)[0].is_number()) {
        p = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
             (*it)[3].get<float>()};
    }
}

// A missing key keeps the current fit; a number other than 2 means unconstrained.
ContentSizeFitter::Fit ReadFit(const nlohmann::json& fields, const char* key,
                               ContentSizeFitter::Fit fit) {
    int v = static_cast<int>(fit);
    ReadField(fields, key, v);
    return v == 2 ? ContentSizeFitter::Fit::PreferredSize : ContentSizeFitter::Fit::Unconstrained;
}

}  // namespace

void LayoutGroup::PlaceChild(RectTransform& child, const UiRect& rect, float x, float y,
                             Vec2 size) {
    // Anchored at the group's top-left corner, so the position does not depend on the
    // group's own size.
    child.anchorMin = child.anchorMax = {0, 1};
    child.sizeDelta = size;
    // The anchored position locates the pivot relative to the group's top-left corner. With the
    // group's corner at (-100, 50), a 40 by 20 child with a centred pivot placed at (-90, 40) gets
    // (30, -20).
    child.anchoredPosition = {x - rect.xMin + size.x * child.pivot.x,
                              y - rect.yMax - size.y * (1 - child.pivot.y)};
}

// The alignment's number splits into column and row, each 0, 1 or 2, which take none, half or all
// of the free space. Value 5 is column 2, row 1: with 40 free each way the offset is (40, 20). A
// block larger than the area gives a negative offset, so it overflows when centred or aligned to
// the far side.
Vec2 LayoutGroup::AlignOffset(const UiRect& rect, Vec2 block) const {
    const float w = rect.width() - padding.left - padding.right;
    const float h = rect.height() - padding.top - padding.bottom;
    const int column = static_cast<int>(childAlignment) % 3;
    const int row = static_cast<int>(childAlignment) / 3;
    return {(w - block.x) * 0.5f * static_cast<float>(column),
            (h - block.y) * 0.5f * static_cast<float>(row)};
}

void LayoutGroup::Read(const nlohmann::json& fields) {
    Component::Read(fields);
    ReadPadding(fields, padding);
    int a = static_cast<int>(childAlignment);
    ReadField(fields, "childAlignment", a);
    // AlignOffset derives its column and row from this number, so values outside 0 to 8 are not
    // accepted.
    if (a >= 0 && a <= 8) childAlignment = static_cast<TextAnchor>(a);
}

void LayoutGroup::Write(nlohmann::json& fields) const {
    Component::Write(fields);
    fields["padding"] = {padding.left, padding.right, padding.top, padding.bottom};
    fields["childAlignment"] = static_cast<int>(childAlignment);
}

// Sums sizes along the group and takes the largest across it. Spacing counts between children
// only: heights 20 and 30 with spacing 5 and 10 of vertical padding need 65.
Vec2 LinearLayoutGroup::PreferredSize(const std::vector<Vec2>& sizes, Vec2 available) const {
    float along = 0, across = 0;
    for (size_t i = 0; i < sizes.size(); ++i) {
        along += (vertical_ ? sizes[i].y : sizes[i].x) + (i > 0 ? spacing : 0);
        across = std::max(across, vertical_ ? sizes[i].x : sizes[i].y);
    }
    const float padAlong = vertical_ ? padding.top + padding.bottom : padding.left + padding.right;
    const float padAcross = vertical_ ? padding.left + padding.right : padding.top + padding.bottom;
    // Stretched children take the cross size from the group, so the result on that axis equals
    // what was available.
    if (controlChildCrossSize) across = (vertical_ ? available.x : available.y) - padAcross;
    return vertical_ ? Vec2{across + padAcross, along + padAlong}
                     : Vec2{along + padAlong, across + padAcross};
}

void LinearLayoutGroup::Arrange(const std::vector<RectTransform*>& children,
                                const UiRect& rect) const {
    std::vector<Vec2> sizes;
    sizes.reserve(children.size());
    const float crossAvail = vertical_ ? rect.width() - padding.left - padding.right
                                       : rect.height() - padding.top - padding.bottom;
    for (const RectTransform* c : children) {
        Vec2 s = c->sizeDelta;
        // Padding wider than the group would make this negative, hence the floor at zero.
        if (controlChildCrossSize) (vertical_ ? s.x : s.y) = std::max(0.0f, crossAvail);
        sizes.push_back(s);
    }
    // PreferredSize includes the padding, but AlignOffset expects the bare block.
    const Vec2 block = PreferredSize(sizes, {rect.width(), rect.height()}) -
                       Vec2{padding.left + padding.right, padding.top + padding.bottom};
    const Vec2 offset = AlignOffset(rect, block);
    float cursor = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        const Vec2 s = sizes[i];
        // Children narrower than the block line up by the same alignment across it.
        const int column = static_cast<int>(childAlignment) % 3;
        const int row = static_cast<int>(childAlignment) / 3;
        // A child 60 wide in a block 100 wide moves right by 0, 20 or 40, depending on the column.
        const float crossShift = vertical_ ? (block.x - s.x) * 0.5f * static_cast<float>(column)
                                           : (block.y - s.y) * 0.5f * static_cast<float>(row);
        float x = rect.xMin + padding.left + offset.x;
        float y = rect.yMax - padding.top - offset.y;
        if (vertical_) {
            x += crossShift;
            y -= cursor;
            cursor += s.y + spacing;
        } else {
            x += cursor;
            y -= crossShift;
            cursor += s.x + spacing;
        }
        PlaceChild(*children[i], rect, x, y, s);
    }
}

void LinearLayoutGroup::Read(const nlohmann::json& fields) {
    LayoutGroup::Read(fields);
    ReadField(fields, "spacing", spacing);
    ReadField(fields, "controlChildCrossSize", controlChildCrossSize);
}

void LinearLayoutGroup::Write(nlohmann::json& fields) const {
    LayoutGroup::Write(fields);
    fields["spacing"] = spacing;
    fields["controlChildCrossSize"] = controlChildCrossSize;
}

// A positive constraintCount wins outright; otherwise the result lies between 1 and the child
// count, so callers can divide by it even when there are no children.
int GridLayoutGroup::Columns(float width, int count) const {
    if (constraintCount > 0) return constraintCount;
    const float inner = width - padding.left - padding.right;
    const float step = cellSize.x + spacing.x;
    // The last column needs no spacing after it, so one spacing is added to the width first: 320
    // inner width with cells of 100 and spacing 10 gives 330 / 110 = 3 columns.
    const int fit = step > 0 ? static_cast<int>(std::floor((inner + spacing.x) / step)) : 1;
    return std::clamp(fit, 1, std::max(1, count));
}

Vec2 GridLayoutGroup::PreferredSize(const std::vector<Vec2>& sizes, Vec2 available) const {
    const int count = static_cast<int>(sizes.size());
    const int columns = Columns(available.x, count);
    // A fixed column count may exceed the number of children; the block spans the occupied columns
    // only, so alignment works on what is visible.
    const int usedColumns = std::min(columns, std::max(count, 1));
    // Rounds up so a part-filled last row counts: 7 children in 3 columns take 3 rows.
    const int rows = count == 0 ? 0 : (count + columns - 1) / columns;
    const float w = usedColumns * cellSize.x + std::max(0, usedColumns - 1) * spacing.x;
    const float h = rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
    return {w + padding.left + padding.right, h + padding.top + padding.bottom};
}

void GridLayoutGroup::Arrange(const std::vector<RectTransform*>& children,
                              const UiRect& rect) const {
    const int count = static_cast<int>(children.size());
    const std::vector<Vec2> sizes(children.size(), cellSize);
    const Vec2 block = PreferredSize(sizes, {rect.width(), rect.height()}) -
                       Vec2{padding.left + padding.right, padding.top + padding.bottom};
    const Vec2 offset = AlignOffset(rect, block);
    // Must use the same width and count as the PreferredSize call above, or the aligned block
    // would not match the cells placed.
    const int columns = Columns(rect.width(), count);
    for (int i = 0; i < count; ++i) {
        // With 3 columns, child 5 lands in column 2 of row 1, counting from 0.
        const int col = i % columns, row = i / columns;
        const float x = rect.xMin + padding.left + offset.x + col * (cellSize.x + spacing.x);
        const float y = rect.yMax - padding.top - offset.y - row * (cellSize.y + spacing.y);
        // The cell size replaces the child's own size.
        PlaceChild(*children[static_cast<size_t>(i)], rect, x, y, cellSize);
    }
}

void GridLayoutGroup::Read(const nlohmann::json& fields) {
    LayoutGroup::Read(fields);
    ReadField(fields, "cellSize", cellSize);
    ReadField(fields, "spacing", spacing);
    ReadField(fields, "constraintCount", constraintCount);
}

void GridLayoutGroup::Write(nlohmann::json& fields) const {
    LayoutGroup::Write(fields);
    fields["cellSize"] = {cellSize.x, cellSize.y};
    fields["spacing"] = {spacing.x, spacing.y};
    fields["constraintCount"] = constraintCount;
}

void ContentSizeFitter::Read(const nlohmann::json& fields) {
    Component::Read(fields);
    horizontalFit = ReadFit(fields, "horizontalFit", horizontalFit);
    verticalFit = ReadFit(fields, "verticalFit", verticalFit);
}

void ContentSizeFitter::Write(nlohmann::json& fields) const {
    Component::Write(fields);
    // Stored as the enum's numbers, 0 or 2, which ReadFit turns back into the same fit.
    fields["horizontalFit"] = static_cast<int>(horizontalFit);
    fields["verticalFit"] = static_cast<int>(verticalFit);
}

}  // namespace engine
