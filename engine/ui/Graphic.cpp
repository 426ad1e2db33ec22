#include "engine/ui/Graphic.h"

#include <nlohmann/json.hpp>

namespace engine {

bool Graphic::IsRaycastLocationValid(Vec2 p) const { return !clipped_ || clip_.Contains(p); }

Color Graphic::DrawColor() const {
    Color c = color * tint;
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
}

void Graphic::Write(nlohmann::json& fields) const {
    Component::Write(fields);
    fields["color"] = {color.r, color.g, color.b, color.a};
    fields["raycastTarget"] = raycastTarget;
}

}  // namespace engine
