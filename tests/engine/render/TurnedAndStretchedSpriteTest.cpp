// Two fast paths of the software renderer draw what the plain path would: a piece of one colour
// stretched over a large area (a panel's middle) becomes a tinted fill, and a turned sprite is
// drawn as two textured triangles about its pivot.
#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/render/sdl/PngFile.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/resources/Assets.h"

namespace engine {
namespace {

class TurnedAndStretchedSpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        Assets::SetRoot(CATLINE_ASSETS);
        atlas.path = "atlas/SampleUI.png";
        atlas.width = atlas.height = 1024;
    }
    // One sprite command over a black 100 x 100 target: the "white" sprite (8 x 8 at 318, 496).
    RgbaImage Draw(PixelRect dst, Color tint, float angle) {
        DrawList list;
        list.Reset(100, 100);
        DrawCmd& cmd = list.cmds.emplace_back();
        cmd.kind = DrawKind::Sprite;
        cmd.texture = &atlas;
        cmd.src = {318, 496, 8, 8};
        cmd.dst = dst;
        cmd.color = tint;
        cmd.angle = angle;
        cmd.pivotX = dst.x + dst.w * 0.5f;
        cmd.pivotY = dst.y + dst.h * 0.5f;
        auto renderer = SdlRenderer::Offscreen(100, 100);
        RgbaImage image;
        if (!renderer) return image;
        renderer->Draw(list);
        renderer->ReadPixels(image);
        return image;
    }
    static const uint8_t* At(const RgbaImage& image, int x, int y) {
        return &image.pixels[(static_cast<size_t>(y) * image.width + x) * 4];
    }
    Texture atlas;
};

TEST_F(TurnedAndStretchedSpriteTest, AOneColourPieceStretchedIsFilledWithItsTintedColour) {
    const RgbaImage image = Draw({10, 10, 80, 80}, {0.5f, 1.0f, 0.25f, 1.0f}, 0.0f);
    ASSERT_EQ(image.width, 100);
    for (const auto& [x, y] : {std::pair{10, 10}, {50, 50}, {89, 89}}) {
        const uint8_t* p = At(image, x, y);
        EXPECT_NEAR(p[0], 128, 1) << x << "," << y;
        EXPECT_EQ(p[1], 255);
        EXPECT_NEAR(p[2], 64, 1);
    }
    EXPECT_EQ(At(image, 9, 50)[1], 0) << "nothing outside the piece";
    EXPECT_EQ(At(image, 90, 50)[1], 0);
}

TEST_F(TurnedAndStretchedSpriteTest, ATurnedSpriteTurnsAboutItsPivotAndKeepsItsTint) {
    // A 40 x 40 square turned 45 degrees: a diamond reaching 28 pixels from the centre.
    const RgbaImage image = Draw({30, 30, 40, 40}, {1.0f, 0.0f, 0.0f, 1.0f}, 45.0f);
    ASSERT_EQ(image.width, 100);
    EXPECT_GT(At(image, 50, 50)[0], 200) << "the middle";
    EXPECT_GT(At(image, 50, 25)[0], 200) << "the top tip, above the upright square";
    EXPECT_GT(At(image, 75, 50)[0], 200) << "the right tip";
    EXPECT_EQ(At(image, 50, 50)[1], 0) << "tinted red";
    EXPECT_LT(At(image, 32, 32)[0], 30) << "the upright square's corner is left empty";
    EXPECT_LT(At(image, 68, 68)[0], 30);
}

}  // namespace
}  // namespace engine
