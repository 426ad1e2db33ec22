// The station as drawn: inside each carriage's floor outline the player sees the floor and
// what stands on it, never the background or the carriage's dark underside (bogies, chassis,
// the floor's sides) through a crack or a piece sorted wrongly (the black triangles of
// level-1 carriages); and the same scene draws the same pixels every time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "StationFixture.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Display.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/ScenePass.h"
#include "scene/camera/CameraViewMgr.h"

namespace catline::test {
namespace {

using engine::Color;

constexpr int kW = 540, kH = 960;
// Marker colours nothing in the station has: the background cyan (unlit), the underside
// magenta (lit, its green stays 0).
constexpr Color kBackground{0, 1, 1, 1};
constexpr Color kUnderside{1, 0, 1, 1};

bool Near(const Color& a, uint32_t rgb) {
    const Color b = Color::FromRgba(rgb << 8 | 0xFF);
    return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f &&
           std::abs(a.b - b.b) < 0.01f;
}

class StationDrawTest : public StationFixture {
protected:
    void SetUp() override { engine::Display::SetSize(kW, kH); }
    void TearDown() override {
        StationFixture::TearDown();
        engine::Display::Reset();
    }

    // Each shown carriage's active model: the underside's dark parts (bogies, chassis, the
    // floor's sides) turn magenta, and the camera's background cyan.
    void MarkUndersides() {
        engine::Camera* camera = engine::Camera::Main(&host->scene());
        ASSERT_NE(camera, nullptr);
        camera->backgroundColor = kBackground;
        models_.clear();
        engine::Transform* room = View().ItemGO->transform().Find("Room");
        ASSERT_NE(room, nullptr);
        for (engine::Transform* car : room->children()) {
            if (!car->gameObject().activeInHierarchy()) continue;
            engine::Transform* models = car->Find("Models");
            if (!models) continue;
            for (engine::Transform* model : models->children()) {
                if (!model->gameObject().activeInHierarchy()) continue;
                auto* renderer = model->gameObject().GetComponent<engine::MeshRenderer>();
                if (!renderer || !renderer->mesh()) continue;
                auto marked = std::make_shared<engine::Mesh>(*renderer->mesh());
                for (engine::MeshTriangle& t : marked->triangles) {
                    // Below the floor's top only: the gangway box at the front shares the
                    // chassis's colour and stands up over the floor.
                    const float top = std::max({marked->vertices[t.a].y, marked->vertices[t.b].y,
                                                marked->vertices[t.c].y});
                    if ((Near(t.color, 0x2E2E34) || Near(t.color, 0x4A4A52)) && top < 1.08f)
                        t.color = kUnderside;
                }
                renderer->SetMesh(marked);
                models_.push_back(model);
            }
        }
        ASSERT_FALSE(models_.empty());
    }

    // The scene drawn by the rasterizer (red in the low byte).
    std::vector<uint32_t> DrawScene() {
        engine::DrawList list;
        list.Reset(kW, kH);
        engine::ScenePass pass;
        pass.Build(host->scene(), list);
        std::vector<uint32_t> pixels(static_cast<size_t>(kW) * kH);
        engine::PixelTarget target;
        target.pixels = pixels.data();
        target.width = kW;
        target.height = kH;
        target.pitch = kW;
        engine::Rasterizer raster;
        raster.Begin(target, list.background);
        for (const engine::DrawCmd& cmd : list.cmds) {
            if (cmd.kind == engine::DrawKind::Triangles && cmd.scene)
                raster.Triangles(list.vertices.data() + cmd.first, cmd.count, cmd.blend);
        }
        return pixels;
    }

    // Marker pixels inside each marked model's floor outline (a little inside its edges and
    // clear of the gangway box at the front); how many pixels were looked at in `looked`.
    int MarkersInsideFloors(const std::vector<uint32_t>& pixels, int& looked) {
        const engine::Camera* camera = engine::Camera::Main(&host->scene());
        int found = 0;
        looked = 0;
        for (engine::Transform* model : models_) {
            // The floor's top face at y 1.075 over x -2.1..2.1 and z -3.8..3.8.
            const engine::Vec3 local[4] = {{-1.9f, 1.075f, -3.4f},
                                           {1.9f, 1.075f, -3.4f},
                                           {1.9f, 1.075f, 3.4f},
                                           {-1.9f, 1.075f, 3.4f}};
            engine::Vec2 quad[4];
            bool inFront = true;
            for (int i = 0; i < 4; ++i) {
                const engine::Vec3 s = camera->WorldToScreenPoint(model->TransformPoint(local[i]));
                inFront = inFront && s.z > 0;
                quad[i] = {s.x, static_cast<float>(kH) - s.y};
            }
            if (!inFront) continue;
            auto inside = [&](float x, float y) {
                int sign = 0;
                for (int i = 0; i < 4; ++i) {
                    const engine::Vec2 a = quad[i], b = quad[(i + 1) % 4];
                    const float cross = (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
                    const int s = cross > 0 ? 1 : -1;
                    if (sign != 0 && s != sign) return false;
                    sign = s;
                }
                return true;
            };
            for (int y = 0; y < kH; ++y) {
                for (int x = 0; x < kW; ++x) {
                    if (!inside(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f))
                        continue;
                    ++looked;
                    const uint32_t px = pixels[static_cast<size_t>(y) * kW + x];
                    const uint32_t r = px & 0xFF, g = (px >> 8) & 0xFF, b = (px >> 16) & 0xFF;
                    const bool background = r == 0 && g == 255 && b == 255;
                    const bool underside = g == 0 && r > 0 && b > 0;
                    if (background || underside) {
                        if (found < 5) {
                            ADD_FAILURE() << model->Path() << ": "
                                          << (background ? "background" : "underside") << " at "
                                          << x << "," << y;
                        }
                        ++found;
                    }
                }
            }
        }
        return found;
    }

    void ViewFarEnd() {
        CameraViewMgr& mgr = CameraViewMgr::Instance();
        mgr.targetPos = mgr.defaultPos;
        mgr.targetPos.z = mgr.highest;
        for (int i = 0; i < 240; ++i) host->Step();
    }

    std::vector<engine::Transform*> models_;
};

TEST_F(StationDrawTest, ALevelOneCarriageShowsNoBackgroundOrUndersideInsideItsFloor) {
    BootStation(11);
    Open(1, 1);
    host->RunSeconds(2.0);
    MarkUndersides();
    int looked = 0;
    EXPECT_EQ(MarkersInsideFloors(DrawScene(), looked), 0);
    EXPECT_GT(looked, 5000) << "the floor is on screen";
}

TEST_F(StationDrawTest, AFullLineShowsNoBackgroundOrUndersideInsideAnyFloorAtEitherEnd) {
    BootStation(12);
    Open(10, 4);
    for (int i = 0; i < 10; ++i) {
        for (int n = 0; n < 24; ++n) Line().FloorDic()[static_cast<size_t>(i)]->TryUpgrade();
    }
    host->RunSeconds(4.0);
    MarkUndersides();
    int looked = 0;
    const std::vector<uint32_t> first = DrawScene();
    EXPECT_EQ(MarkersInsideFloors(first, looked), 0);
    EXPECT_GT(looked, 20000);
    EXPECT_EQ(DrawScene(), first) << "the same scene draws the same pixels";
    ViewFarEnd();
    MarkUndersides();
    EXPECT_EQ(MarkersInsideFloors(DrawScene(), looked), 0);
    EXPECT_GT(looked, 10000);
}

}  // namespace
}  // namespace catline::test
