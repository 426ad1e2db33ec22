/*
 * Draws the game's pictograms in code and adds them to an atlas as named sprites. Small functions
 * return signed distances as closures, Fill and Shine pair them with a colour as a Part, and Icon
 * turns a list of parts into the layers of a sprite. Nothing is painted here: the closures run
 * later, when the atlas is written, so they hold copies of what they need. Parts are drawn in list
 * order, which is why the order within each list matters. Coordinates are pixels of a 64 x 64
 * canvas with y growing downward.
 */
#include "tools/uiassets/GameIcons.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tools {
namespace {

using engine::Color;
using Pts = std::vector<std::pair<float, float>>;
// A signed distance: negative inside the shape.
using Sdf = std::function<float(float, float)>;

// The coordinates below are written for this canvas; another size gives more or less room around
// the art but does not scale it.
constexpr int kSize = 64;
const Color kInk{0.16f, 0.13f, 0.2f, 1.0f};  // the outline of every pictogram

Color Rgb(uint32_t rgb, float a = 1.0f) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, a};
}

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

Sdf Disc(float cx, float cy, float r) {
    return [=](float x, float y) { return Circle(x, y, cx, cy, r); };
}
Sdf Box(float cx, float cy, float hw, float hh, float r) {
    return [=](float x, float y) { return RoundedBox(x, y, cx, cy, hw, hh, r); };
}
// The closure owns the points, as it is called long after the list that was passed in is gone.
Sdf Poly(Pts pts) {
    return [pts = std::move(pts)](float x, float y) { return Polygon(x, y, pts); };
}
// A stroke of width w along a polyline, round ends.
Sdf Line(Pts pts, float w) {
    // Takes the distance to the nearest segment and subtracts half the width. A segment of zero
    // length counts as a point, which avoids a division by zero. With fewer than two points there
    // is no segment and the result stays huge, so nothing is drawn.
    return [pts = std::move(pts), w](float x, float y) {
        float d = 1e9f;
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            const float ax = pts[i].first, ay = pts[i].second;
            const float ex = pts[i + 1].first - ax, ey = pts[i + 1].second - ay;
            const float len2 = ex * ex + ey * ey;
            const float t =
                len2 > 0 ? std::clamp(((x - ax) * ex + (y - ay) * ey) / len2, 0.0f, 1.0f) : 0.0f;
            d = std::min(d, std::hypot(x - ax - ex * t, y - ay - ey * t));
        }
        return d - w * 0.5f;
    };
}
// The absolute value makes the circle's edge the middle of the band: r = 8 and w = 3.5 fill radii
// from 6.25 to 9.75.
Sdf Ring(float cx, float cy, float r, float w) {
    return [=](float x, float y) { return std::fabs(Circle(x, y, cx, cy, r)) - w * 0.5f; };
}
// The nearest part wins. An empty list gives a huge distance, which Coverage turns into 0.
Sdf Union(std::vector<Sdf> parts) {
    return [parts = std::move(parts)](float x, float y) {
        float d = 1e9f;
        for (const Sdf& p : parts) d = std::min(d, p(x, y));
        return d;
    };
}
// Negating b swaps its inside and outside, so the larger value is negative only inside a and
// outside b.
Sdf Minus(Sdf a, Sdf b) {
    return [a = std::move(a), b = std::move(b)](float x, float y) {
        return std::max(a(x, y), -b(x, y));
    };
}
// Ten corners 36 degrees apart, beginning at -90 degrees, which is straight up as y grows
// downward. Even corners use the outer radius and odd ones the inner, giving five points.
Sdf Star(float cx, float cy, float outer, float inner) {
    Pts pts;
    for (int i = 0; i < 10; ++i) {
        const float a = -1.5707963f + i * 0.6283185f;
        const float r = (i % 2) ? inner : outer;
        pts.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return Poly(std::move(pts));
}

// One filled part of a pictogram; `shade` darkens its lower half a little for depth.
struct Part {
    Sdf shape;
    Color color;
    // Icon puts the outlines below the fills, so a contour shows only where no fill covers it. A
    // part lying wholly within another part's fill shows no contour, whatever this flag says.
    bool outline = true;
    float shade = 0.12f;
};

// Outlines of every outlined part first (so touching parts share one contour), then the
// fills in order.
SpriteArt Icon(const std::string& name, std::vector<Part> parts, float outline = 2.5f,
               int size = kSize) {
    // The four zeros are the border, so these sprites have no sliced edges.
    SpriteArt s{name, size, size, {0, 0, 0, 0}, {}};
    std::vector<Sdf> outlined;
    for (const Part& p : parts) {
        if (p.outline) outlined.push_back(p.shape);
    }
    // A list without outlined parts gets no contour layer at all.
    if (!outlined.empty()) {
        Sdf all = Union(outlined);
        s.layers.push_back([all, outline](float x, float y) {
            Color c = kInk;
            // Subtracting `outline` grows the joined silhouette by that many pixels. The fills
            // then cover its inside, and only the rim around them stays visible.
            c.a *= Coverage(all(x, y) - outline);
            return c;
        });
    }
    const float h = static_cast<float>(size);
    for (const Part& p : parts) {
        s.layers.push_back([p, h](float x, float y) {
            // The shade depends on the height on the canvas, not within the part. With the default
            // 0.12, a pixel at y = 32 of 64 is mixed 6 percent towards black, and one at the
            // bottom nearly 12. Alpha is kept, because the black has the same alpha as the part.
            Color c =
                Mix(p.color, Color{0, 0, 0, p.color.a}, p.shade * std::clamp(y / h, 0.0f, 1.0f));
            c.a *= Coverage(p.shape(x, y));
            return c;
        });
    }
    return s;
}

Part Fill(Sdf shape, Color color, bool outline = true) {
    return {std::move(shape), color, outline};
}
// Translucent white without shade or outline, so that a highlight neither darkens towards the
// bottom nor adds to the contour.
Part Shine(Sdf shape, float alpha = 0.45f) {
    return {std::move(shape), Color{1, 1, 1, alpha}, false, 0.0f};
}

// Digits and "x" as round strokes on a 10 x 18 cell, for the boost badges.
Pts Glyph(char c) {
    // One polyline per character. The loop of '0' repeats its first point, because Line does not
    // close a shape. '4' holds only its left arm and crossbar, and Label adds the upright. A
    // character not listed here draws nothing but still takes up a digit's width in Label, so a
    // new digit needs a case first.
    switch (c) {
        case '0':
            return {{0, 0}, {10, 0}, {10, 18}, {0, 18}, {0, 0}};
        case '1':
            return {{2, 4}, {6, 0}, {6, 18}};
        case '2':
            return {{0, 0}, {10, 0}, {10, 9}, {0, 9}, {0, 18}, {10, 18}};
        case '4':
            return {{0, 0}, {0, 10}, {10, 10}};
        case '5':
            return {{10, 0}, {0, 0}, {0, 8}, {10, 8}, {10, 18}, {0, 18}};
        default:
            return {};
    }
}

Sdf Label(const std::string& text, float cx, float cy, float height, float stroke) {
    // Glyph cells are 18 high, so k turns cell units into pixels. The width is added up first so
    // that the text can be centred on cx. "x2" at height 20 and stroke 4.4 has advances of 17.04
    // and 18.15; less the last gap of 7.04 that is 28.15, so with cx = 32 the pen starts at about
    // 17.9.
    const float k = height / 18.0f;
    float width = 0;
    for (char c : text) width += (c == 'x' ? 9.0f : 10.0f) * k + stroke * 1.6f;
    width -= stroke * 1.6f;
    std::vector<Sdf> strokes;
    float x = cx - width * 0.5f;
    const float top = cy - height * 0.5f;
    for (char c : text) {
        // Moves a stroke from cell units to the pen position. It reads `x` by reference, so it
        // must be called before the pen advances.
        auto at = [&](Pts pts) {
            for (auto& p : pts) p = {x + p.first * k, top + p.second * k};
            strokes.push_back(Line(std::move(pts), stroke));
        };
        if (c == 'x') {
            // The two strokes start at 7 instead of 0, which makes a small letter standing on the
            // same base line as the digits. Its cell is 9 wide, matching the width sum above.
            at({{0, 7}, {9, 18}});
            at({{9, 7}, {0, 18}});
            x += 9 * k + stroke * 1.6f;
            continue;
        }
        at(Glyph(c));
        if (c == '4') at({{10, 0}, {10, 18}});
        x += 10 * k + stroke * 1.6f;
    }
    return Union(std::move(strokes));
}

// --- Shapes used by several icons -------------------------------------------------------

std::vector<Part> CoinParts(float cx, float cy, float r) {
    // The face is 4 smaller and sits 1.5 higher, which leaves a rim of 2.5 at the top and 5.5 at
    // the bottom, so the coin seems to have thickness. The inner ring has radius r - 9, so r must
    // stay well above 9; the smallest coin drawn here uses 16.
    return {Fill(Disc(cx, cy, r), Rgb(0xF2A81D)), Fill(Disc(cx, cy - 1.5f, r - 4), Rgb(0xFFD34A)),
            Fill(Ring(cx, cy - 1.5f, r - 9, 2.5f), Rgb(0xE09412), false),
            Shine(Box(cx - r * 0.3f, cy - r * 0.45f, r * 0.25f, r * 0.12f, r * 0.12f))};
}

std::vector<Part> GemParts(float cx, float cy, float s) {
    // `s` scales the gem about (cx, cy): at 1.15 it reaches 27.6 to each side, which still leaves
    // room for the contour on a 64 pixel canvas.
    const Pts outline = {{cx - 14 * s, cy - 12 * s},
                         {cx + 14 * s, cy - 12 * s},
                         {cx + 24 * s, cy - 2 * s},
                         {cx, cy + 22 * s},
                         {cx - 24 * s, cy - 2 * s}};
    const Pts top = {{cx - 14 * s, cy - 12 * s},
                     {cx + 14 * s, cy - 12 * s},
                     {cx + 24 * s, cy - 2 * s},
                     {cx - 24 * s, cy - 2 * s}};
    const Pts facet = {{cx - 8 * s, cy - 2 * s}, {cx + 8 * s, cy - 2 * s}, {cx, cy + 22 * s}};
    // The lighter top and facet lie within the body and must come after it to be seen.
    return {Fill(Poly(outline), Rgb(0x22A7E0)), Fill(Poly(top), Rgb(0x8FE3FF), false),
            Fill(Poly(facet), Rgb(0x4CC3F2), false),
            Shine(Line({{cx - 12 * s, cy - 8 * s}, {cx - 4 * s, cy - 8 * s}}, 2.5f * s), 0.7f)};
}

std::vector<Part> TicketParts(uint32_t body, uint32_t stripe) {
    // The notch centres, x 5 and 59, are exactly the left and right edges of the box, so each disc
    // cuts a half circle out of the side.
    const Sdf shape = Minus(Box(32, 33, 27, 17, 5), Union({Disc(5, 33, 6), Disc(59, 33, 6)}));
    return {Fill(shape, Rgb(body)), Fill(Line({{22, 20}, {22, 46}}, 2.0f), Rgb(stripe), false),
            Shine(Box(38, 23, 12, 2.5f, 2.5f), 0.4f)};
}

std::vector<Part> ChestParts(uint32_t wood, uint32_t trim) {
    // The body comes first and the lid second, with the trim and the lock over both. The
    // Upgrade_Treasure icon relies on this order when it inserts its coins between body and lid.
    return {Fill(Box(32, 40, 25, 15, 4), Rgb(wood)),
            Fill(Box(32, 22, 25, 10, 9), Mix(Rgb(wood), Color::White(), 0.15f)),
            Fill(Box(32, 31, 25, 2.5f, 1), Rgb(trim), false), Fill(Box(32, 34, 5, 7, 2), Rgb(trim)),
            Fill(Disc(32, 35, 1.8f), kInk, false)};
}

std::vector<Part> BoltParts(float cx, float cy, float s, uint32_t color) {
    // `s` scales the bolt about its centre; its height is 48 * s, about 55 pixels at 1.15.
    const Pts bolt = {{cx + 3 * s, cy - 24 * s}, {cx - 12 * s, cy + 3 * s},
                      {cx - 1 * s, cy + 3 * s},  {cx - 5 * s, cy + 24 * s},
                      {cx + 12 * s, cy - 4 * s}, {cx + 1 * s, cy - 4 * s}};
    return {Fill(Poly(bolt), Rgb(color))};
}

void Append(std::vector<Part>& to, std::vector<Part> more) {
    for (Part& p : more) to.push_back(std::move(p));
}

// A pictogram on a round badge of the given colours (research, epic and guide icons).
std::vector<Part> Badge(uint32_t rim, uint32_t face) {
    // The face is centred at y 31, one above the rim, and OnBadge centres its picture on the same
    // point.
    return {Fill(Disc(32, 32, 29), Rgb(rim)), Fill(Disc(32, 31, 25), Rgb(face), false),
            Shine(Box(24, 16, 10, 4, 4), 0.25f)};
}

// --- Pictograms (drawn on a 64 x 64 canvas, inside the badge when there is one) ---------

std::vector<Part> Pictogram(const std::string& what) {
    // Returns the parts for a name, in canvas coordinates. Callers wrap them in Icon directly or
    // shrink them with OnBadge, so the shapes must stay centred near (32, 32).
    const Color white = Color::White();
    if (what == "speed") {  // a fast arrow with motion lines
        return {Fill(Poly({{22, 18}, {46, 32}, {22, 46}, {28, 32}}), white),
                Fill(Line({{10, 24}, {20, 24}}, 4), white),
                Fill(Line({{8, 32}, {20, 32}}, 4), white),
                Fill(Line({{10, 40}, {20, 40}}, 4), white)};
    }
    if (what == "price") {  // a ticket
        return {Fill(Minus(Box(32, 32, 19, 12, 3), Union({Disc(13, 32, 4.5f), Disc(51, 32, 4.5f)})),
                     Rgb(0xFF8FB1)),
                Fill(Line({{26, 23}, {26, 41}}, 2.0f), white, false)};
    }
    if (what == "service") {  // a service bell
        // The box takes away everything below y 41, leaving the upper half of the disc as a dome
        // over the base plate.
        return {Fill(Box(32, 44, 18, 3, 2), white),
                Fill(Minus(Disc(32, 41, 15), Box(32, 50, 20, 9, 0)), Rgb(0xFFD34A)),
                Fill(Disc(32, 24, 3.5f), Rgb(0xFFD34A))};
    }
    if (what == "revenue") {  // a rising bar chart with an arrow
        return {Fill(Box(20, 42, 4, 7, 1), white), Fill(Box(32, 37, 4, 12, 1), white),
                Fill(Box(44, 32, 4, 17, 1), white),
                Fill(Line({{14, 30}, {26, 22}, {34, 26}, {46, 14}}, 3.5f), Rgb(0xFFD34A)),
                Fill(Poly({{40, 12}, {50, 10}, {48, 20}}), Rgb(0xFFD34A))};
    }
    if (what == "collect") {  // a magnet
        // The inner disc hollows out the ring and the box removes what lies above y 30, leaving a
        // U that opens upward. Its arms span x 15 to 24 and 40 to 49, and the two white tips have
        // the same spans, so they line up.
        const Sdf u = Minus(Disc(32, 30, 17), Union({Disc(32, 30, 8), Box(32, 17, 20, 13, 0)}));
        return {Fill(u, Rgb(0xF0524A)), Fill(Box(19.5f, 21, 4.5f, 5, 0), white),
                Fill(Box(44.5f, 21, 4.5f, 5, 0), white)};
    }
    if (what == "boost") return BoltParts(32, 32, 0.85f, 0xFFD34A);
    if (what == "cost") {  // a price tag with a falling arrow
        return {
            Fill(
                Minus(Poly({{12, 32}, {24, 16}, {52, 16}, {52, 48}, {24, 48}}), Disc(23, 32, 3.5f)),
                Rgb(0x7BE07B)),
            Fill(Union({Line({{38, 21}, {38, 37}}, 4.5f), Poly({{30, 34}, {46, 34}, {38, 44}})}),
                 white, false)};
    }
    if (what == "chest") {
        std::vector<Part> p = ChestParts(0xB86B2E, 0xFFD34A);
        for (Part& part : p) {
            // Shrinks the chest to 0.72 about (32, 33). The old shape is copied into `s` before
            // being replaced. The distance is scaled back by the same factor, or the edges and
            // contour would not keep their width in pixels.
            part.shape = [s = part.shape](float x, float y) {
                return s((x - 32) / 0.72f + 32, (y - 33) / 0.72f + 32) * 0.72f;
            };
        }
        return p;
    }
    if (what == "fly") {  // a hot-air balloon
        return {Fill(Disc(32, 26, 13), Rgb(0xF0524A)),
                Fill(Poly({{22, 33}, {42, 33}, {35, 42}, {29, 42}}), Rgb(0xF0524A)),
                Fill(Box(32, 26, 4, 12, 4), Rgb(0xFFD34A), false),
                Fill(Box(32, 48, 5, 4, 1), Rgb(0xB86B2E))};
    }
    if (what == "upgrade") {  // a big up arrow
        return {Fill(Poly({{32, 12}, {50, 32}, {40, 32}, {40, 52}, {24, 52}, {24, 32}, {14, 32}}),
                     Rgb(0x7BE07B))};
    }
    if (what == "research") {  // a flask
        return {Fill(Union({Box(32, 18, 5, 7, 1), Poly({{27, 22}, {37, 22}, {50, 48}, {14, 48}})}),
                     white),
                Fill(Poly({{20, 38}, {44, 38}, {49, 47}, {15, 47}}), Rgb(0x7BE07B), false),
                Fill(Disc(28, 42, 2), white, false)};
    }
    if (what == "mission") {  // a clipboard with ticks
        return {Fill(Box(32, 34, 15, 19, 3), white),
                Fill(Box(32, 16, 7, 4, 2), Rgb(0xB86B2E)),
                Fill(Line({{23, 28}, {26, 31}, {31, 25}}, 2.5f), Rgb(0x3FB34A), false),
                Fill(Line({{34, 28}, {41, 28}}, 2.5f), kInk, false),
                Fill(Line({{23, 40}, {26, 43}, {31, 37}}, 2.5f), Rgb(0x3FB34A), false),
                Fill(Line({{34, 40}, {41, 40}}, 2.5f), kInk, false)};
    }
    if (what == "achievement") {  // a trophy
        return {
            Fill(Union({Minus(Disc(32, 22, 14), Box(32, 10, 16, 10, 0)), Box(32, 21, 14, 9, 0)}),
                 Rgb(0xFFD34A)),
            Fill(Union({Ring(17, 24, 5, 3), Ring(47, 24, 5, 3)}), Rgb(0xFFD34A)),
            Fill(Box(32, 40, 3, 6, 0), Rgb(0xF2A81D)), Fill(Box(32, 48, 10, 3, 1), Rgb(0xB86B2E))};
    }
    if (what == "shop") {  // a shopping bag
        // The handle is a full ring; the bag drawn after it hides the lower part.
        return {Fill(Ring(32, 22, 8, 3.5f), white), Fill(Box(32, 38, 17, 14, 3), Rgb(0xFF8FB1)),
                Fill(Disc(25, 30, 2), kInk, false), Fill(Disc(39, 30, 2), kInk, false)};
    }
    if (what == "spin") {  // a prize wheel
        std::vector<Part> p = {Fill(Disc(32, 32, 19), Rgb(0xFFFFFF))};
        const uint32_t cols[4] = {0xF0524A, 0xFFD34A, 0x58C3FF, 0x7BE07B};
        // Eight wedges of 45 degrees, each a fan from the centre with five points along its arc.
        // Their radius of 16 leaves a white rim of the disc of 19 showing. Four colours taken in
        // turn fit twice into eight, so neighbours differ, the last and first wedge included.
        for (int i = 0; i < 8; ++i) {
            const float a0 = i * 0.785398f, a1 = a0 + 0.785398f;
            Pts wedge = {{32, 32}};
            for (int k = 0; k <= 4; ++k) {
                const float a = a0 + (a1 - a0) * k / 4.0f;
                wedge.emplace_back(32 + 16 * std::cos(a), 32 + 16 * std::sin(a));
            }
            p.push_back(Fill(Poly(wedge), Rgb(cols[i % 4]), false));
        }
        // The hub and the pointer come after the wedges, as both lie partly over them.
        p.push_back(Fill(Disc(32, 32, 4), Rgb(0xFFFFFF)));
        p.push_back(Fill(Poly({{27, 8}, {37, 8}, {32, 17}}), Rgb(0xF0524A)));
        return p;
    }
    // An unknown name gives no parts: Icon then makes a fully transparent sprite, and OnBadge a
    // bare badge.
    return {};
}

// A pictogram drawn smaller, centred on the badge.
std::vector<Part> OnBadge(std::vector<Part> badge, std::vector<Part> picture, float scale = 0.8f) {
    for (Part& part : picture) {
        part.shape = [s = part.shape, scale](float x, float y) {
            // Maps a canvas point back into the picture, whose centre (32, 32) lands at (32, 31).
            // Multiplying the result by `scale` turns the distance into real pixels again, so the
            // contour keeps its width while the picture shrinks: at 0.8, a span of 50 becomes 40.
            return s((x - 32) / scale + 32, (y - 31) / scale + 32) * scale;
        };
    }
    Append(badge, std::move(picture));
    return badge;
}

// --- Cats for the CEO portraits ----------------------------------------------------------

struct Coat {
    // A stripe colour equal to the fur means a plain coat, and CatHead then leaves the stripes
    // out.
    uint32_t fur, ear, stripe;
};

std::vector<Part> CatHead(const Coat& coat, float cy) {
    const Color fur = Rgb(coat.fur);
    // Everything is placed relative to cy, so the head moves up or down as one piece while x stays
    // fixed. The ears come before the face, which covers their lower ends.
    std::vector<Part> p = {
        Fill(Union({Poly({{10, cy - 4}, {16, cy - 26}, {30, cy - 14}}),
                    Poly({{54, cy - 4}, {48, cy - 26}, {34, cy - 14}})}),
             fur),
        Fill(Union({Poly({{14, cy - 8}, {17, cy - 20}, {25, cy - 13}}),
                    Poly({{50, cy - 8}, {47, cy - 20}, {39, cy - 13}})}),
             Rgb(coat.ear), false),
        Fill(Box(32, cy, 24, 18, 16), fur),
    };
    if (coat.stripe != coat.fur) {
        p.push_back(Fill(Union({Line({{32, cy - 17}, {32, cy - 10}}, 3),
                                Line({{25, cy - 16}, {27, cy - 10}}, 2.5f),
                                Line({{39, cy - 16}, {37, cy - 10}}, 2.5f)}),
                         Rgb(coat.stripe), false));
    }
    p.push_back(Fill(Union({Disc(23, cy, 3.5f), Disc(41, cy, 3.5f)}), kInk, false));
    // Each glint sits 1 right and 1.2 above the centre of its eye, and must follow the eyes to lie
    // on top of them.
    p.push_back(
        Fill(Union({Disc(24, cy - 1.2f, 1.2f), Disc(42, cy - 1.2f, 1.2f)}), Color::White(), false));
    p.push_back(Fill(Poly({{29, cy + 6}, {35, cy + 6}, {32, cy + 9}}), Rgb(0xF06A8A), false));
    p.push_back(Fill(
        Line(
            {{27, cy + 10}, {29.5f, cy + 12.5f}, {32, cy + 10}, {34.5f, cy + 12.5f}, {37, cy + 10}},
            1.6f),
        kInk, false));
    return p;
}

std::vector<Part> CeoPortrait(const Coat& coat, int accessory) {
    // Painted from back to front: tile, shoulders, collar, shirt, head, accessory. The tile covers
    // most of the canvas, so the contour of a head in front of it does not show.
    std::vector<Part> p = {Fill(Box(32, 32, 30, 30, 10), Rgb(0x3C4A70)),
                           Fill(Box(32, 56, 22, 10, 8), Rgb(0x2E3A59), false)};
    // A suit collar under every head.
    p.push_back(
        Fill(Poly({{14, 64}, {24, 50}, {32, 58}, {40, 50}, {50, 64}}), Rgb(0x1F2740), false));
    p.push_back(Fill(Poly({{26, 52}, {32, 58}, {38, 52}, {32, 64}}), Color::White(), false));
    // Heads with a top hat or crown sit 4 lower to make room. The accessories have fixed
    // coordinates: the glasses at y 34 meet the eyes only because their head is placed at 34.
    // Changing either height means moving the matching accessory too.
    const bool hat = accessory == 2 || accessory == 4;
    Append(p, CatHead(coat, hat ? 38.0f : 34.0f));
    switch (accessory) {
        case 0:  // tie
            p.push_back(Fill(Poly({{30, 55}, {34, 55}, {36, 64}, {28, 64}}), Rgb(0xF0524A), false));
            break;
        case 1:  // round glasses
            p.push_back(Fill(Union({Ring(23, 34, 5.5f, 2), Ring(41, 34, 5.5f, 2),
                                    Line({{28.5f, 34}, {35.5f, 34}}, 2)}),
                             kInk, false));
            break;
        case 2:  // top hat
            p.push_back(
                Fill(Union({Box(32, 16, 11, 10, 2), Box(32, 25, 18, 2.5f, 2)}), Rgb(0x22202A)));
            p.push_back(Fill(Box(32, 21, 11, 2, 0), Rgb(0xF0524A), false));
            break;
        case 3:  // bow tie
            p.push_back(Fill(
                Union({Poly({{24, 54}, {32, 58}, {24, 62}}), Poly({{40, 54}, {32, 58}, {40, 62}})}),
                Rgb(0xFFD34A)));
            break;
        case 4:  // crown
            p.push_back(
                Fill(Poly({{18, 26}, {18, 12}, {25, 19}, {32, 8}, {39, 19}, {46, 12}, {46, 26}}),
                     Rgb(0xFFD34A)));
            break;
        // Other numbers give a portrait without an accessory.
        default:
            break;
    }
    return p;
}

// --- Controls ------------------------------------------------------------------------------

SpriteArt Gear() {
    Pts teeth;
    // Sixteen steps of 22.5 degrees alternate between radius 26 and 20. Each step adds two
    // corners, 11.25 degrees to either side, so that the eight teeth and the gaps between them get
    // flat ends.
    for (int i = 0; i < 16; ++i) {
        const float a = i * 0.3926991f;
        const float r = (i % 2) ? 20.0f : 26.0f;
        teeth.emplace_back(32 + r * std::cos(a - 0.1963f), 32 + r * std::sin(a - 0.1963f));
        teeth.emplace_back(32 + r * std::cos(a + 0.1963f), 32 + r * std::sin(a + 0.1963f));
    }
    return Icon("icon_settings", {Fill(Minus(Poly(teeth), Disc(32, 32, 8)), Rgb(0xE8ECF4))});
}

}  // namespace

void AddGameIcons(AtlasPainter& atlas) {
    // Currencies, tickets and adverts.
    atlas.Add(Icon("coin_02", CoinParts(32, 33, 27)));
    {
        std::vector<Part> stack;
        // Three coins seen from the side, at y 50, 42 and 34. Each is drawn over the one below,
        // and its light top lies 2 higher than its body.
        for (int i = 0; i < 3; ++i) {
            stack.push_back(Fill(Box(26, 50 - i * 8, 20, 6, 6), Rgb(0xF2A81D)));
            stack.push_back(Fill(Box(26, 48 - i * 8, 18, 3, 3), Rgb(0xFFD34A), false));
        }
        Append(stack, CoinParts(44, 22, 16));
        atlas.Add(Icon("coin_34", stack));
    }
    atlas.Add(Icon("diamond_11", GemParts(32, 30, 1.15f)));
    atlas.Add(Icon("Icon_RemoveAD", TicketParts(0xFF6FA0, 0xFFFFFF)));
    {
        std::vector<Part> t = TicketParts(0xFF6FA0, 0xFFFFFF);
        // The green disc reaches x and y 60, which leaves room for the contour before the edge of
        // the canvas at 64.
        t.push_back(Fill(Disc(48, 48, 12), Rgb(0x3FB34A)));
        t.push_back(Fill(Line({{42, 48}, {46, 52}, {54, 43}}, 3.5f), Color::White(), false));
        atlas.Add(Icon("Icon_RemoveAD00", t));
    }
    atlas.Add(Icon("ads06", {Fill(Box(32, 32, 27, 20, 7), Rgb(0xF6A53B)),
                             Fill(Poly({{26, 21}, {44, 32}, {26, 43}}), Color::White(), false),
                             Shine(Box(22, 17, 10, 2.5f, 2.5f), 0.35f)}));
    atlas.Add(Icon("energy", BoltParts(32, 32, 1.15f, 0xFFD34A)));
    // Bonus_5B and Bonus_1 carry the same picture, but each is a sprite with its own place in the
    // atlas.
    atlas.Add(Icon("Bonus_5B", OnBadge(Badge(0x2D7FC4, 0x58C3FF), Pictogram("collect"))));
    atlas.Add(Icon("Bonus_1", OnBadge(Badge(0x2D7FC4, 0x58C3FF), Pictogram("collect"))));
    atlas.Add(
        Icon("Bonus_2", OnBadge(Badge(0xC8602A, 0xF6A53B), BoltParts(32, 32, 0.9f, 0xFFF1A8))));
    // The coin is shrunk by OnBadge as well, so its radius of 22 shows as 17.6 within the badge's
    // face of 25.
    atlas.Add(Icon("Bonus_3", OnBadge(Badge(0xC8921E, 0xFFE27A), CoinParts(32, 33, 22), 0.8f)));
    atlas.Add(Icon(
        "tip!03",
        {Fill(Union({Disc(32, 29, 24), Poly({{20, 46}, {30, 50}, {14, 60}})}), Rgb(0xFFFFFF)),
         Fill(Union({Line({{32, 16}, {32, 32}}, 7), Disc(32, 42, 4)}), Rgb(0xF6A53B), false)}));
    atlas.Add(Icon("chest_16", ChestParts(0xB86B2E, 0xFFD34A)));
    {
        std::vector<Part> gold = ChestParts(0x8E4FC2, 0xFFD34A);
        // Placed after the body and before the lid, so the lid hides the lower part of the coins
        // and they seem to pile up behind it.
        gold.insert(
            gold.begin() + 1,
            Fill(Union({Disc(22, 16, 7), Disc(32, 12, 8), Disc(42, 16, 7)}), Rgb(0xFFD34A)));
        gold.push_back(Shine(Star(46, 10, 6, 2.5f), 0.9f));
        atlas.Add(Icon("Upgrade_Treasure", gold));
    }

    // Prestige medals 1 to 10, a ribbon and a star each: bronze, silver, gold, then gems.
    const uint32_t medals[10][2] = {
        {0x9C5B2E, 0xD08A4E}, {0x8A8F99, 0xD5DAE3}, {0xC8921E, 0xFFD54A}, {0x3E8E8A, 0x7FE0D6},
        {0x6B3FA0, 0xC49BFF}, {0xB03A48, 0xFF7A8A}, {0x2D7FC4, 0x8FD3FF}, {0x2E8B57, 0x8FE3A8},
        {0xC8602A, 0xFFB070}, {0x22202A, 0xB8A0FF}};
    // The first colour of a row paints the ribbon and the rim, the second the face. The ribbon
    // comes first so that the disc covers its upper ends.
    for (int i = 0; i < 10; ++i) {
        std::vector<Part> m = {Fill(Union({Poly({{20, 40}, {30, 40}, {26, 62}, {20, 56}}),
                                           Poly({{44, 40}, {34, 40}, {38, 62}, {44, 56}})}),
                                    Rgb(medals[i][0])),
                               Fill(Disc(32, 28, 22), Rgb(medals[i][0])),
                               Fill(Disc(32, 27, 17), Rgb(medals[i][1]), false),
                               Fill(Star(32, 28, 13, 5.5f), Color::White(), false)};
        atlas.Add(Icon("ranking" + std::to_string(i + 1), m));
    }

    // Boost badges: the multiplier written large on an amber disc.
    for (const char* mul : {"2", "4", "5", "10", "20", "50", "100", "500", "1000"}) {
        const std::string text = std::string("x") + mul;
        // Longer texts get smaller digits to stay on the disc. "x10" at 20, "x100" at 15 and
        // "x1000" at 12 come out about 46, 48 and 50 pixels wide, against a disc of 56.
        const float height = text.size() <= 3 ? 20.0f : text.size() == 4 ? 15.0f : 12.0f;
        std::vector<Part> b = {Fill(Disc(32, 32, 28), Rgb(0xF6A53B)),
                               Fill(Disc(32, 30, 23), Rgb(0xFFC24D), false)};
        Append(b, BoltParts(50, 14, 0.4f, 0xFFF1A8));
        // The stroke is 0.22 of the height, so small labels also get thinner lines. Glyph knows
        // only the digits 0, 1, 2, 4 and 5, enough for the multipliers listed above.
        b.push_back(Fill(Label(text, 32, 34, height, height * 0.22f), Color::White()));
        atlas.Add(Icon("boost_x" + std::string(mul), b, 2.0f));
    }

    // CEO portraits: fourteen cats, each with its own coat and accessory.
    const Coat coats[14] = {{0xF7A440, 0xFFD0A0, 0xD9822B}, {0x9AA0AA, 0xE0C0C8, 0x6E747E},
                            {0x3A3440, 0xB08090, 0x3A3440}, {0xF4F1EC, 0xFFC0CC, 0xF4F1EC},
                            {0xE8A060, 0xFFD0A0, 0x4A3A34}, {0x8A5A3C, 0xE0A080, 0x5E3A24},
                            {0xF2DDB0, 0xFFD0C0, 0xD9B880}, {0xEDE4D8, 0xF0B0B8, 0x7A5A4A},
                            {0xD9822B, 0xFFD0A0, 0xB05A1A}, {0x6E747E, 0xD0B0B8, 0x4A4E56},
                            {0xC9B8A8, 0xF0C8C0, 0x8A7868}, {0x5E3A24, 0xC09080, 0x3A2418},
                            {0xFFE0A8, 0xFFC8B0, 0xE0B070}, {0x2A2A34, 0x9080A0, 0x55556A}};
    // Names run from ceo_01 to ceo_14. The accessory repeats after five coats, so ceo_01, ceo_06
    // and ceo_11 wear a tie and differ only in their coats.
    for (int i = 0; i < 14; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "ceo_%02d", i + 1);
        atlas.Add(Icon(name, CeoPortrait(coats[i], i % 5)));
    }

    // Guide tips: the window each tip leads to, on a cream badge.
    for (const char* g :
         {"upgrade", "research", "achievement", "mission", "shop", "spin", "chest"}) {
        // These names serve both as the sprite's suffix and as the key for Pictogram, so each must
        // match a case there or the badge stays empty.
        atlas.Add(
            Icon(std::string("guide_") + g, OnBadge(Badge(0xE0A040, 0xFFF3DC), Pictogram(g))));
    }

    // Research (blue badge) and epic research (purple badge with a star).
    for (const char* r :
         {"speed", "price", "service", "revenue", "collect", "boost", "cost", "chest", "fly"}) {
        atlas.Add(
            Icon(std::string("research_") + r, OnBadge(Badge(0x2D7FC4, 0x58C3FF), Pictogram(r))));
        if (std::string(r) == "cost") continue;  // no epic row lowers costs
        // A little smaller than on the blue badge, as the star takes up the upper right corner.
        std::vector<Part> epic = OnBadge(Badge(0x6B3FA0, 0xA77BE0), Pictogram(r), 0.72f);
        epic.push_back(Fill(Star(51, 13, 10, 4.2f), Rgb(0xFFD34A)));
        atlas.Add(Icon(std::string("epic_") + r, epic));
    }

    // Window and menu controls.
    atlas.Add(Gear());
    atlas.Add(Icon(
        "icon_sound",
        {Fill(Poly({{12, 25}, {22, 25}, {34, 14}, {34, 50}, {22, 39}, {12, 39}}), Rgb(0xE8ECF4)),
         Fill(Union({Minus(Ring(34, 32, 10, 4), Box(24, 32, 10, 20, 0)),
                     Minus(Ring(34, 32, 19, 4), Box(24, 32, 10, 30, 0))}),
              Rgb(0xE8ECF4))}));
    atlas.Add(Icon("icon_music", {Fill(Union({Disc(20, 46, 8), Disc(44, 40, 8),
                                              Line({{27, 46}, {27, 14}, {51, 8}, {51, 40}}, 4.5f)}),
                                       Rgb(0xE8ECF4))}));
    atlas.Add(Icon(
        "icon_language",
        {Fill(Disc(32, 32, 25), Rgb(0x58C3FF)),
         Fill(Union({Ring(32, 32, 25, 0.1f), Line({{7, 32}, {57, 32}}, 2.5f),
                     Line({{32, 7}, {32, 57}}, 2.5f), Ring(32, 32, 25, 2.5f),
                     [](float x, float y) {
                         // Stretching x by 2.2 before measuring turns a circle of radius 25 into
                         // an upright ellipse about 11.4 to each side. Dividing by 2.2 gives
                         // pixels at its left and right, where the line is 2.4 wide; towards the
                         // poles it grows thicker.
                         return std::fabs(std::hypot((x - 32) * 2.2f, y - 32) - 25) / 2.2f - 1.2f;
                     }}),
              Color::White(), false),
         Fill(Line({{12, 20}, {52, 20}}, 2), Color::White(), false),
         Fill(Line({{12, 44}, {52, 44}}, 2), Color::White(), false)}));
    atlas.Add(Icon("icon_plus",
                   {Fill(Disc(32, 32, 26), Rgb(0x6BD66B)),
                    Fill(Union({Line({{32, 18}, {32, 46}}, 7), Line({{18, 32}, {46, 32}}, 7)}),
                         Color::White(), false)}));
    atlas.Add(
        Icon("icon_check", {Fill(Disc(32, 32, 26), Rgb(0x3FB34A)),
                            Fill(Line({{19, 33}, {28, 42}, {46, 22}}, 7), Color::White(), false)}));
    atlas.Add(
        Icon("icon_lock",
             {Fill(Ring(32, 24, 11, 5), Rgb(0xB8BCC6)), Fill(Box(32, 42, 18, 14, 4), Rgb(0xFFC24D)),
              Fill(Union({Disc(32, 39, 4), Box(32, 45, 1.8f, 5, 1)}), kInk, false)}));
    atlas.Add(
        Icon("icon_next", {Fill(Poly({{22, 12}, {46, 32}, {22, 52}, {16, 46}, {32, 32}, {16, 18}}),
                                Color::White())}));
    // The mirror image of icon_next: each x is replaced by 64 - x, so 22 becomes 42 and 46 becomes
    // 18.
    atlas.Add(
        Icon("icon_prev", {Fill(Poly({{42, 12}, {18, 32}, {42, 52}, {48, 46}, {32, 32}, {48, 18}}),
                                Color::White())}));
    for (const char* m : {"shop", "mission", "research", "achievement", "spin", "upgrade"}) {
        // The pictogram at full size and without a badge, unlike the guide and research sprites
        // made from the same parts.
        atlas.Add(Icon(std::string("icon_") + m, Pictogram(m)));
    }

    // Tabs: the selected one orange, the others dim navy (sliced).
    for (const auto& [name, top, bottom] :
         {std::tuple{"tab_on", 0xFFC06A, 0xF6A53B}, std::tuple{"tab_off", 0x4A5878, 0x3A4766}}) {
        // Built without Icon, so it gets no ink contour, and it is 48 high instead of 64. The
        // border keeps 20 pixels on the left, right and top and 8 at the bottom.
        SpriteArt tab{name, 64, 48, {20, 8, 20, 20}, {}};
        // Plain colours that the closure can copy, as it runs after this loop has ended.
        const Color t = Rgb(top), b = Rgb(bottom);
        tab.layers.push_back([t, b](float x, float y) {
            const float d = RoundedBox(x, y + 10, 32, 24, 31, 24, 16);
            Color c = Mix(t, b, std::clamp(y / 48.0f, 0.0f, 1.0f));
            c.a *= Coverage(d);
            return c;
        });
        atlas.Add(tab);
    }
}

// The tutorial's pointing hand, finger down: a fist with its index finger out, a cuff.
void AddGuideIcons(AtlasPainter& atlas) {
    // The box at the left is the thumb side of the fist; joined with the larger one, it forms a
    // single outline.
    const Sdf fist = Union({Box(36, 24, 15, 12, 7), Box(22, 27, 6, 9, 5)});
    const Sdf finger = Box(27, 44, 5.5f, 14, 5.5f);
    // The cuff is drawn first so that the fist covers its lower edge. The finger ends at y 58, a
    // little left of the middle, which is where the hand points. The two thin lines are laid over
    // the fist to part the folded fingers.
    atlas.Add(Icon("guide_hand",
                   {Fill(Box(37, 8, 16, 5, 2), Rgb(0x58C3FF)),
                    Fill(Union({fist, finger}), Rgb(0xFFF3DC)),
                    Fill(Line({{35, 30}, {49, 30}}, 1.6f), kInk, false),
                    Fill(Line({{36, 24}, {50, 24}}, 1.6f), kInk, false),
                    Shine(Box(26, 47, 2, 8, 2), 0.6f)}));
}

// The cats' emoji, drawn large and simple: each shows as one rising picture over a seated cat.
void AddEmojiIcons(AtlasPainter& atlas) {
    // Two overlapping discs make the upper lobes, and a triangle from y 31 down to 55 makes the
    // point. As one union they fill without seams.
    atlas.Add(Icon("emoji_heart",
                   {Fill(Union({Disc(22, 25, 13), Disc(42, 25, 13),
                                Poly({{10.5f, 31}, {53.5f, 31}, {32, 55}})}),
                         Rgb(0xFF5A7A)),
                    Shine(Disc(19, 21, 4.5f))}));
    atlas.Add(Icon("emoji_star", {Fill(Star(32, 34, 27, 12), Rgb(0xFFD54A)),
                                  Shine(Disc(26, 26, 3.5f))}));
    // Two heads, two stems and a slanted beam in one union, so the note reads as a single shape.
    atlas.Add(Icon("emoji_note",
                   {Fill(Union({Disc(18, 47, 8), Disc(45, 41, 8), Box(24.5f, 29, 2.4f, 18, 1),
                                Box(51.5f, 23, 2.4f, 18, 1),
                                Poly({{22, 9}, {54, 3}, {54, 11}, {22, 17}})}),
                         Rgb(0xB197E0))}));
    // The triangle's base at y 34 runs from 18.5 to 45.5, almost the width of the disc at that
    // height (18.25 to 45.75), so the sides run into the round part without a visible step.
    atlas.Add(Icon("emoji_drop",
                   {Fill(Union({Disc(32, 40, 15), Poly({{32, 5}, {18.5f, 34}, {45.5f, 34}})}),
                         Rgb(0x7FD8FF)),
                    Shine(Disc(26, 40, 4))}));
    // Four long points reach out to 28 from the centre, and the corners between them lie only 6
    // away in x and y, which gives the thin rays.
    atlas.Add(Icon("emoji_sparkle",
                   {Fill(Poly({{32, 4}, {38, 26}, {60, 32}, {38, 38}, {32, 60}, {26, 38},
                               {4, 32}, {26, 26}}),
                         Rgb(0xFFF3A0))}));
    atlas.Add(Icon("emoji_smile",
                   {Fill(Disc(32, 32, 26), Rgb(0xFFD54A)),
                    Fill(Disc(23, 27, 3.8f), kInk, false), Fill(Disc(41, 27, 3.8f), kInk, false),
                    Fill(Line({{20, 38}, {26, 45}, {38, 45}, {44, 38}}, 3.6f), kInk, false),
                    Shine(Disc(22, 19, 4))}));
}

}  // namespace tools
