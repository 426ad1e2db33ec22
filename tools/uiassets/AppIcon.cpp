/*
 * Draws the program's icon from a list of coloured layers and writes it as PNG files and one SVG.
 * IconLayers builds the list, bottom layer first; WritePng turns it into pixels by measuring
 * distances to the shapes, while WriteSvg turns the same shapes into elements through SvgShape.
 * The two routes have to agree, so a change to the cat's frame, the gradient or a shape kind has
 * to be made in both. WriteAppIcons builds the list once, passes it to both and stops at the first
 * failed write.
 */
#include "tools/uiassets/AppIcon.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "tools/uiassets/AtlasPainter.h"

namespace tools {
namespace {

using engine::Color;
using Points = std::vector<std::pair<float, float>>;

// The art is laid out on a 96 x 96 grid, as plain shapes, so that the same drawing gives both
// the pixels (by distance, one pixel soft at every size) and the SVG elements.
struct Shape {
    // A new kind needs a case in both Distance and SvgShape; without one the first puts it far
    // outside and the second returns empty text.
    enum Kind { Box, Disc, Poly, Stroke } kind;
    float a = 0, b = 0, c = 0, d = 0, r = 0;  // box: centre, half sizes, corner; disc: centre, r;
                                              // stroke: from (a, b) to (c, d), half width r
    Points points;                            // poly
};

struct Layer {
    uint32_t rgb;
    uint32_t rgbBottom;  // a vertical gradient over the grid when it differs from rgb
    bool inCat;          // drawn in the cat's frame: 0.8 times its size, its head up the tile
    std::vector<Shape> shapes;
};

Shape RoundBox(float cx, float cy, float hw, float hh, float r) {
    return {Shape::Box, cx, cy, hw, hh, r, {}};
}
Shape Round(float cx, float cy, float r) { return {Shape::Disc, cx, cy, 0, 0, r, {}}; }
Shape Line(float x0, float y0, float x1, float y1, float halfWidth) {
    return {Shape::Stroke, x0, y0, x1, y1, halfWidth, {}};
}
Shape Triangle(Points points) { return {Shape::Poly, 0, 0, 0, 0, 0, std::move(points)}; }

std::vector<Layer> IconLayers() {
    const uint32_t fur = 0xF7A440, ear = 0xE08A2C, dark = 0x3A2A22;
    std::vector<Layer> layers;
    // The tile spans 2 to 94 on the grid, so a margin of 2 units stays transparent around it.
    layers.push_back({0x7FD3FF, 0x3990C0, false, {RoundBox(48, 48, 46, 46, 20)}});
    Layer sleepers{0x8A5A3A, 0x8A5A3A, false, {}};
    // Centres run from 18 to 78, within the rail's span of 10 to 86, and the rail is added
    // afterwards so that it lies on top.
    for (int i = 0; i < 6; ++i) sleepers.shapes.push_back(RoundBox(18 + i * 12.0f, 84, 3.5f, 4, 1));
    layers.push_back(sleepers);
    layers.push_back({0xD5DAE3, 0xD5DAE3, false, {RoundBox(48, 82, 38, 1.8f, 1.8f)}});
    layers.push_back(
        {ear,
         ear,
         true,
         {Triangle({{14, 44}, {22, 8}, {44, 30}}), Triangle({{82, 44}, {74, 8}, {52, 30}})}});
    // On the tile the face's lower edge, 56 + 32 = 88, lands at (88 - 48) * 0.8 + 42 = 74, clear
    // of the rail's top at 80.2.
    layers.push_back({fur, fur, true, {RoundBox(48, 56, 38, 32, 30)}});
    layers.push_back({dark, dark, true, {Round(34, 52, 6), Round(62, 52, 6)}});
    layers.push_back({0xFFFFFF, 0xFFFFFF, true, {Round(36, 50, 2), Round(64, 50, 2)}});
    layers.push_back({0xF06A8A, 0xF06A8A, true, {Triangle({{43, 62}, {53, 62}, {48, 68}})}});
    layers.push_back({dark, dark, true, {Line(48, 68, 42, 74, 1.4f), Line(48, 68, 54, 74, 1.4f)}});
    return layers;
}

Color Rgb(uint32_t rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1};
}

float Distance(const Shape& s, float x, float y) {
    switch (s.kind) {
        case Shape::Box:
            return RoundedBox(x, y, s.a, s.b, s.c, s.d, s.r);
        case Shape::Disc:
            return Circle(x, y, s.a, s.b, s.r);
        case Shape::Poly:
            return Polygon(x, y, s.points);
        case Shape::Stroke: {
            // t is the place of the nearest point along the line, held to 0..1 so that a point
            // past an end measures to that end; this gives the round caps the SVG asks for. A line
            // of no length divides 0 by 0, but fmin and fmax pass over the NaN and t becomes 1.
            const float ex = s.c - s.a, ey = s.d - s.b, wx = x - s.a, wy = y - s.b;
            const float t =
                std::fmax(0.0f, std::fmin(1.0f, (wx * ex + wy * ey) / (ex * ex + ey * ey)));
            return std::hypot(wx - ex * t, wy - ey * t) - s.r;
        }
    }
    return 1e9f;
}

// The height is the tile's, not the cat frame's. At y = 48, t is 0.5, so the tile's red is halfway
// from 0x7F to 0x39, which is 92 of 255.
Color LayerColour(const Layer& layer, float y) {
    const Color top = Rgb(layer.rgb), bottom = Rgb(layer.rgbBottom);
    const float t = std::fmin(1.0f, std::fmax(0.0f, y / 96));
    return {top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
            top.b + (bottom.b - top.b) * t, 1};
}

bool WritePng(const std::vector<Layer>& layers, int size, const std::string& path) {
    // Grid units per pixel: 1.5 at size 64, 6 at size 16.
    const float unit = 96.0f / static_cast<float>(size);
    engine::RgbaImage image;
    image.width = image.height = size;
    image.pixels.assign(static_cast<size_t>(size) * size * 4, 0);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            const float x = (px + 0.5f) * unit, y = (py + 0.5f) * unit;
            Color c{0, 0, 0, 0};
            for (const Layer& layer : layers) {
                // The cat's frame: its shapes are drawn 0.8 times their size about (48, 42).
                const float lx = layer.inCat ? (x - 48) / 0.8f + 48 : x;
                const float ly = layer.inCat ? (y - 42) / 0.8f + 48 : y;
                float d = 1e9f;
                // The smallest distance joins the layer's shapes into one outline, so an overlap
                // is not blended twice.
                for (const Shape& s : layer.shapes) d = std::fmin(d, Distance(s, lx, ly));
                // Distances measured in the cat's frame are 1 / 0.8 too long for the tile; left
                // so, the cat's edges would come out harder than the tile's.
                if (layer.inCat) d *= 0.8f;
                Color colour = LayerColour(layer, y);
                // Dividing by unit turns grid units into pixels, which is what Coverage expects.
                colour.a *= Coverage(d / unit);
                c = Over(c, colour);
            }
            // Four bytes a pixel, row by row: at size 64, pixel (3, 2) starts at (2 * 64 + 3) * 4
            // = 524.
            uint8_t* p = &image.pixels[(static_cast<size_t>(py) * size + px) * 4];
            p[0] = engine::ColorByte(c.r);
            p[1] = engine::ColorByte(c.g);
            p[2] = engine::ColorByte(c.b);
            p[3] = engine::ColorByte(c.a);
        }
    }
    return engine::SavePng(path, image);
}

std::string Hex(uint32_t rgb) {
    // Room for '#', six digits and the closing zero; the mask below keeps the number to six
    // digits.
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(rgb & 0xFFFFFF));
    return text;
}

std::string Number(float v) {
    char text[32];
    // %g drops trailing zeros, so 84 prints as "84" and 3.5 as "3.5".
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

// Turns centres and half sizes into what SVG wants: the first sleeper, centre (18, 84) with halves
// 3.5 and 4, becomes x 14.5, y 80, width 7, height 8.
std::string SvgShape(const Shape& s, const std::string& fill) {
    const auto n = Number;
    switch (s.kind) {
        case Shape::Box:
            return "<rect x=\"" + n(s.a - s.c) + "\" y=\"" + n(s.b - s.d) + "\" width=\"" +
                   n(2 * s.c) + "\" height=\"" + n(2 * s.d) + "\" rx=\"" + n(s.r) + "\" fill=\"" +
                   fill + "\"/>";
        case Shape::Disc:
            return "<circle cx=\"" + n(s.a) + "\" cy=\"" + n(s.b) + "\" r=\"" + n(s.r) +
                   "\" fill=\"" + fill + "\"/>";
        case Shape::Poly: {
            std::string points;
            for (const auto& [x, y] : s.points)
                points += (points.empty() ? "" : " ") + n(x) + "," + n(y);
            return "<polygon points=\"" + points + "\" fill=\"" + fill + "\"/>";
        }
        case Shape::Stroke:
            return "<line x1=\"" + n(s.a) + "\" y1=\"" + n(s.b) + "\" x2=\"" + n(s.c) + "\" y2=\"" +
                   n(s.d) + "\" stroke=\"" + fill + "\" stroke-width=\"" + n(2 * s.r) +
                   "\" stroke-linecap=\"round\"/>";
    }
    return {};
}

bool WriteSvg(const std::vector<Layer>& layers, const std::string& path) {
    // If the file cannot be opened the stream is already failed, the writes do nothing and the
    // test at the end returns false.
    std::ofstream out(path, std::ios::binary);
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"96\" height=\"96\" "
           "viewBox=\"0 0 96 96\">\n";
    for (size_t i = 0; i < layers.size(); ++i) {
        const Layer& layer = layers[i];
        std::string fill = Hex(layer.rgb);
        if (layer.rgbBottom != layer.rgb) {
            // The layer's index keeps gradient ids distinct within the document; the gradient runs
            // from 0 to 96 as in LayerColour.
            const std::string id = "g" + std::to_string(i);
            out << "  <defs><linearGradient id=\"" << id
                << "\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"96\">"
                << "<stop offset=\"0\" stop-color=\"" << Hex(layer.rgb) << "\"/><stop offset=\"1\" "
                << "stop-color=\"" << Hex(layer.rgbBottom) << "\"/></linearGradient></defs>\n";
            fill = "url(#" + id + ")";
        }
        // The transforms apply from right to left, the reverse of the mapping in WritePng: an ear
        // tip at (22, 8) lands at (27.2, 10).
        out << (layer.inCat ? "  <g transform=\"translate(48 42) scale(0.8) translate(-48 -48)\">\n"
                            : "  <g>\n");
        for (const Shape& s : layer.shapes) out << "    " << SvgShape(s, fill) << "\n";
        out << "  </g>\n";
    }
    out << "</svg>\n";
    return static_cast<bool>(out);
}

}  // namespace

bool WriteAppIcons(const std::string& assetsFolder, const std::string& packagingFolder) {
    namespace fs = std::filesystem;
    const fs::path window = fs::path(assetsFolder) / "icons";
    const fs::path desktop = fs::path(packagingFolder) / "icons";
    // With an error_code a failed create does not throw; the result of this function comes from
    // the writes below.
    std::error_code ec;
    fs::create_directories(window, ec);
    fs::create_directories(desktop, ec);
    const std::vector<Layer> layers = IconLayers();
    if (!WritePng(layers, 64, (window / "catline_64.png").string())) return false;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const std::string name = "catline_" + std::to_string(size) + ".png";
        if (!WritePng(layers, size, (desktop / name).string())) return false;
    }
    return WriteSvg(layers, (desktop / "catline.svg").string());
}

}  // namespace tools
