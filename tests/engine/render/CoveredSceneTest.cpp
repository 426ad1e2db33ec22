// Under a window's full-screen dimming mask the station is drawn one frame in three and the
// frames between show its last drawing; without a mask, or when the mask goes, every frame
// draws it afresh.
#include <gtest/gtest.h>

#include "engine/render/sdl/SdlRenderer.h"

namespace engine {
namespace {

constexpr int kMaskW = 64, kMaskH = 48;

// A scene triangle over the whole frame in `red` (0..255), and a mask over it when asked.
void MaskedFrame(DrawList& list, uint8_t red, bool masked) {
    list.Reset(kMaskW, kMaskH);
    list.vertices = {DrawVertex{-10, -10, red, 0, 0, 255, 1.0f},
                     DrawVertex{200, -10, red, 0, 0, 255, 1.0f},
                     DrawVertex{-10, 200, red, 0, 0, 255, 1.0f}};
    DrawCmd& tri = list.cmds.emplace_back();
    tri.kind = DrawKind::Triangles;
    tri.first = 0;
    tri.count = 3;
    tri.scene = true;
    if (masked) {
        DrawCmd& mask = list.cmds.emplace_back();
        mask.kind = DrawKind::Fill;
        mask.dst = {0, 0, kMaskW, kMaskH};
        mask.color = {0, 0, 0, 0.5f};
    }
}

int MaskedRedAt(SdlRenderer& r) {
    RgbaImage image;
    EXPECT_TRUE(r.ReadPixels(image));
    return image.pixels[(static_cast<size_t>(10) * kMaskW + 10) * 4];
}

TEST(CoveredSceneTest, UnderAMaskTheStationIsDrawnOneFrameInThree) {
    auto renderer = SdlRenderer::Offscreen(kMaskW, kMaskH);
    ASSERT_NE(renderer, nullptr);
    DrawList list;
    // The scene's colour changes every frame; under the mask it shows at frames 1 and 4.
    const uint8_t reds[] = {200, 100, 60, 240, 20};
    const int shown[] = {200, 200, 200, 240, 240};
    for (int i = 0; i < 5; ++i) {
        MaskedFrame(list, reds[i], true);
        renderer->Draw(list);
        EXPECT_EQ(MaskedRedAt(*renderer), (shown[i] * 127 + 128) / 256) << "frame " << i;
        EXPECT_EQ(renderer->sceneReused(), i % 3 != 0) << "frame " << i;
    }
    // The mask goes: drawn afresh at once, and every frame after.
    for (uint8_t red : {90, 30}) {
        MaskedFrame(list, red, false);
        renderer->Draw(list);
        EXPECT_EQ(MaskedRedAt(*renderer), red);
        EXPECT_FALSE(renderer->sceneReused());
    }
}

}  // namespace
}  // namespace engine
