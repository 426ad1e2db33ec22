/*
 * Paints one picture at three sizes and saves each as a PNG. IconLayers describes the picture as a
 * stack of layers on a fixed grid, each with a colour and a distance function. WriteAppIcons
 * samples that stack once per pixel, turns the distance into edge coverage and blends the layers
 * from first to last, so their order in the list decides what hides what.
 */
#include "tools/uiassets/AppIcon.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

#include "tools/uiassets/AtlasPainter.h"

namespace tools {
namespace {

using engine::Color;
using Points = std::vector<std::pair<float, float>>;

Color Rgb(uint32_t rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1};
}

// Only alpha is scaled, because Over expects colours that are not multiplied by their alpha.
Color Fade(Color c, float coverage) { return {c.r, c.g, c.b, c.a * coverage}; }

// The art is laid out on a 96 x 96 grid; `unit` is the grid's size of one pixel, so that the
// edges stay one pixel soft at every size. Each layer gives a distance (negative inside).
struct Layer {
    std::function<Color(float x, float y)> colour;
    std::function<float(float x, float y)> distance;
};

std::vector<Layer> IconLayers() {
    const Color fur = Rgb(0xF7A440), ear = Rgb(0xE08A2C), dark = Rgb(0x3A2A22);
    // The cat of the loading screen, drawn 0.8 times its size with its head up the tile.
    const auto cat = [](float x, float y) {
        // Maps a point of the tile back to the cat's own coordinates, so dividing by 0.8 makes the
        // drawing smaller. Tile point (48, 42) becomes (48, 48); the face, centred at y 56 in the
        // cat's coordinates, therefore lands at 48.4 on the tile.
        return std::pair{(x - 48) / 0.8f + 48, (y - 42) / 0.8f + 48};
    };
    const auto inCat = [cat](std::function<float(float, float)> shape) {
        return [cat, shape](float x, float y) {
            const auto [cx, cy] = cat(x, y);
            // The shape measures in the cat's larger coordinates. Multiplying by 0.8 brings the
            // distance back to grid units; without it the cat's edges would come out sharper than
            // those of the tile.
            return shape(cx, cy) * 0.8f;
        };
    };
    const Points earL = {{14, 44}, {22, 8}, {44, 30}}, earR = {{82, 44}, {74, 8}, {52, 30}};
    const Points nose = {{43, 62}, {53, 62}, {48, 68}};
    std::vector<Layer> layers;
    // The tile: a sky gradient in a rounded square.
    layers.push_back({[](float, float y) {
                          // Clamped to 0..1, so that t runs from the top colour to the bottom one:
                          // y = 48 gives 0.5, an even mix.
                          const float t = std::fmin(1.0f, std::fmax(0.0f, y / 96));
                          const Color top = Rgb(0x7FD3FF), bottom = Rgb(0x3990C0);
                          return Color{top.r + (bottom.r - top.r) * t,
                                       top.g + (bottom.g - top.g) * t,
                                       top.b + (bottom.b - top.b) * t, 1};
                      },
                      [](float x, float y) { return RoundedBox(x, y, 48, 48, 46, 46, 20); }});
    // Rail: sleepers, then the rail on them.
    layers.push_back({[](float, float) { return Rgb(0x8A5A3A); },
                      [](float x, float y) {
                          float d = 1e9f;
                          for (int i = 0; i < 6; ++i) {
                              // Six boxes centred at x 18, 30 and so on to 78, each 7 wide, which
                              // leaves gaps of 5 between them.
                              d = std::fmin(d, RoundedBox(x, y, 18 + i * 12.0f, 84, 3.5f, 4, 1));
                          }
                          return d;
                      }});
    layers.push_back({[](float, float) { return Rgb(0xD5DAE3); },
                      [](float x, float y) { return RoundedBox(x, y, 48, 82, 38, 1.8f, 1.8f); }});
    // The cat: ears, face, eyes with a glint, nose, mouth.
    layers.push_back({[ear](float, float) { return ear; }, inCat([earL, earR](float x, float y) {
                          return std::fmin(Polygon(x, y, earL), Polygon(x, y, earR));
                      })});
    layers.push_back({[fur](float, float) { return fur; }, inCat([](float x, float y) {
                          return RoundedBox(x, y, 48, 56, 38, 32, 30);
                      })});
    layers.push_back({[dark](float, float) { return dark; }, inCat([](float x, float y) {
                          return std::fmin(Circle(x, y, 34, 52, 6), Circle(x, y, 62, 52, 6));
                      })});
    layers.push_back({[](float, float) { return Color::White(); }, inCat([](float x, float y) {
                          return std::fmin(Circle(x, y, 36, 50, 2), Circle(x, y, 64, 50, 2));
                      })});
    layers.push_back({[](float, float) { return Rgb(0xF06A8A); },
                      inCat([nose](float x, float y) { return Polygon(x, y, nose); })});
    layers.push_back({[dark](float, float) { return dark; }, inCat([](float x, float y) {
                          // Distance to the segment from (48, 68), the lower tip of the nose, to
                          // the given end. `t` is the nearest point along it, held to 0..1 so that
                          // the ends are round.
                          const auto stroke = [&](float bx, float by) {
                              const float ex = bx - 48, ey = by - 68, wx = x - 48, wy = y - 68;
                              const float t = std::fmax(
                                  0.0f, std::fmin(1.0f, (wx * ex + wy * ey) / (ex * ex + ey * ey)));
                              return std::hypot(wx - ex * t, wy - ey * t);
                          };
                          // Taking 1.4 off the distance to the nearer line gives both strokes a
                          // width of 2.8.
                          return std::fmin(stroke(42, 74), stroke(54, 74)) - 1.4f;
                      })});
    return layers;
}

}  // namespace

bool WriteAppIcons(const std::string& assetsFolder) {
    const std::filesystem::path folder = std::filesystem::path(assetsFolder) / "icons";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // Built once, since the layers know only the grid and not the pixel size.
    const std::vector<Layer> layers = IconLayers();
    for (int size : {64, 128, 256}) {
        // 64 pixels give 1.5 grid units per pixel, 256 give 0.375.
        const float unit = 96.0f / static_cast<float>(size);
        engine::RgbaImage image;
        image.width = image.height = size;
        image.pixels.assign(static_cast<size_t>(size) * size * 4, 0);
        for (int py = 0; py < size; ++py) {
            for (int px = 0; px < size; ++px) {
                // Half a pixel is added to sample at pixel centres; the first one of the 64 size
                // lies at 0.75.
                const float x = (px + 0.5f) * unit, y = (py + 0.5f) * unit;
                Color c{0, 0, 0, 0};
                for (const Layer& layer : layers) {
                    // Coverage works in pixels, hence the division by `unit`.
                    c = Over(c, Fade(layer.colour(x, y), Coverage(layer.distance(x, y) / unit)));
                }
                uint8_t* p = &image.pixels[(static_cast<size_t>(py) * size + px) * 4];
                p[0] = engine::ColorByte(c.r);
                p[1] = engine::ColorByte(c.g);
                p[2] = engine::ColorByte(c.b);
                p[3] = engine::ColorByte(c.a);
            }
        }
        const std::string path = (folder / ("catline_" + std::to_string(size) + ".png")).string();
        // Stops at the first size that fails; sizes saved before it stay on disk.
        if (!engine::SavePng(path, image)) return false;
    }
    return true;
}

}  // namespace tools
