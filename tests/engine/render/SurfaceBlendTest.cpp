// Translucent rectangles blended straight into a surface (the software renderer's fast path
// for particles) give the colour an alpha blend should, cover the pixel centres of the
// rectangle, keep the surface's alpha, and refuse a surface they cannot write.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/sdl/SdlRenderer.h"
#include "engine/render/sdl/SurfaceBlend.h"

namespace engine {
namespace {

DrawCmd BlendFill(PixelRect dst, Color color) {
    DrawCmd cmd;
    cmd.kind = DrawKind::Fill;
    cmd.dst = dst;
    cmd.color = color;
    return cmd;
}

TEST(SurfaceBlendTest, RectanglesBlendByTheirAlphaOnEitherByteOrderAndKeepTheSurfacesAlpha) {
    for (Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 6, 32, format);
        ASSERT_NE(s, nullptr);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 40, 255, 255));
        // Half red, then a quarter white over part of it; the second reaches off the surface.
        const DrawCmd cmds[] = {BlendFill({1.4f, 0.6f, 4.0f, 3.0f}, {1, 0, 0, 128 / 255.0f}),
                                BlendFill({3.5f, 2.5f, 10, 10}, {1, 1, 1, 64 / 255.0f})};
        ASSERT_TRUE(IsBlendedRect(cmds[0]) && IsBlendedRect(cmds[1]));
        ASSERT_TRUE(BlendRects(*s, cmds, 2));
        auto at = [&](int x, int y) {
            Uint8 r, g, b, a;
            const auto* row = static_cast<const Uint32*>(s->pixels) + y * (s->pitch / 4);
            SDL_GetRGBA(row[x], s->format, &r, &g, &b, &a);
            return std::vector<int>{r, g, b, a};
        };
        EXPECT_EQ(at(0, 0), (std::vector<int>{0, 40, 255, 255}));  // outside both
        // Pixels 1..4 across and 1..3 down have their centres in the first rectangle.
        EXPECT_EQ(at(1, 1), (std::vector<int>{128, 20, 127, 255}));
        EXPECT_EQ(at(4, 2), (std::vector<int>{128, 20, 127, 255}));
        EXPECT_EQ(at(5, 1), (std::vector<int>{0, 40, 255, 255}));
        EXPECT_EQ(at(1, 4), (std::vector<int>{0, 40, 255, 255}));
        // Both over one pixel, one over the next, to the surface's edge.
        EXPECT_EQ(at(4, 3), (std::vector<int>{160, 79, 159, 255}));
        EXPECT_EQ(at(7, 5), (std::vector<int>{64, 94, 255, 255}));
        SDL_FreeSurface(s);
    }
}

TEST(SurfaceBlendTest, OnlyUprightUnclippedTranslucentFillsAndUsualFormatsTakeThePath) {
    DrawCmd fill = BlendFill({0, 0, 2, 2}, {1, 1, 1, 0.5f});
    EXPECT_TRUE(IsBlendedRect(fill));
    DrawCmd turned = fill;
    turned.angle = 10;
    DrawCmd clipped = fill;
    clipped.clipped = true;
    DrawCmd opaque = BlendFill({0, 0, 2, 2}, {1, 1, 1, 1});
    DrawCmd invisible = BlendFill({0, 0, 2, 2}, {1, 1, 1, 0});
    DrawCmd tris = fill;
    tris.kind = DrawKind::Triangles;
    for (const DrawCmd& c : {turned, clipped, opaque, invisible, tris}) {
        EXPECT_FALSE(IsBlendedRect(c));
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 16, SDL_PIXELFORMAT_RGB565);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, 0x1234);
    EXPECT_FALSE(BlendRects(*s, &fill, 1));
    EXPECT_EQ(static_cast<const Uint16*>(s->pixels)[0], 0x1234);
    SDL_FreeSurface(s);
}

TEST(SurfaceBlendTest, AWindowsSoftwareRendererShowsTheBlendedRectanglesInItsFrame) {
    // The tests run on SDL's dummy video driver, whose windows have a frame buffer.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("blend", 0, 0, 64, 48, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        auto renderer = SdlRenderer::ForWindow(window, false, RendererPath::Software);
        ASSERT_NE(renderer, nullptr);
        EXPECT_STREQ(renderer->Name(), "software");
        // An opaque fill through SDL, then a translucent one over half of it, then an opaque
        // one over a corner again: the order holds across the two paths.
        DrawList list;
        list.Reset(64, 48);
        list.background = {0, 0, 0, 1};
        list.cmds.push_back(BlendFill({0, 0, 64, 48}, {0, 0, 1, 1}));
        list.cmds.push_back(BlendFill({0, 0, 32, 48}, {1, 0, 0, 0.5f}));
        list.cmds.push_back(BlendFill({0, 0, 8, 8}, {0, 1, 0, 1}));
        renderer->Draw(list);
        RgbaImage image;
        ASSERT_TRUE(renderer->ReadPixels(image));
        auto px = [&](int x, int y) {
            const uint8_t* p = &image.pixels[(static_cast<size_t>(y) * 64 + x) * 4];
            return std::vector<int>{p[0], p[1], p[2]};
        };
        EXPECT_EQ(px(20, 20), (std::vector<int>{128, 0, 127}));
        EXPECT_EQ(px(50, 20), (std::vector<int>{0, 0, 255}));
        EXPECT_EQ(px(2, 2), (std::vector<int>{0, 255, 0}));
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace engine
