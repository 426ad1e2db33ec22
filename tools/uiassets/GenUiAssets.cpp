// gen_ui_assets: draws the "SampleUI" atlas (rounded panels, buttons, bars, icons) and the
// interface clips (click, coin, a short music loop) into the assets folder. The output is
// committed; run this again only to change the art:  gen_ui_assets <assets folder>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "tools/uiassets/AppIcon.h"
#include "tools/uiassets/AtlasPainter.h"
#include "tools/uiassets/GameIcons.h"
#include "tools/uiassets/SpinArt.h"

using engine::Color;
using tools::AtlasPainter;
using tools::Coverage;
using tools::SpriteArt;

namespace {

// Takes 0xRRGGBB with alpha apart: 0xF7A440 has red 0xF7 = 247, stored as 247 / 255 = 0.97.
Color Hex(uint32_t rgb, float a = 1.0f) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, a};
}

// Blends alpha as well as colour and does not limit t, so callers keep it within 0..1.
Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

// Multiplies rather than replaces alpha, so a translucent colour stays translucent: 0.78 at half
// coverage gives 0.39.
Color WithAlpha(Color c, float coverage) { return {c.r, c.g, c.b, c.a * coverage}; }

// Distance to the bare line, zero on it; callers subtract half the stroke's width, which also
// rounds the ends.
float Segment(float x, float y, float ax, float ay, float bx, float by) {
    const float ex = bx - ax, ey = by - ay, wx = x - ax, wy = y - ay;
    const float t = std::fmax(0.0f, std::fmin(1.0f, (wx * ex + wy * ey) / (ex * ex + ey * ey)));
    return std::hypot(wx - ex * t, wy - ey * t);
}

// A rounded box over the whole sprite, inset by `inset`, filled with a vertical gradient.
tools::Shader Box(int w, int h, float r, float inset, Color top, Color bottom, float dy = 0,
                  float shrinkBottom = 0) {
    // Captures by value because the shader is kept in the sprite and runs after this function has
    // returned; references to the arguments would dangle by then.
    return [=](float x, float y) {
        // shrinkBottom lifts the lower edge and leaves the top where it was. With h = 64, inset 3
        // and shrinkBottom 6, the half height is 26 around y = 29, so the box covers 3 to 55.
        const float hh = (h - shrinkBottom) * 0.5f - inset;
        const float d = tools::RoundedBox(x, y, w * 0.5f, (h - shrinkBottom) * 0.5f + dy,
                                          w * 0.5f - inset, hh, r);
        // The gradient runs over the full sprite height, not the shrunken box, so a shortened box
        // ends before reaching the bottom colour.
        const float t = std::fmin(1.0f, std::fmax(0.0f, y / h));
        return WithAlpha(Lerp(top, bottom, t), Coverage(d));
    };
}

SpriteArt Panel(const std::string& name, Color rim, Color fill) {
    // The outer corner ends 1 + 20 = 21 pixels in, inside the 24 pixel border, so the part between
    // the borders has straight edges. Keep the radius plus inset within the border when changing
    // either.
    SpriteArt s{name, 64, 64, {24, 24, 24, 24}, {}};
    // The rim is a full box with the fill laid over its middle, not a ring. Under a translucent
    // fill it therefore adds to the opacity: for panel_dark, 0.86 + 0.78 * 0.14 is about 0.97.
    s.layers.push_back(Box(64, 64, 20, 1, rim, rim));
    s.layers.push_back(Box(64, 64, 17, 4, fill, fill));
    return s;
}

SpriteArt Button(const std::string& name, uint32_t face, uint32_t shadow) {
    // The bottom border is the deepest because the face stops at y = 55 and its lower corners
    // begin at 55 - 18 = 37, which is 27 pixels above the sprite's bottom edge and so just within
    // 28.
    SpriteArt s{name, 64, 64, {24, 28, 24, 22}, {}};
    const Color f = Hex(face), sh = Hex(shadow);
    s.layers.push_back(Box(64, 64, 20, 1, sh, sh));                                   // base
    // The base reaches y = 63 and the face stops at 55, which leaves an 8 pixel lip of shadow
    // colour below it.
    s.layers.push_back(Box(64, 64, 18, 3, Lerp(f, Color::White(), 0.25f), f, 0, 6));  // face
    // A soft highlight along the top of the face.
    s.layers.push_back([](float x, float y) {
        // Covers y 7 to 21, inside the top border of 22. The radius equals the half height, so the
        // ends are half circles.
        const float d = tools::RoundedBox(x, y, 32, 14, 24, 7, 7);
        return WithAlpha(Color{1, 1, 1, 0.28f}, Coverage(d));
    });
    return s;
}

SpriteArt Bar(const std::string& name, Color top, Color bottom, bool shine) {
    SpriteArt s{name, 48, 24, {12, 10, 12, 10}, {}};
    // With 24 pixels of height and an inset of 1 the half height is 11, equal to the radius: the
    // ends are half circles that finish at x = 12, exactly the side border.
    s.layers.push_back(Box(48, 24, 11, 1, top, bottom));
    if (shine) {
        s.layers.push_back([](float x, float y) {
            // Covers y 4 to 10, so the shine stays within the top border.
            const float d = tools::RoundedBox(x, y, 24, 7, 18, 3, 3);
            return WithAlpha(Color{1, 1, 1, 0.35f}, Coverage(d));
        });
    }
    return s;
}

SpriteArt Disc(const std::string& name, int size, Color rim, Color face) {
    SpriteArt s{name, size, size, {0, 0, 0, 0}, {}};
    const float c = size * 0.5f;
    // The rim stops one pixel short of the sprite's edge, leaving room for its soft edge; the face
    // is 4 pixels smaller in radius, which is the rim's visible width.
    s.layers.push_back([=](float x, float y) {
        return WithAlpha(rim, Coverage(tools::Circle(x, y, c, c, c - 1)));
    });
    s.layers.push_back([=](float x, float y) {
        // Not limited, unlike in Box: it relies on y lying between 0 and size.
        const float t = y / size;
        return WithAlpha(Lerp(Lerp(face, Color::White(), 0.3f), face, t),
                         Coverage(tools::Circle(x, y, c, c, c - 5)));
    });
    return s;
}

// Ten corners, alternately on the outer and inner radius, 36 degrees apart. Since y grows
// downwards, starting at -90 degrees puts the first point at the top: (28, 4) for centre (28, 30)
// and radius 26.
tools::Shader Star(float cx, float cy, float outer, float inner, Color color) {
    std::vector<std::pair<float, float>> pts;
    for (int i = 0; i < 10; ++i) {
        const float a = -1.5707963f + i * 0.6283185f;
        const float r = (i % 2) ? inner : outer;
        pts.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return [=](float x, float y) { return WithAlpha(color, Coverage(tools::Polygon(x, y, pts))); };
}

void AddIcons(AtlasPainter& atlas) {
    // Close: red disc with a white cross.
    SpriteArt close = Disc("icon_close", 56, Hex(0xFFFFFF), Hex(0xF0524A));
    // The smaller of the two distances joins the strokes, so the crossing is one shape; taking 3.5
    // off makes them 7 pixels wide.
    close.layers.push_back([](float x, float y) {
        const float d =
            std::fmin(Segment(x, y, 19, 19, 37, 37), Segment(x, y, 37, 19, 19, 37)) - 3.5f;
        return WithAlpha(Color::White(), Coverage(d));
    });
    // Add takes the sprite by value, so a layer pushed after this call would not reach the atlas.
    atlas.Add(close);
    // Coin: gold disc with an inner ring.
    SpriteArt coin = Disc("icon_coin", 56, Hex(0xC8871A), Hex(0xFFC83D));
    coin.layers.push_back([](float x, float y) {
        // The absolute value measures to the circle's line instead of its inside; less 2, it
        // leaves a ring from radius 12 to 16.
        const float d = std::fabs(tools::Circle(x, y, 28, 28, 14)) - 2.0f;
        return WithAlpha(Hex(0xC8871A), Coverage(d));
    });
    atlas.Add(coin);
    // Diamond: a cut gem with two facets.
    SpriteArt gem{"icon_diamond", 56, 56, {0, 0, 0, 0}, {}};
    const std::vector<std::pair<float, float>> outline = {
        {14, 10}, {42, 10}, {52, 22}, {28, 50}, {4, 22}};
    // Shares the outline's upper corners, so the lighter facet fits its edges exactly and ends at
    // y = 22.
    const std::vector<std::pair<float, float>> top = {{14, 10}, {42, 10}, {52, 22}, {4, 22}};
    gem.layers.push_back([=](float x, float y) {
        return WithAlpha(Hex(0x2F8FD8), Coverage(tools::Polygon(x, y, outline)));
    });
    gem.layers.push_back([=](float x, float y) {
        return WithAlpha(Hex(0x7FD3FF), Coverage(tools::Polygon(x, y, top)));
    });
    gem.layers.push_back([](float x, float y) {
        return WithAlpha(Color{1, 1, 1, 0.6f}, Coverage(Segment(x, y, 16, 14, 24, 14) - 1.5f));
    });
    atlas.Add(gem);
    // Star.
    SpriteArt star{"icon_star", 56, 56, {0, 0, 0, 0}, {}};
    // The larger star in the darker colour shows around the smaller one as an outline.
    star.layers.push_back(Star(28, 30, 26, 11, Hex(0xE39A12)));
    star.layers.push_back(Star(28, 30, 21, 9, Hex(0xFFD23F)));
    atlas.Add(star);
    // Cat head: ears, face, eyes, nose.
    SpriteArt cat{"icon_cat", 96, 96, {0, 0, 0, 0}, {}};
    const Color fur = Hex(0xF7A440), dark = Hex(0x3A2A22);
    const std::vector<std::pair<float, float>> earL = {{14, 44}, {22, 8}, {44, 30}};
    const std::vector<std::pair<float, float>> earR = {{82, 44}, {74, 8}, {52, 30}};
    cat.layers.push_back([=](float x, float y) {
        // Both ears go in one layer, and the face pushed next hides their lower parts.
        const float d = std::fmin(tools::Polygon(x, y, earL), tools::Polygon(x, y, earR));
        return WithAlpha(Hex(0xE08A2C), Coverage(d));
    });
    cat.layers.push_back([=](float x, float y) {
        return WithAlpha(fur, Coverage(tools::RoundedBox(x, y, 48, 56, 38, 32, 30)));
    });
    cat.layers.push_back([=](float x, float y) {
        const float d = std::fmin(tools::Circle(x, y, 34, 52, 6), tools::Circle(x, y, 62, 52, 6));
        return WithAlpha(dark, Coverage(d));
    });
    cat.layers.push_back([=](float x, float y) {
        // These sit 2 pixels right of and above each eye's centre, and must come after the dark
        // layer to be seen.
        const float d = std::fmin(tools::Circle(x, y, 36, 50, 2), tools::Circle(x, y, 64, 50, 2));
        return WithAlpha(Color::White(), Coverage(d));
    });
    cat.layers.push_back([](float x, float y) {
        const std::vector<std::pair<float, float>> nose = {{43, 62}, {53, 62}, {48, 68}};
        return WithAlpha(Hex(0xF06A8A), Coverage(tools::Polygon(x, y, nose)));
    });
    cat.layers.push_back([=](float x, float y) {
        const float d =
            std::fmin(Segment(x, y, 48, 68, 42, 74), Segment(x, y, 48, 68, 54, 74)) - 1.2f;
        return WithAlpha(dark, Coverage(d));
    });
    atlas.Add(cat);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: gen_ui_assets <assets folder>\n";
        return 2;
    }
    const std::string assets = argv[1];
    // A fresh folder gets its atlas folder; a path that cannot hold it is an error.
    std::error_code ec;
    for (const char* sub : {"/atlas"}) {
        // A folder that already exists is not an error and leaves ec clear, so the tool can be run
        // again over earlier output.
        std::filesystem::create_directories(assets + sub, ec);
        if (ec) {
            std::cerr << "gen_ui_assets: cannot make " << assets << sub << ": " << ec.message()
                      << "\n";
            return 1;
        }
    }
    AtlasPainter atlas;
    atlas.Add(Panel("panel", Hex(0xD8DCE6), Hex(0xFFFFFF)));
    atlas.Add(Panel("panel_dark", Color{0, 0, 0, 0.78f}, Color{0.09f, 0.1f, 0.16f, 0.86f}));
    atlas.Add(Panel("panel_cream", Hex(0xE9C98F), Hex(0xFFF3DC)));
    atlas.Add(Button("btn_blue", 0x58C3FF, 0x3990C0));
    atlas.Add(Button("btn_green", 0x6BD66B, 0x3E9E44));
    atlas.Add(Button("btn_yellow", 0xFFC93C, 0xC8921E));
    atlas.Add(Button("btn_red", 0xFF6B5E, 0xC0413A));
    atlas.Add(Button("btn_gray", 0xA6A6A6, 0x606060));
    atlas.Add(Button("btn_white", 0xFFFFFF, 0xB8BCC6));
    atlas.Add(Button("btn_orange", 0xF6A53B, 0xC47A1E));
    atlas.Add(Button("btn_unlock", 0xFF9600, 0xC06A00));
    atlas.Add(Button("btn_blue_dark", 0x0080C8, 0x005A8E));
    atlas.Add(Button("btn_disabled", 0xA8A8A8, 0x707070));
    atlas.Add(
        Bar("bar_bg", Color{0.1f, 0.1f, 0.16f, 0.9f}, Color{0.18f, 0.18f, 0.26f, 0.9f}, false));
    atlas.Add(Bar("bar_fill", Hex(0xFFE066), Hex(0xF59E1B), true));
    atlas.Add(Bar("bar_fill_green", Hex(0x9BEA7A), Hex(0x3FB34A), true));
    // The shader ignores the position, so the sprite is opaque right to its edges, with no soft
    // border.
    SpriteArt white{"white", 8, 8, {0, 0, 0, 0}, {[](float, float) { return Color::White(); }}};
    atlas.Add(white);
    SpriteArt round{"round_white",
                    32,
                    32,
                    {14, 14, 14, 14},
                    {Box(32, 32, 12, 1, Color::White(), Color::White())}};
    atlas.Add(round);
    SpriteArt glow{"glow", 64, 64, {0, 0, 0, 0}, {[](float x, float y) {
                       // r is 0 at the centre and 1 at 32 pixels; the fade is squared, so halfway
                       // out alpha is 0.25. The limit at 0 matters in the corners, where r passes
                       // 1 and the square would make them light up again.
                       const float r = std::hypot(x - 32, y - 32) / 32;
                       return Color{1, 1, 1, std::fmax(0.0f, 1 - r) * std::fmax(0.0f, 1 - r)};
                   }}};
    atlas.Add(glow);
    AddIcons(atlas);
    tools::AddGameIcons(atlas);
    // Any failure ends the run with 1 (wrong arguments give 2), and the files written before it
    // stay in place.
    if (!atlas.Write(assets + "/atlas", "SampleUI", 1024)) return 1;
    if (!tools::WriteSpinAtlas(assets + "/atlas")) return 1;
    // A painter writes all the sprites it holds, so a separate atlas needs a fresh one.
    AtlasPainter guide;
    tools::AddGuideIcons(guide);
    if (!guide.Write(assets + "/atlas", "GuideUI", 128)) return 1;
    AtlasPainter emoji;
    tools::AddEmojiIcons(emoji);
    if (!emoji.Write(assets + "/atlas", "EmojiFx", 256)) return 1;
    // The desktop's icons go with the packaging, beside the assets folder.
    const std::string packaging =
        (std::filesystem::path(assets).parent_path() / "packaging").string();
    if (!tools::WriteAppIcons(assets, packaging)) return 1;
    std::cout << "wrote " << assets << "/atlas/SampleUI.{png,json} and the other atlases\n";
    return 0;
}
