/*
 * Holds what drawn elements share: the hit test against clip and turned box, the final colour, and
 * passing clip and turn on to draw commands in pixels. It relies on the values the canvas's layout
 * pass stored in the graphic.
 */
#include "engine/ui/Graphic.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {

bool Graphic::IsRaycastLocationValid(Vec2 p) const {
    // The clip is upright in canvas units, so it is tested before the point is turned.
    if (clipped_ && !clip_.Contains(p)) return false;
    if (angle_ == 0) return true;
    // Into the upright box: turn the point back about the centre.
    const float cx = (draw_.xMin + draw_.xMax) * 0.5f, cy = (draw_.yMin + draw_.yMax) * 0.5f;
    const float rad = -angle_ * 0.017453292f, c = std::cos(rad), s = std::sin(rad);
    const float dx = p.x - cx, dy = p.y - cy;
    // For a 100 x 20 box turned 90 degrees, a point 40 above the centre becomes 40 to its right,
    // which is inside.
    return draw_.Contains({cx + dx * c - dy * s, cy + dx * s + dy * c});
}

void Graphic::SetTurn(DrawCmd& cmd, const CanvasPixels& px) const {
    if (angle_ == 0) return;
    // Screen rows run downwards, so a counter-clockwise turn is a negative screen angle.
    cmd.angle = -angle_;
    cmd.pivotX = px.X((draw_.xMin + draw_.xMax) * 0.5f);
    cmd.pivotY = px.Y((draw_.yMin + draw_.yMax) * 0.5f);
}

Color Graphic::DrawColor() const {
    Color c = color * tint;
    // Group opacity goes into the copy only, so the authored colour is saved unchanged.
    c.a *= alpha_;
    return c;
}

void Graphic::SetClip(DrawCmd& cmd, const CanvasPixels& px) const {
    cmd.clipped = clipped_;
    if (clipped_) cmd.clip = px.ToPixels(clip_);
}

void Graphic::Read(const nlohmann::json& fields) {
    Component::Read(fields);
    ReadField(fields, "color", color);
    ReadField(fields, "raycastTarget", raycastTarget);
    ReadField(fields, "yieldsToControls", yieldsToControls);
}

void Graphic::Write(nlohmann::json& fields) const {
    Component::Write(fields);
    fields["color"] = {color.r, color.g, color.b, color.a};
    fields["raycastTarget"] = raycastTarget;
    if (yieldsToControls) fields["yieldsToControls"] = true;
}

}  // namespace engine
