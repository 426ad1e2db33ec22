#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Transform.h"

namespace engine {

void RectTransform::SetStretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {};
    sizeDelta = {};
}

Vec2 RectTransform::offsetMin() const {
    return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

Vec2 RectTransform::offsetMax() const {
    return {anchoredPosition.x + sizeDelta.x * (1 - pivot.x),
            anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta = max - min;
    anchoredPosition = {min.x + sizeDelta.x * pivot.x, min.y + sizeDelta.y * pivot.y};
}

void RectTransform::Place(const RectTransform* rt, const Transform& transform, const Frame& parent,
                          const UiRect& pr, Frame& frame, UiRect& rect, UiRect& world) {
    static const RectTransform kStretch = [] {
        RectTransform r;
        r.SetStretch();
        return r;
    }();
    const RectTransform& r = rt ? *rt : kStretch;
    const float pw = pr.width(), ph = pr.height();
    const Vec2 aMin{pr.xMin + r.anchorMin.x * pw, pr.yMin + r.anchorMin.y * ph};
    const Vec2 aMax{pr.xMin + r.anchorMax.x * pw, pr.yMin + r.anchorMax.y * ph};
    // Offsets that cross over leave an empty rectangle, not a mirrored one.
    const Vec2 size{std::max(0.0f, aMax.x - aMin.x + r.sizeDelta.x),
                    std::max(0.0f, aMax.y - aMin.y + r.sizeDelta.y)};
    const Vec2 pivotPos{
        aMin.x + (aMax.x - aMin.x) * r.pivot.x + r.anchoredPosition.x + transform.localPosition.x,
        aMin.y + (aMax.y - aMin.y) * r.pivot.y + r.anchoredPosition.y + transform.localPosition.y};
    frame.ox = parent.ox + pivotPos.x * parent.sx;
    frame.oy = parent.oy + pivotPos.y * parent.sy;
    frame.sx = parent.sx * transform.localScale.x;
    frame.sy = parent.sy * transform.localScale.y;
    rect = {-size.x * r.pivot.x, -size.y * r.pivot.y, size.x * (1 - r.pivot.x),
            size.y * (1 - r.pivot.y)};
    const Vec2 a = frame.Map({rect.xMin, rect.yMin});
    const Vec2 b = frame.Map({rect.xMax, rect.yMax});
    world = {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

void RectTransform::StoreLayout(const Frame& parent, const Frame& frame, const UiRect& rect,
                                const UiRect& world) {
    frame_ = frame;
    rect_ = rect;
    world_ = world;
    parentScale_ = {parent.sx, parent.sy};
    anchoredAtLayout_ = anchoredPosition;
}

void RectTransform::Read(const nlohmann::json& fields) {
    Component::Read(fields);
    ReadField(fields, "anchorMin", anchorMin);
    ReadField(fields, "anchorMax", anchorMax);
    ReadField(fields, "pivot", pivot);
    ReadField(fields, "anchoredPosition", anchoredPosition);
    ReadField(fields, "sizeDelta", sizeDelta);
    bool stretch = false;
    ReadField(fields, "stretch", stretch);
    if (stretch) {
        const Vec2 keepPivot = pivot;
        SetStretch();
        pivot = keepPivot;
        Vec2 min{}, max{};
        ReadField(fields, "offsetMin", min);
        ReadField(fields, "offsetMax", max);
        SetOffsets(min, max);
    }
}

void RectTransform::Write(nlohmann::json& fields) const {
    Component::Write(fields);
    fields["anchorMin"] = {anchorMin.x, anchorMin.y};
    fields["anchorMax"] = {anchorMax.x, anchorMax.y};
    fields["pivot"] = {pivot.x, pivot.y};
    fields["anchoredPosition"] = {anchoredPosition.x, anchoredPosition.y};
    fields["sizeDelta"] = {sizeDelta.x, sizeDelta.y};
}

}  // namespace engine
