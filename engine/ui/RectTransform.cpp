/*
 * Turns anchors, pivot, anchored position and size delta into a placed rectangle. Place does the
 * calculation without touching any component: from the parent's frame and rectangle it fills in
 * this object's frame, its rectangle about the pivot and its bounding box in canvas units.
 * StoreLayout keeps those results on the component, and the accessors return them until the next
 * store. A change to anchoredPosition or sizeDelta therefore does not reach worldRect before
 * another layout pass.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Transform.h"

namespace engine {

void RectTransform::SetStretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {};
    sizeDelta = {};
}

// The lower left corner measured from anchorMin. With pivot 0.5, size delta 100 and position 10
// this gives 10 - 50 = -40, and offsetMax gives 60.
Vec2 RectTransform::offsetMin() const {
    return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

Vec2 RectTransform::offsetMax() const {
    return {anchoredPosition.x + sizeDelta.x * (1 - pivot.x),
            anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
}

// Inverse of offsetMin and offsetMax. The size comes first because the position is worked out from
// it: min 10 and max -10 with pivot 0.5 give size delta -20 and position 0, an inset of 10 on both
// sides of stretched anchors.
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
    // An object without a RectTransform fills its parent, so its children still get a usable
    // frame.
    const RectTransform& r = rt ? *rt : kStretch;
    const float pw = pr.width(), ph = pr.height();
    // The parent's rectangle has its pivot at the origin, so a width of 200 with pivot 0.5 starts
    // at -100 and an anchor of 0.5 lands on 0.
    const Vec2 aMin{pr.xMin + r.anchorMin.x * pw, pr.yMin + r.anchorMin.y * ph};
    const Vec2 aMax{pr.xMin + r.anchorMax.x * pw, pr.yMin + r.anchorMax.y * ph};
    // Offsets that cross over leave an empty rectangle, not a mirrored one.
    const Vec2 size{std::max(0.0f, aMax.x - aMin.x + r.sizeDelta.x),
                    std::max(0.0f, aMax.y - aMin.y + r.sizeDelta.y)};
    const Vec2 pivotPos{
        aMin.x + (aMax.x - aMin.x) * r.pivot.x + r.anchoredPosition.x + transform.localPosition.x,
        aMin.y + (aMax.y - aMin.y) * r.pivot.y + r.anchoredPosition.y + transform.localPosition.y};
    const Vec2 origin = parent.Map(pivotPos);
    frame.ox = origin.x;
    frame.oy = origin.y;
    frame.sx = parent.sx * transform.localScale.x;
    frame.sy = parent.sy * transform.localScale.y;
    const float own = AngleOf(transform);
    frame.angle = parent.angle + own;
    // Copying the parent's values keeps an unturned tree at exactly cos 1 and sin 0, which
    // turned() compares without tolerance.
    if (own == 0) {
        frame.cosA = parent.cosA;
        frame.sinA = parent.sinA;
    } else {
        const float rad = frame.angle * 0.017453292f;
        frame.cosA = std::cos(rad);
        frame.sinA = std::sin(rad);
    }
    rect = {-size.x * r.pivot.x, -size.y * r.pivot.y, size.x * (1 - r.pivot.x),
            size.y * (1 - r.pivot.y)};
    // The bounds of the four corners (a turned rectangle's bounding box).
    const Vec2 corners[4] = {frame.Map({rect.xMin, rect.yMin}), frame.Map({rect.xMax, rect.yMax}),
                             frame.Map({rect.xMin, rect.yMax}), frame.Map({rect.xMax, rect.yMin})};
    // Without a turn the two opposite corners already give the bounds. Taking min and max also
    // keeps them in order when a scale is negative.
    const int n = frame.turned() ? 4 : 2;
    world = {corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (int i = 1; i < n; ++i) {
        world.xMin = std::min(world.xMin, corners[i].x);
        world.yMin = std::min(world.yMin, corners[i].y);
        world.xMax = std::max(world.xMax, corners[i].x);
        world.yMax = std::max(world.yMax, corners[i].y);
    }
}

float RectTransform::AngleOf(const Transform& transform) {
    const Quat& q = transform.localRotation;
    if (q.x == 0 && q.y == 0 && q.z == 0) return 0;
    // Where the turned x axis points, seen in the screen plane.
    const Vec3 x = q.Rotate({1, 0, 0});
    return std::atan2(x.y, x.x) * 57.29578f;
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
    // Stretch overrides the anchors, position and size delta read above. Only the pivot is kept,
    // and SetOffsets needs it to convert the two offsets.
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
