/*
 * Turns an image's layout box into draw commands and loads and saves its settings. Emit picks one
 * of three routes: a plain colour fill when there is no sprite, a single textured piece for simple
 * and filled images, or nine pieces for a sliced sprite with borders. Textured routes end in
 * EmitPiece, which converts canvas units to whole pixels and adds clip and turn. Canvas y grows
 * upwards while pixel and texture rows grow downwards, so vertical edges swap roles along the way.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The clamp keeps a filled part from growing past the box or taking source pixels beyond the
// sprite's rectangle.
void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

// Does nothing without a sprite, an owner or a RectTransform, and leaves stretched rectangles as
// they are.
void Image::SetNativeSize() {
    if (!sprite_ || !HasOwner()) return;
    if (auto* rt = gameObject().GetComponent<RectTransform>()) {
        const Vec2 extra = rt->anchorMax - rt->anchorMin;
        // Only a rectangle with both anchors together has its size in sizeDelta alone.
        if (extra.x == 0 && extra.y == 0) rt->sizeDelta = sprite_->size();
    }
}

void Image::EmitPiece(DrawList& list, const CanvasPixels& px, const UiRect& dst, PixelRect src,
                      const Color& c) const {
    // A border of zero gives slices without area; they are dropped here, so the caller need not
    // test for them.
    if (dst.width() <= 0 || dst.height() <= 0 || src.w <= 0 || src.h <= 0) return;
    DrawCmd& cmd = list.cmds.emplace_back();
    cmd.kind = DrawKind::Sprite;
    // Whole-pixel edges, each rounded from its own coordinate: neighbouring pieces of a sliced
    // sprite share an edge value, so they meet without seams whatever the float rounding.
    const float x0 = std::round(px.X(dst.xMin));
    const float x1 = std::round(px.X(dst.xMax));
    const float y0 = std::round(px.Y(dst.yMax));
    const float y1 = std::round(px.Y(dst.yMin));
    // Width is the difference of rounded edges: 10.4 and 20.6 become 10 and 21, so the piece is 11
    // wide.
    cmd.dst = {x0, y0, x1 - x0, y1 - y0};
    cmd.color = c;
    cmd.texture = sprite_->texture.get();
    cmd.src = src;
    SetClip(cmd, px);
    // The pivot comes from the whole box, not from this piece, so slices and partly filled images
    // turn as one.
    SetTurn(cmd, px);
}

void Image::Emit(DrawList& list, const CanvasPixels& px) const {
    const Color c = DrawColor();
    if (c.a <= 0.0f) return;
    UiRect r = drawRect();
    if (r.width() <= 0 || r.height() <= 0) return;
    if (!sprite_) {
        if (type == Type::Filled) {
            // A plain bar still fills by its amount.
            if (fillMethod == FillMethod::Horizontal) {
                const float w = r.width() * fillAmount_;
                if (fillOrigin == 0)
                    r.xMax = r.xMin + w;
                else
                    r.xMin = r.xMax - w;
            } else {
                const float h = r.height() * fillAmount_;
                if (fillOrigin == 0)
                    r.yMax = r.yMin + h;
                else
                    r.yMin = r.yMax - h;
            }
        }
        // The box was tested before filling; this second test catches a fill amount of 0.
        if (r.width() <= 0 || r.height() <= 0) return;
        DrawCmd& cmd = list.cmds.emplace_back();
        cmd.kind = DrawKind::Fill;
        cmd.dst = px.ToPixels(r);
        cmd.color = c;
        SetClip(cmd, px);
        SetTurn(cmd, px);
        return;
    }
    PixelRect src = sprite_->rect;
    if (type == Type::Filled) {
        if (fillAmount_ <= 0.0f) return;
        if (fillMethod == FillMethod::Horizontal) {
            // Box and source shrink by the same share, so the sprite is uncovered rather than
            // squeezed.
            const float w = r.width() * fillAmount_, sw = src.w * fillAmount_;
            if (fillOrigin == 0) {
                r.xMax = r.xMin + w;
            } else {
                r.xMin = r.xMax - w;
                // Filling from the right keeps the source's right end: with a width of 64 and an
                // amount of 0.25, x moves on by 48 and 16 columns remain.
                src.x += src.w - sw;
            }
            src.w = sw;
        } else {
            const float h = r.height() * fillAmount_, sh = src.h * fillAmount_;
            if (fillOrigin == 0) {
                r.yMax = r.yMin + h;
                src.y += src.h - sh;  // texture rows run downwards
            } else {
                r.yMin = r.yMax - h;
            }
            src.h = sh;
        }
        EmitPiece(list, px, r, src, c);
        return;
    }
    if (type != Type::Sliced || !sprite_->HasBorder()) {
        EmitPiece(list, px, r, src, c);
        return;
    }
    // Nine pieces: corners keep their size (in canvas units of the element's scale), edges
    // stretch along one axis, the middle along both. Borders shrink when the box is smaller.
    const RectTransform* rt = rectTransform();
    const Vec2 scale = rt ? rt->worldScale() : Vec2{1, 1};
    // Borders are stored as left, bottom, right, top. The world scale applies to the destination
    // only; the source cuts below use the unscaled values.
    float l = sprite_->border[0] * scale.x, b = sprite_->border[1] * scale.y;
    float rr = sprite_->border[2] * scale.x, t = sprite_->border[3] * scale.y;
    if (l + rr > r.width()) {
        // Both borders shrink in proportion: 30 and 10 in a box 20 wide become 15 and 5, leaving
        // no room for the middle.
        const float k = r.width() / (l + rr);
        l *= k;
        rr *= k;
    }
    if (b + t > r.height()) {
        const float k = r.height() / (b + t);
        b *= k;
        t *= k;
    }
    const float xs[4] = {r.xMin, r.xMin + l, r.xMax - rr, r.xMax};
    const float ys[4] = {r.yMax, r.yMax - t, r.yMin + b, r.yMin};  // top to bottom
    const float sl = sprite_->border[0], sb = sprite_->border[1];
    const float sr = sprite_->border[2], st = sprite_->border[3];
    const float sxs[4] = {src.x, src.x + sl, src.x + src.w - sr, src.x + src.w};
    // Runs top to bottom like ys, though its values increase while those of ys decrease, so one
    // row index picks matching strips in both.
    const float sys[4] = {src.y, src.y + st, src.y + src.h - sb, src.y + src.h};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const UiRect d{xs[col], ys[row + 1], xs[col + 1], ys[row]};
            const PixelRect s{sxs[col], sys[row], sxs[col + 1] - sxs[col], sys[row + 1] - sys[row]};
            EmitPiece(list, px, d, s, c);
        }
    }
}

void Image::Read(const nlohmann::json& fields) {
    Graphic::Read(fields);
    std::string ref;
    ReadField(fields, "sprite", ref);
    // A missing or empty reference keeps the current sprite, while a failed lookup clears it and
    // the image draws as a colour rectangle.
    if (!ref.empty()) {
        sprite_ = LoadSpriteRef(ref);
        if (!sprite_) Log::Warning("Image: no sprite " + ref);
    }
    int v = static_cast<int>(type);
    ReadField(fields, "imageType", v);
    // Numbers outside the enum are ignored and the current value stays.
    if (v >= 0 && v <= 2) type = static_cast<Type>(v);
    v = static_cast<int>(fillMethod);
    ReadField(fields, "fillMethod", v);
    if (v >= 0 && v <= 1) fillMethod = static_cast<FillMethod>(v);
    ReadField(fields, "fillOrigin", fillOrigin);
    float amount = fillAmount_;
    ReadField(fields, "fillAmount", amount);
    SetFillAmount(amount);
}

void Image::Write(nlohmann::json& fields) const {
    Graphic::Write(fields);
    if (sprite_) fields["sprite"] = sprite_->name;
    fields["imageType"] = static_cast<int>(type);
    fields["fillMethod"] = static_cast<int>(fillMethod);
    fields["fillOrigin"] = fillOrigin;
    fields["fillAmount"] = fillAmount_;
}

}  // namespace engine
