/*
 * Turns a label's settings into one draw command, and carries those settings to and from JSON.
 * Emit works out the rectangle, colour and font size in pixels, asks FitPixels for a smaller size
 * when bestFit is set, and leaves placing the glyphs to whoever draws the command. FitPixels
 * measures trial sizes through TextMetrics and keeps its last answer in the mutable fit_, so
 * drawing an unchanged label does not search again.
 */
#include "engine/ui/Text.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/TextMetrics.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Text::Emit(DrawList& list, const CanvasPixels& px) const {
    const Color c = DrawColor();
    if (text.empty() || c.a <= 0.0f || fontSize <= 0) return;
    const UiRect& r = drawRect();
    if (r.width() <= 0 || r.height() <= 0) return;
    const RectTransform* rt = rectTransform();
    const float scale = rt ? rt->worldScale().y : 1.0f;
    DrawCmd& cmd = list.cmds.emplace_back();
    cmd.kind = DrawKind::Text;
    cmd.dst = px.ToPixels(r);
    cmd.color = c;
    cmd.text = text;
    // Canvas units become pixels through both scales: size 32 at world scale 1.5 and 0.5 pixels
    // per unit gives 24. The shadow, the outline and the minimum size take the same factor, so
    // they keep their proportion to the glyphs.
    cmd.fontPixels = static_cast<float>(fontSize) * scale * px.scale;
    if (bestFit) {
        const int fitted = FitPixels(static_cast<int>(std::lround(cmd.fontPixels)),
                                     static_cast<int>(std::lround(minFontSize * scale * px.scale)),
                                     {cmd.dst.w, cmd.dst.h});
        cmd.fontPixels = static_cast<float>(fitted);
    }
    cmd.anchor = alignment;
    cmd.wrap = wrap;
    cmd.bold = bold;
    if (shadowColor.a > 0) {
        cmd.shadow = shadowColor;
        cmd.shadowX = shadowOffset.x * scale * px.scale;
        // The offset counts y upwards and the draw command downwards, hence the sign: the default
        // -2 becomes +2, below the text.
        cmd.shadowY = -shadowOffset.y * scale * px.scale;
    }
    if (outlineColor.a > 0) {
        cmd.outline = outlineColor;
        cmd.outlineWidth = outlineWidth * scale * px.scale;
    }
    SetClip(cmd, px);
    SetTurn(cmd, px);
}

int Text::FitPixels(int pixels, int minPixels, Vec2 box) const {
    if (!bestFit || !TextMetrics::Available() || text.empty()) return pixels;
    const int w = static_cast<int>(box.x), h = static_cast<int>(box.y);
    // A minimum above the asked size is lowered to it: asked 10 with minimum 14 leaves an empty
    // range below, and the answer is 10.
    minPixels = std::max(1, std::min(minPixels, pixels));
    if (fit_.pixels == pixels && fit_.minPixels == minPixels && fit_.w == w && fit_.h == h &&
        fit_.bold == bold && fit_.wrap == wrap && fit_.text == text) {
        return fit_.result;
    }
    // A size fits when the text stays inside the box without cutting a word between lines. A
    // single line may lean into the box's margins by its font's leading: Thai lines are a
    // third taller than Latin ones at the same size, and should not come out smaller for it.
    auto fits = [&](int p) {
        const TextBox laid = TextMetrics::Layout(text, p, bold, wrap, box.x);
        // A box 30 high lets a single line measure up to 42.5 pixels (30 * 1.4 + 0.5), but two
        // lines only 30.5.
        const float room = laid.lines <= 1 ? box.y * kSingleLineLeeway : box.y;
        return !laid.cutWord && laid.size.x <= box.x + 0.5f && laid.size.y <= room + 0.5f;
    };
    int result = pixels;
    if (!fits(pixels)) {
        // The largest size that fits, by halving the range; the minimum when none does.
        int lo = minPixels, hi = pixels - 1;
        result = minPixels;
        // Halving relies on every size below a fitting one fitting too. From 32 with minimum 14,
        // where 24 is the largest that fits, it tries 22 (fits), 27 (no), 24 (fits), 25 (no) and
        // ends with 24.
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            if (fits(mid)) {
                result = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    }
    // Filled by position, so the order must follow the members of Fit; several neighbours are
    // ints, and a swap would still compile.
    fit_ = {text, pixels, minPixels, w, h, result, bold, wrap};
    return result;
}

void Text::Read(const nlohmann::json& fields) {
    Graphic::Read(fields);
    ReadField(fields, "text", text);
    ReadField(fields, "fontSize", fontSize);
    int a = static_cast<int>(alignment);
    ReadField(fields, "alignment", a);
    // A number outside 0 to 8 leaves the alignment as it was. Write stores the same number, so
    // renumbering TextAnchor would change the meaning of saved layouts.
    if (a >= 0 && a <= 8) alignment = static_cast<TextAnchor>(a);
    ReadField(fields, "wrap", wrap);
    ReadField(fields, "bold", bold);
    ReadField(fields, "bestFit", bestFit);
    ReadField(fields, "minFontSize", minFontSize);
    ReadField(fields, "shadowColor", shadowColor);
    ReadField(fields, "shadowOffset", shadowOffset);
    ReadField(fields, "outlineColor", outlineColor);
    ReadField(fields, "outlineWidth", outlineWidth);
}

void Text::Write(nlohmann::json& fields) const {
    Graphic::Write(fields);
    fields["text"] = text;
    fields["fontSize"] = fontSize;
    fields["alignment"] = static_cast<int>(alignment);
    fields["wrap"] = wrap;
    fields["bold"] = bold;
    fields["bestFit"] = bestFit;
    fields["minFontSize"] = minFontSize;
    fields["shadowColor"] = {shadowColor.r, shadowColor.g, shadowColor.b, shadowColor.a};
    fields["shadowOffset"] = {shadowOffset.x, shadowOffset.y};
    fields["outlineColor"] = {outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a};
    fields["outlineWidth"] = outlineWidth;
}

}  // namespace engine
