// ScrollRect: a scroll view. Dragging moves its content inside the viewport; on release the
// content keeps moving and slows down (inertia), and it never leaves the viewport's bounds.
// Depends on core, time, ui/RectTransform and ui/PointerHandler.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class ScrollRect : public Behaviour, public PointerHandler {
    ENGINE_COMPONENT(ScrollRect)
public:
    // Child paths from this object (looked up on use, so clones find their own).
    std::string viewportPath = "Viewport";
    std::string contentPath = "Viewport/Content";
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    // Share of the speed kept after one second of free movement.
    float decelerationRate = 0.135f;

    RectTransform* content() const;
    RectTransform* viewport() const;
    // Canvas units per second.
    Vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }
    // Moves the content by this many canvas units (kept inside the bounds); what it moved.
    Vec2 MoveContent(Vec2 delta);
    // How far the content is scrolled from its start (top or left), in canvas units.
    Vec2 ScrollOffset() const;
    // Where the view stands in the content, 0 to 1 on each axis: x 0 at the left edge, y 1 at
    // the top (0 at the bottom). An axis whose content fits the viewport reads 0 for x, 1 for y.
    Vec2 normalizedPosition() const;
    // Scrolls there (clamped to 0..1) at once and stops any glide.
    void SetNormalizedPosition(Vec2 position);
    void ScrollToTop() { SetNormalizedPosition({normalizedPosition().x, 1}); }

    bool HandlesDrag() const override { return true; }
    bool HandlesScroll() const override { return true; }
    // Canvas units the content moves for one step of the mouse wheel.
    static constexpr float kWheelStep = 120.0f;
    void OnScroll(const PointerEventData& event, float steps) override;
    void OnBeginDrag(const PointerEventData&) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData&) override;
    void LateUpdate() override;

    void Read(const nlohmann::json& fields) override;
    void Write(nlohmann::json& fields) const override;

private:
    // How far the content can scroll on each axis, in canvas units.
    Vec2 Range() const;
    // Correction that puts the content back inside the bounds after moving it by `delta`.
    Vec2 Overshoot(Vec2 delta) const;

    Vec2 velocity_{};
    bool dragging_ = false;
    double lastDragTime_ = 0;
};

}  // namespace engine
