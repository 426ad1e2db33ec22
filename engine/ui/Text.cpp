#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Text::Emit(DrawList& list, const CanvasPixels& px) const {
    const Color c = DrawColor();
    if (text.empty() || c.a <= 0.0f || fontSize <= 0) return;
    const UiRect& r = worldRect();
    if (r.width() <= 0 || r.height() <= 0) return;
    const RectTransform* rt = gameObject().GetComponent<RectTransform>();
    const float scale = rt ? rt->worldScale().y : 1.0f;
    DrawCmd& cmd = list.cmds.emplace_back();
    cmd.kind = DrawKind::Text;
    cmd.dst = px.ToPixels(r);
    cmd.color = c;
    cmd.text = text;
    cmd.fontPixels = static_cast<float>(fontSize) * scale * px.scale;
    cmd.anchor = alignment;
    cmd.wrap = wrap;
    cmd.bold = bold;
    SetClip(cmd, px);
}

void Text::Read(const nlohmann::json& fields) {
    Graphic::Read(fields);
    ReadField(fields, "text", text);
    ReadField(fields, "fontSize", fontSize);
    int a = static_cast<int>(alignment);
    ReadField(fields, "alignment", a);
    if (a >= 0 && a <= 8) alignment = static_cast<TextAnchor>(a);
    ReadField(fields, "wrap", wrap);
    ReadField(fields, "bold", bold);
}

void Text::Write(nlohmann::json& fields) const {
    Graphic::Write(fields);
    fields["text"] = text;
    fields["fontSize"] = fontSize;
    fields["alignment"] = static_cast<int>(alignment);
    fields["wrap"] = wrap;
    fields["bold"] = bold;
}

}  // namespace engine
