// A label's drop shadow comes out of the software renderer in one piece with the label: dark
// pixels beside the light ones, the label where it would be without one, and both faded by the
// label's opacity.
#include <gtest/gtest.h>

#include "engine/render/sdl/PngFile.h"
#include "engine/render/sdl/SdlRenderer.h"

namespace engine {
namespace {

struct ShadowCounts {
    int light = 0, dark = 0;
    int firstLightColumn = -1;
};

ShadowCounts DrawLabel(Color shadow, float alpha) {
    DrawList list;
    list.Reset(120, 60);
    list.background = {0.5f, 0.5f, 0.5f, 1.0f};
    DrawCmd& cmd = list.cmds.emplace_back();
    cmd.kind = DrawKind::Text;
    cmd.dst = {0, 0, 120, 60};
    cmd.color = {1, 1, 1, alpha};
    cmd.text = "+88";
    cmd.fontPixels = 40;
    cmd.bold = true;
    cmd.wrap = false;
    cmd.shadow = shadow;
    cmd.shadowX = 4;
    cmd.shadowY = 4;
    auto renderer = SdlRenderer::Offscreen(120, 60);
    EXPECT_NE(renderer, nullptr);
    ShadowCounts out;
    if (!renderer) return out;
    renderer->Draw(list);
    RgbaImage image;
    EXPECT_TRUE(renderer->ReadPixels(image));
    for (int x = 0; x < image.width; ++x) {
        for (int y = 0; y < image.height; ++y) {
            const uint8_t r = image.pixels[static_cast<size_t>((y * image.width + x) * 4)];
            if (r > 230) {
                ++out.light;
                if (out.firstLightColumn < 0) out.firstLightColumn = x;
            }
            if (r < 40) ++out.dark;
        }
    }
    return out;
}

TEST(TextShadowTest, TheShadowLiesBesideTheLabelAndFadesWithIt) {
    const ShadowCounts plain = DrawLabel(Color::Clear(), 1.0f);
    const ShadowCounts shadowed = DrawLabel({0, 0, 0, 1}, 1.0f);
    ASSERT_GT(plain.light, 50) << "no font to draw with";
    EXPECT_EQ(plain.dark, 0);
    EXPECT_GT(shadowed.dark, 20);
    // The label stays where it was: the shadow only adds below and to the right.
    EXPECT_EQ(shadowed.firstLightColumn, plain.firstLightColumn);
    EXPECT_GT(shadowed.light, plain.light / 2);
    // Half faded: neither the label's white nor the shadow's black survives.
    const ShadowCounts faded = DrawLabel({0, 0, 0, 1}, 0.5f);
    EXPECT_EQ(faded.light, 0);
    EXPECT_EQ(faded.dark, 0);
}

}  // namespace
}  // namespace engine
