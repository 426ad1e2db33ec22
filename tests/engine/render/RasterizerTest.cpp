// The station's rasterizer: the fill rule (edges shared without cracks or double cover, pixel
// centres on an edge), sub-pixel corners, the depth buffer whatever the order, translucent
// pieces tested but not writing depth, smooth corner colours, and the same pixels every run.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/Rasterizer.h"

namespace engine {
namespace {

constexpr int kW = 64, kH = 48;

struct Frame {
    std::vector<uint32_t> pixels = std::vector<uint32_t>(kW * kH);
    Rasterizer raster;
    explicit Frame(Color background = Color::Black()) {
        PixelTarget t;
        t.pixels = pixels.data();
        t.width = kW;
        t.height = kH;
        t.pitch = kW;
        t.redLow = true;
        t.alphaMask = 0xFF000000u;
        raster.Begin(t, background);
    }
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * kW + x] & 0xFFFFFF; }
    int Red(int x, int y) const { return static_cast<int>(At(x, y) & 0xFF); }
};

DrawVertex V(float x, float y, float depth, uint8_t r = 255, uint8_t g = 255, uint8_t b = 255,
             uint8_t a = 255) {
    return DrawVertex{x, y, r, g, b, a, depth};
}

// Counts how often each pixel was covered: every triangle adds 1 to red, blended at half over
// black would hide double cover, so draw each one alone and add up.
std::vector<int> Coverage(const std::vector<DrawVertex>& tris) {
    std::vector<int> cover(kW * kH, 0);
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        Frame f;
        f.raster.Triangles(&tris[i], 3, false);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) cover[static_cast<size_t>(y) * kW + x] += f.Red(x, y) > 0;
    }
    return cover;
}

TEST(RasterizerTest, NeighboursSharingEdgesCoverEveryPixelOnceWithoutCracks) {
    // A grid of corners nudged off the pixel raster by odd fractions, cut into triangles both
    // ways: every pixel centre inside the outer square is covered exactly once.
    constexpr int n = 6;
    auto corner = [](int i, int j) {
        const bool edge = i == 0 || j == 0 || i == n || j == n;
        const float dx = edge ? 0.0f : static_cast<float>((i * 7 + j * 3) % 11) * 0.23f - 1.1f;
        const float dy = edge ? 0.0f : static_cast<float>((i * 5 + j * 9) % 13) * 0.19f - 1.2f;
        return DrawVertex{4.0f + i * 9.0f + dx, 3.0f + j * 7.0f + dy, 255, 255, 255, 255, 1.0f};
    };
    std::vector<DrawVertex> tris;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            const DrawVertex a = corner(i, j), b = corner(i + 1, j), c = corner(i + 1, j + 1),
                             d = corner(i, j + 1);
            if ((i + j) % 2 == 0) {
                tris.insert(tris.end(), {a, b, c, a, c, d});
            } else {
                tris.insert(tris.end(), {a, b, d, b, c, d});
            }
        }
    }
    const std::vector<int> cover = Coverage(tris);
    // The outer square runs from (4, 3) to (58, 45): centres 4.5..57.5 and 3.5..44.5.
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const bool inside = x >= 4 && x < 58 && y >= 3 && y < 45;
            EXPECT_EQ(cover[static_cast<size_t>(y) * kW + x], inside ? 1 : 0) << x << "," << y;
        }
    }
}

TEST(RasterizerTest, CentresOnATopOrLeftEdgeAreInAndOnABottomOrRightEdgeOut) {
    // A square from (2, 2) to (6, 6) on pixel edges, and one whose edges run through centres.
    Frame f;
    std::vector<DrawVertex> sq{V(2, 2, 1), V(6, 2, 1), V(6, 6, 1),
                               V(2, 2, 1), V(6, 6, 1), V(2, 6, 1)};
    f.raster.Triangles(sq.data(), sq.size(), false);
    int count = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) count += f.Red(x, y) > 0;
    EXPECT_EQ(count, 16);
    Frame g;
    std::vector<DrawVertex> c{V(10.5f, 10.5f, 1), V(13.5f, 10.5f, 1), V(13.5f, 13.5f, 1),
                              V(10.5f, 10.5f, 1), V(13.5f, 13.5f, 1), V(10.5f, 13.5f, 1)};
    g.raster.Triangles(c.data(), c.size(), false);
    EXPECT_GT(g.Red(10, 10), 0);  // top-left centre on both edges: in
    EXPECT_EQ(g.Red(13, 12), 0);  // on the right edge: out
    EXPECT_EQ(g.Red(11, 13), 0);  // on the bottom edge: out
    EXPECT_GT(g.Red(12, 12), 0);
}

TEST(RasterizerTest, CornersKeepASixteenthOfAPixel) {
    // An edge moved by a sixteenth across a pixel centre changes that pixel; by less than half
    // a sixteenth it snaps back.
    auto covered = [](float x) {
        Frame f;
        std::vector<DrawVertex> t{V(x, 0, 1), V(20, 0, 1), V(x, 20, 1)};
        f.raster.Triangles(t.data(), t.size(), false);
        return f.Red(5, 2) > 0;
    };
    EXPECT_TRUE(covered(5.5f));               // the centre on the left edge
    EXPECT_FALSE(covered(5.5f + 1.0f / 16));  // a sixteenth to the right: out
    EXPECT_TRUE(covered(5.5f + 1.0f / 40));   // snaps back onto the centre
}

TEST(RasterizerTest, TheNearerPieceShowsWhateverTheOrderAndIntersectionsCut) {
    // Two triangles crossing in depth: the left half of one is nearer, the right half of the
    // other. Both orders give the same frame.
    const std::vector<DrawVertex> red{V(0, 0, 1.0f, 255, 0, 0),   V(64, 0, 0.5f, 255, 0, 0),
                                      V(0, 48, 1.0f, 255, 0, 0),  V(64, 0, 0.5f, 255, 0, 0),
                                      V(64, 48, 0.5f, 255, 0, 0), V(0, 48, 1.0f, 255, 0, 0)};
    const std::vector<DrawVertex> blue{V(0, 0, 0.5f, 0, 0, 255),   V(64, 0, 1.0f, 0, 0, 255),
                                       V(0, 48, 0.5f, 0, 0, 255),  V(64, 0, 1.0f, 0, 0, 255),
                                       V(64, 48, 1.0f, 0, 0, 255), V(0, 48, 0.5f, 0, 0, 255)};
    Frame a, b;
    a.raster.Triangles(red.data(), red.size(), false);
    a.raster.Triangles(blue.data(), blue.size(), false);
    b.raster.Triangles(blue.data(), blue.size(), false);
    b.raster.Triangles(red.data(), red.size(), false);
    EXPECT_EQ(a.pixels, b.pixels);
    EXPECT_EQ(a.At(10, 20), 0x0000FFu);  // red (R in the low byte) nearer on the left
    EXPECT_EQ(a.At(54, 20), 0xFF0000u);  // blue nearer on the right
    EXPECT_EQ(a.raster.stats().pixelsWritten + b.raster.stats().pixelsWritten,
              static_cast<uint64_t>(kW * kH) * 3)
        << "each order writes the whole frame once, and the nearer half again";
}

TEST(RasterizerTest, TranslucentPiecesAreTestedAgainstDepthButDoNotWriteIt) {
    Frame f;
    // An opaque black wall at depth 0.5 over the left half.
    const std::vector<DrawVertex> wall{V(0, 0, 0.5f, 0, 0, 0),   V(32, 0, 0.5f, 0, 0, 0),
                                       V(32, 48, 0.5f, 0, 0, 0), V(0, 0, 0.5f, 0, 0, 0),
                                       V(32, 48, 0.5f, 0, 0, 0), V(0, 48, 0.5f, 0, 0, 0)};
    f.raster.Triangles(wall.data(), wall.size(), false);
    // Two translucent white veils over everything, behind the wall and in front of it: the one
    // behind shows only beside the wall, the one in front everywhere, and the one behind is
    // drawn after the one in front without being hidden by it.
    const float behind = 0.25f, front = 1.0f;
    f.raster.Rect({0, 0, 64, 48}, {1, 1, 1, 0.5f}, front);
    f.raster.Rect({0, 0, 64, 48}, {1, 1, 1, 0.5f}, behind);
    EXPECT_EQ(f.Red(10, 10), 128);       // wall (cleared black too) under the front veil only
    EXPECT_EQ(f.Red(50, 10), 128 + 64);  // background under both
    EXPECT_FLOAT_EQ(f.raster.DepthAt(10, 10), 0.5f);
    EXPECT_FLOAT_EQ(f.raster.DepthAt(50, 10), 0.0f);
    // A translucent triangle behind the wall leaves it alone.
    const std::vector<DrawVertex> glass{V(0, 0, 0.4f, 255, 0, 0, 128),
                                        V(64, 0, 0.4f, 255, 0, 0, 128),
                                        V(0, 48, 0.4f, 255, 0, 0, 128)};
    const uint32_t before = f.At(4, 4);
    f.raster.Triangles(glass.data(), glass.size(), true);
    EXPECT_EQ(f.At(4, 4), before);
}

TEST(RasterizerTest, CornersOfDifferentColoursShadeSmoothly) {
    Frame f;
    const std::vector<DrawVertex> t{V(0, 0, 1, 255, 0, 0), V(64, 0, 1, 0, 255, 0),
                                    V(0, 48, 1, 0, 0, 255)};
    f.raster.Triangles(t.data(), t.size(), false);
    const uint32_t near0 = f.At(1, 1), mid = f.At(16, 12);
    EXPECT_GT(near0 & 0xFF, 240u);  // almost all red by the red corner
    const uint32_t r = mid & 0xFF, g = (mid >> 8) & 0xFF, b = (mid >> 16) & 0xFF;
    EXPECT_NEAR(static_cast<int>(r), 128, 8);  // a quarter of the way to each other corner
    EXPECT_NEAR(static_cast<int>(g), 64, 8);
    EXPECT_NEAR(static_cast<int>(b), 64, 8);
}

TEST(RasterizerTest, TheSameListDrawsTheSamePixelsEveryRunAndOffScreenCornersAreSafe) {
    std::vector<DrawVertex> tris;
    for (int i = 0; i < 200; ++i) {
        const float x = static_cast<float>((i * 37) % 70) - 3.0f,
                    y = static_cast<float>((i * 53) % 55) - 3.0f;
        const auto c = static_cast<uint8_t>(i * 11);
        const float d = 0.1f + static_cast<float>((i * 13) % 17) * 0.05f;
        tris.insert(tris.end(),
                    {V(x, y, d, c, 255 - c, 40), V(x + 9.3f, y + 1.7f, d * 1.2f, c, 255 - c, 40),
                     V(x + 2.1f, y + 8.8f, d * 0.8f, c, 255 - c, 40)});
    }
    // Far off screen, huge and not a number: nothing drawn out of bounds, nothing crashes.
    tris.insert(tris.end(), {V(-1e9f, -1e9f, 1), V(1e9f, 10, 1), V(5, 1e9f, 1)});
    tris.insert(tris.end(), {V(NAN, 0, 1), V(5, 5, 1), V(0, 5, 1)});
    Frame a, b;
    a.raster.Triangles(tris.data(), tris.size(), false);
    b.raster.Triangles(tris.data(), tris.size(), false);
    EXPECT_EQ(a.pixels, b.pixels);
    EXPECT_EQ(a.raster.stats().pixelsWritten, b.raster.stats().pixelsWritten);
}

}  // namespace
}  // namespace engine
