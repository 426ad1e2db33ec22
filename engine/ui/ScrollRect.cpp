/*
 * Moves a content rectangle within a viewport rectangle in answer to drags, wheel steps, jumps to
 * a position and leftover speed. Each of these ends in MoveContent, which asks Overshoot for a
 * correction and then writes anchoredPosition. The rectangles date from the last layout pass, so
 * bounds and offsets add whatever anchoredPosition has changed since; several moves between two
 * layouts therefore add up. Drags leave a speed in velocity_, which LateUpdate spends once the
 * drag has ended.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// An empty path means the object itself; null when the path finds nothing or the object found has
// no RectTransform.
RectTransform* RectAt(const Transform& from, const std::string& path) {
    Transform* t = path.empty() ? const_cast<Transform*>(&from) : from.Find(path);
    return t ? t->gameObject().GetComponent<RectTransform>() : nullptr;
}

}  // namespace

RectTransform* ScrollRect::content() const { return RectAt(transform(), contentPath); }

RectTransform* ScrollRect::viewport() const {
    RectTransform* v = RectAt(transform(), viewportPath);
    return v ? v : gameObject().GetComponent<RectTransform>();
}

// Compares in canvas units and returns parent units, like delta. With a viewport from y 0 to 400,
// content from -600 to 400 and scale 1, a delta of -50 would put the top at 350, so the correction
// is +50 and the content stays put.
Vec2 ScrollRect::Overshoot(Vec2 delta) const {
    RectTransform* c = content();
    RectTransform* v = viewport();
    if (!c || !v) return {};
    // The content's rectangle as it will be once moved (layout is linear in the position).
    const Vec2 moved = c->anchoredPosition + delta - c->anchoredAtLayout();
    const Vec2 ps = c->parentScale();
    UiRect cr = c->worldRect();
    cr.xMin += moved.x * ps.x;
    cr.xMax += moved.x * ps.x;
    cr.yMin += moved.y * ps.y;
    cr.yMax += moved.y * ps.y;
    const UiRect& vr = v->worldRect();
    Vec2 fix{};
    if (horizontal) {
        // Content that fits is pinned to its start whatever the delta, so it cannot be dragged
        // about inside the viewport.
        if (cr.width() <= vr.width()) {
            fix.x = vr.xMin - cr.xMin;  // short content sits at the left
        } else if (cr.xMin > vr.xMin) {
            fix.x = vr.xMin - cr.xMin;
        } else if (cr.xMax < vr.xMax) {
            fix.x = vr.xMax - cr.xMax;
        }
    }
    if (vertical) {
        if (cr.height() <= vr.height()) {
            fix.y = vr.yMax - cr.yMax;  // short content sits at the top
        } else if (cr.yMax < vr.yMax) {
            fix.y = vr.yMax - cr.yMax;
        } else if (cr.yMin > vr.yMin) {
            fix.y = vr.yMin - cr.yMin;
        }
    }
    return {ps.x != 0 ? fix.x / ps.x : 0, ps.y != 0 ? fix.y / ps.y : 0};
}

Vec2 ScrollRect::MoveContent(Vec2 delta) {
    RectTransform* c = content();
    if (!c) return {};
    // Locked axes are cleared before the bounds check, since Overshoot corrects just the axes that
    // scroll.
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    const Vec2 fix = Overshoot(delta);
    const Vec2 applied = delta + fix;
    c->anchoredPosition = c->anchoredPosition + applied;
    // Hitting a bound ends the glide on that axis alone; the other axis keeps its speed.
    if (fix.x != 0) velocity_.x = 0;
    if (fix.y != 0) velocity_.y = 0;
    return applied;
}

Vec2 ScrollRect::ScrollOffset() const {
    RectTransform* c = content();
    RectTransform* v = viewport();
    if (!c || !v) return {};
    const Vec2 moved = c->anchoredPosition - c->anchoredAtLayout();
    const Vec2 ps = c->parentScale();
    const UiRect& cr = c->worldRect();
    const UiRect& vr = v->worldRect();
    // Both parts grow as the view moves on: x as the content's left edge passes left of the
    // viewport's, y as its top rises above. A content top at 550 over a viewport top at 400 gives
    // 150.
    return {vr.xMin - (cr.xMin + moved.x * ps.x), (cr.yMax + moved.y * ps.y) - vr.yMax};
}

Vec2 ScrollRect::Range() const {
    RectTransform* c = content();
    RectTransform* v = viewport();
    if (!c || !v) return {};
    return {std::max(0.0f, c->worldRect().width() - v->worldRect().width()),
            std::max(0.0f, c->worldRect().height() - v->worldRect().height())};
}

Vec2 ScrollRect::normalizedPosition() const {
    const Vec2 range = Range();
    const Vec2 offset = ScrollOffset();
    // y is flipped so that the top reads 1: an offset of 150 in a range of 600 gives 0.75. The
    // range tests also avoid dividing by zero when the content fits.
    return {range.x > 0 ? std::clamp(offset.x / range.x, 0.0f, 1.0f) : 0.0f,
            range.y > 0 ? std::clamp(1.0f - offset.y / range.y, 0.0f, 1.0f) : 1.0f};
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    RectTransform* c = content();
    if (!c) return;
    const Vec2 range = Range();
    const Vec2 offset = ScrollOffset();
    const Vec2 ps = c->parentScale();
    const float wantX = std::clamp(position.x, 0.0f, 1.0f) * range.x;
    const float wantY = (1.0f - std::clamp(position.y, 0.0f, 1.0f)) * range.y;
    // Scrolling on (right or down) moves the content the other way (left or up).
    const Vec2 delta{ps.x != 0 ? -(wantX - offset.x) / ps.x : 0,
                     ps.y != 0 ? (wantY - offset.y) / ps.y : 0};
    velocity_ = {};
    MoveContent(delta);  // only the axes that scroll move
}

void ScrollRect::OnBeginDrag(const PointerEventData&) {
    dragging_ = true;
    velocity_ = {};
    lastDragTime_ = Time::unscaledTime();
}

void ScrollRect::OnDrag(const PointerEventData& event) {
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    RectTransform* c = content();
    const Vec2 ps = c ? c->parentScale() : Vec2{1, 1};
    // Screen pixels become canvas units, then units of the content's parent: 30 pixels at a scale
    // factor of 1.5 and a parent scale of 1 move it 20. A zero parent scale counts as 1 to keep
    // the division valid.
    const Vec2 delta{event.delta.x / scale / (ps.x != 0 ? ps.x : 1),
                     event.delta.y / scale / (ps.y != 0 ? ps.y : 1)};
    const Vec2 moved = MoveContent(delta);
    const double now = Time::unscaledTime();
    const float dt = static_cast<float>(now - lastDragTime_);
    lastDragTime_ = now;
    // Moves that come too close together still shift the content, but would give a huge or
    // infinite speed, so they leave velocity_ alone.
    if (dt > 1e-4f) {
        // Smooth the speed over the last few moves, as a finger's speed is noisy.
        const Vec2 speed = moved * (1.0f / dt);
        // The weight grows with the gap: 16 ms blends in 16 per cent of the new speed, 100 ms or
        // more replaces the old one. The speed comes from the distance really moved, so pushing
        // against a bound adds none.
        const float k = std::min(1.0f, dt * 10.0f);
        velocity_ = velocity_ + (speed - velocity_) * k;
    }
}

void ScrollRect::OnScroll(const PointerEventData&, float steps) {
    // A turn away from the user goes back toward the start: the content moves down (or right).
    RectTransform* c = content();
    const Vec2 ps = c ? c->parentScale() : Vec2{1, 1};
    const float move = steps * kWheelStep;
    velocity_ = {};
    // The wheel drives one axis, the vertical one when both scroll. y points up, so a positive
    // step needs a negative y to bring the content down.
    MoveContent({vertical ? 0.0f : move / (ps.x != 0 ? ps.x : 1),
                 vertical ? -move / (ps.y != 0 ? ps.y : 1) : 0.0f});
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    dragging_ = false;
    // With inertia the last drag speed stays in velocity_ for LateUpdate to use.
    if (!inertia) velocity_ = {};
}

void ScrollRect::LateUpdate() {
    if (dragging_ || !inertia) return;
    const float dt = Time::unscaledDeltaTime();
    if (dt <= 0 || (velocity_.x == 0 && velocity_.y == 0)) return;
    MoveContent(velocity_ * dt);
    // Raising the rate to dt makes the slowdown independent of the frame rate: at 0.135, a speed
    // of 1000 falls to 135 after one second, in however many frames.
    const float keep = std::pow(decelerationRate, dt);
    velocity_ = velocity_ * keep;
    // The decay alone would only creep toward zero, so an axis below one unit per second is
    // stopped.
    if (std::fabs(velocity_.x) < 1.0f) velocity_.x = 0;
    if (std::fabs(velocity_.y) < 1.0f) velocity_.y = 0;
}

void ScrollRect::Read(const nlohmann::json& fields) {
    Behaviour::Read(fields);
    ReadField(fields, "viewport", viewportPath);
    ReadField(fields, "content", contentPath);
    ReadField(fields, "horizontal", horizontal);
    ReadField(fields, "vertical", vertical);
    ReadField(fields, "inertia", inertia);
    ReadField(fields, "decelerationRate", decelerationRate);
}

void ScrollRect::Write(nlohmann::json& fields) const {
    Behaviour::Write(fields);
    fields["viewport"] = viewportPath;
    fields["content"] = contentPath;
    fields["horizontal"] = horizontal;
    fields["vertical"] = vertical;
    fields["inertia"] = inertia;
    fields["decelerationRate"] = decelerationRate;
}

}  // namespace engine
