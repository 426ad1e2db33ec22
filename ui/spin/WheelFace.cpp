/*
 * Draws the wheel's face as raw triangles. Emit lays out sectors and seams by angle around the
 * rect's centre, passes each point through LocalToCanvas, and appends the vertices to the shared
 * list, followed by one draw command that covers them. The segment count is read and written with
 * the base class's fields, and SpinWindow overwrites it when it lays out the prizes.
 */
#include "ui/spin/WheelFace.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/render/DrawList.h"
#include "engine/resources/Fields.h"
#include "engine/ui/RectTransform.h"

namespace catline {
namespace {

// Orange, cream, sky blue, cream around the wheel; the seams a warm grey.
constexpr engine::Color kSectors[] = {{0.965f, 0.647f, 0.231f, 1.0f},
                                      {1.0f, 0.953f, 0.863f, 1.0f},
                                      {0.345f, 0.765f, 1.0f, 1.0f},
                                      {1.0f, 0.953f, 0.863f, 1.0f}};
constexpr engine::Color kSeam{0.78f, 0.70f, 0.62f, 1.0f};
constexpr float kPi = 3.14159265f;

engine::DrawVertex Vertex(engine::Vec2 pixel, engine::Color c) {
    return {pixel.x,
            pixel.y,
            engine::ColorByte(c.r),
            engine::ColorByte(c.g),
            engine::ColorByte(c.b),
            engine::ColorByte(c.a)};
}

}  // namespace

void WheelFace::Emit(engine::DrawList& list, const engine::CanvasPixels& px) const {
    const engine::RectTransform* rt = rectTransform();
    const engine::Color tintColor = DrawColor();
    if (!rt || tintColor.a <= 0.0f) return;
    const engine::UiRect& r = rt->rect();
    const float radius = std::min(r.width(), r.height()) * 0.5f;
    if (radius <= 0.0f) return;
    const engine::Vec2 centre{(r.xMin + r.xMax) * 0.5f, (r.yMin + r.yMax) * 0.5f};
    const auto toPixel = [&](float angle, float distance) {
        // Sector 0 is centred on the top; the others follow clockwise, as the prizes do.
        const engine::Vec2 local{centre.x + std::sin(angle) * distance,
                                 centre.y + std::cos(angle) * distance};
        const engine::Vec2 canvas = rt->LocalToCanvas(local);
        return engine::Vec2{px.X(canvas.x), px.Y(canvas.y)};
    };
    // At least one sector, which also keeps the division below from dividing by zero.
    const int n = std::max(1, segments);
    const float span = 2.0f * kPi / static_cast<float>(n);
    const engine::Vec2 hub = toPixel(0.0f, 0.0f);
    // The list may already hold other graphics' vertices, so the command must start here and count
    // only what is added after.
    const uint32_t first = static_cast<uint32_t>(list.vertices.size());
    const auto add = [&](engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Color colour) {
        list.vertices.push_back(Vertex(a, colour));
        list.vertices.push_back(Vertex(b, colour));
        list.vertices.push_back(Vertex(c, colour));
    };
    // A seam is a thin sector of its own, a little under a degree wide at the rim.
    const float seam = std::min(span * 0.25f, 1.6f / std::max(1.0f, radius));
    for (int i = 0; i < n; ++i) {
        engine::Color colour = kSectors[i % 4] * tintColor;
        colour.a = tintColor.a;
        // Half a span back puts the middle of sector 0 at the top: with 8 sectors it runs from
        // -22.5 to 22.5 degrees.
        const float from = static_cast<float>(i) * span - span * 0.5f;
        for (int k = 0; k < kArcSteps; ++k) {
            const float a0 = from + seam + (span - 2.0f * seam) * k / kArcSteps;
            const float a1 = from + seam + (span - 2.0f * seam) * (k + 1) / kArcSteps;
            add(hub, toPixel(a0, radius), toPixel(a1, radius), colour);
        }
        engine::Color seamColour = kSeam * tintColor;
        seamColour.a = tintColor.a;
        // Fills exactly the gap that the two neighbouring sectors leave. Nothing overlaps, so no
        // strip is blended twice while the window fades. At radius 200 the seam reaches 0.008
        // radians to each side, about 3.2 units across at the rim.
        add(hub, toPixel(from - seam, radius), toPixel(from + seam, radius), seamColour);
    }
    engine::DrawCmd& cmd = list.cmds.emplace_back();
    cmd.kind = engine::DrawKind::Triangles;
    cmd.first = first;
    // Each sector adds kArcSteps triangles and one seam: 8 sectors give 8 * 7 = 56 triangles, or
    // 168 vertices.
    cmd.count = static_cast<uint32_t>(list.vertices.size()) - first;
    // Opaque sectors overwrite; while the window fades in they blend.
    cmd.blend = tintColor.a < 1.0f;
    SetClip(cmd, px);
}

void WheelFace::Read(const nlohmann::json& fields) {
    Graphic::Read(fields);
    engine::ReadField(fields, "segments", segments);
}

void WheelFace::Write(nlohmann::json& fields) const {
    Graphic::Write(fields);
    fields["segments"] = segments;
}

}  // namespace catline
