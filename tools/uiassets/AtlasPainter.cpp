/*
 * Supplies the distance functions and blending that the icon painters share, and packs finished
 * sprites into one square texture. Write paints each sprite straight into its place in the image
 * and records the same rectangle in a JSON file beside it. Shapes give a signed distance in
 * pixels, Coverage turns it into an alpha factor, and Over stacks the layers.
 */
#include "tools/uiassets/AtlasPainter.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>

namespace tools {

// Measures to a box shrunk by r, then takes r off again, which rounds the corners; r must not
// exceed hw or hh. With hw = 10 and r = 2, a point 12 right of the centre gives qx = 4 and a
// distance of 2.
float RoundedBox(float x, float y, float cx, float cy, float hw, float hh, float r) {
    const float qx = std::fabs(x - cx) - (hw - r), qy = std::fabs(y - cy) - (hh - r);
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

float Circle(float x, float y, float cx, float cy, float r) {
    return std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) - r;
}

// Neighbouring points must differ, because the squared edge length is a divisor. The last point
// joins the first by itself.
float Polygon(float x, float y, const std::vector<std::pair<float, float>>& p) {
    float d = 1e9f;
    bool inside = false;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        const float ex = p[j].first - p[i].first, ey = p[j].second - p[i].second;
        const float wx = x - p[i].first, wy = y - p[i].second;
        const float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
        const float dx = wx - ex * t, dy = wy - ey * t;
        d = std::min(d, std::sqrt(dx * dx + dy * dy));
        // Flips for each edge crossed to the right of the point. Comparing both ends with `>`
        // counts a shared corner once and keeps level edges out of the division.
        if (((p[i].second > y) != (p[j].second > y)) &&
            x < (p[j].first - p[i].first) * (y - p[i].second) / (p[j].second - p[i].second) +
                    p[i].first) {
            inside = !inside;
        }
    }
    return inside ? -d : d;
}

// A distance of -0.5 or less gives 1, 0 gives 0.5, and 0.5 or more gives 0.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

engine::Color Over(engine::Color dst, engine::Color src) {
    const float a = src.a + dst.a * (1 - src.a);
    // Avoids dividing by zero where both colours are fully transparent.
    if (a <= 0) return {0, 0, 0, 0};
    auto mix = [&](float s, float d) { return (s * src.a + d * dst.a * (1 - src.a)) / a; };
    return {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), a};
}

bool AtlasPainter::Write(const std::string& folder, const std::string& name, int size) {
    engine::RgbaImage image;
    image.width = image.height = size;
    image.pixels.assign(static_cast<size_t>(size) * size * 4, 0);
    // Tallest first on shelves, two pixels apart so that filtering does not bleed.
    std::vector<SpriteArt*> order;
    for (auto& s : sprites_) order.push_back(&s);
    // Stable, so sprites of equal height keep the order in which they were added.
    std::stable_sort(order.begin(), order.end(),
                     [](const SpriteArt* a, const SpriteArt* b) { return a->height > b->height; });
    std::ofstream json(folder + "/" + name + ".json");
    json << "{\n  \"texture\": \"" << name << ".png\",\n  \"size\": [" << size << ", " << size
         << "],\n  \"sprites\": {\n";
    int x = 2, y = 2, shelf = 0;
    bool first = true;
    for (SpriteArt* s : order) {
        if (x + s->width + 2 > size) {
            x = 2;
            y += shelf + 2;
            shelf = 0;
        }
        if (y + s->height + 2 > size) {
            std::cerr << "atlas too small for " << s->name << "\n";
            return false;
        }
        for (int py = 0; py < s->height; ++py) {
            for (int px = 0; px < s->width; ++px) {
                engine::Color c{0, 0, 0, 0};
                for (const Shader& layer : s->layers) c = Over(c, layer(px + 0.5f, py + 0.5f));
                uint8_t* p = &image.pixels[(static_cast<size_t>(y + py) * size + x + px) * 4];
                p[0] = engine::ColorByte(c.r);
                p[1] = engine::ColorByte(c.g);
                p[2] = engine::ColorByte(c.b);
                p[3] = engine::ColorByte(c.a);
            }
        }
        json << (first ? "" : ",\n") << "    \"" << s->name << "\": {\"rect\": [" << x << ", " << y
             << ", " << s->width << ", " << s->height << "], \"border\": [" << s->border[0] << ", "
             << s->border[1] << ", " << s->border[2] << ", " << s->border[3] << "]}";
        first = false;
        x += s->width + 2;
        shelf = std::max(shelf, s->height);
    }
    json << "\n  }\n}\n";
    // Closed before the check, so that an error in the last flush is seen too.
    json.close();
    if (json.fail() || !engine::SavePng(folder + "/" + name + ".png", image)) {
        std::cerr << "cannot write the atlas " << name << " into " << folder << "\n";
        return false;
    }
    return true;
}

}  // namespace tools
