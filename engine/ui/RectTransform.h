// RectTransform: the rectangle of an interface object inside its parent's rectangle (anchors,
// pivot, anchored position, size delta). The object's Transform adds its local position, scales
// the rectangle about the pivot and turns it about the pivot by its rotation about z (children
// turn with it), so window animations move, scale and spin it.
// Depends on core and ui/UiRect.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

namespace engine {

// Where one interface rectangle sits. Units are canvas units (the reference size of the
// canvas scaler), y up.
class RectTransform : public Component {
    ENGINE_COMPONENT(RectTransform)
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100.0f, 100.0f};

    // Fills the parent: anchors (0,0)-(1,1), zero offsets.
    void SetStretch();
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    // Moves the corners relative to the anchors (keeps the anchors and the pivot).
    void SetOffsets(Vec2 min, Vec2 max);

    // Results of the last layout pass of the canvas.
    // The rectangle in this object's own frame (pivot at the origin, unscaled).
    const UiRect& rect() const { return rect_; }
    // The rectangle in canvas units.
    const UiRect& worldRect() const { return world_; }
    // Canvas units per own unit (product of the scales above and of this object).
    Vec2 worldScale() const { return {frame_.sx, frame_.sy}; }
    // Turn in degrees, counter-clockwise (the sum of this object's and its parents' turns).
    float worldAngle() const { return frame_.angle; }
    // The pivot in canvas units.
    Vec2 worldPivot() const { return {frame_.ox, frame_.oy}; }
    // A point of this object's own frame in canvas units, and back.
    Vec2 LocalToCanvas(Vec2 local) const { return frame_.Map(local); }
    Vec2 CanvasToLocal(Vec2 canvas) const { return frame_.Unmap(canvas); }
    // Canvas units per parent unit.
    Vec2 parentScale() const { return parentScale_; }
    // anchoredPosition when the last layout ran (moves since then shift worldRect linearly).
    Vec2 anchoredAtLayout() const { return anchoredAtLayout_; }

    void Read(const nlohmann::json& fields) override;
    void Write(nlohmann::json& fields) const override;

    // A parent's frame: own coordinates to canvas units (scaled, then turned about the
    // origin). With a turn, non-uniform scales above are applied as if uniform per axis.
    struct Frame {
        float ox = 0, oy = 0, sx = 1, sy = 1;
        float angle = 0;           // degrees
        float cosA = 1, sinA = 0;  // of angle
        Vec2 Map(Vec2 p) const {
            const float x = p.x * sx, y = p.y * sy;
            return {ox + x * cosA - y * sinA, oy + x * sinA + y * cosA};
        }
        Vec2 Unmap(Vec2 q) const {
            const float dx = q.x - ox, dy = q.y - oy;
            const float x = dx * cosA + dy * sinA, y = -dx * sinA + dy * cosA;
            return {sx != 0 ? x / sx : 0, sy != 0 ? y / sy : 0};
        }
        bool turned() const { return sinA != 0 || cosA != 1; }
    };
    const Frame& frame() const { return frame_; }
    // The turn of a Transform about z in degrees.
    static float AngleOf(const Transform& transform);
    // Places a rectangle (this one, or the default of an object without one) inside the parent.
    static void Place(const RectTransform* rt, const Transform& transform, const Frame& parent,
                      const UiRect& parentRect, Frame& frame, UiRect& rect, UiRect& world);
    void StoreLayout(const Frame& parent, const Frame& frame, const UiRect& rect,
                     const UiRect& world);

private:
    UiRect rect_;
    UiRect world_;
    Frame frame_;
    Vec2 parentScale_{1, 1};
    Vec2 anchoredAtLayout_{};
};

}  // namespace engine
