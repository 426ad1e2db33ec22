// The scene pass: culling at the edges of the view, back faces, near-plane clipping, the order
// of opaque and blended pieces and what the rasterizer then shows, lighting, and what it does
// with bad meshes.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/anim/ParticleSystem.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Light.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/platform/Display.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QuadEmitter.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/ScenePass.h"
#include "engine/resources/Assets.h"
#include "engine/resources/SpriteAtlas.h"
#include "support/BuildPaths.h"

namespace engine {
namespace {

// A camera at the origin looking along +z, 540 x 960, 60 degrees.
class ScenePassTest : public ::testing::Test {
protected:
    void SetUp() override {
        Display::Reset();
        GameObject& go = scene.CreateGameObject("Cam");
        go.SetTag(Camera::kMainTag);
        camera = &go.AddComponent<Camera>();
        camera->SetFieldOfView(60.0f);
        camera->nearClipPlane = 1.0f;
        camera->farClipPlane = 100.0f;
    }
    void TearDown() override { Display::Reset(); }

    // A renderer with one primitive, at a position.
    MeshRenderer& Add(const std::string& name, Vec3 pos, nlohmann::json part,
                      const std::string& layer = "solid") {
        GameObject& go = scene.CreateGameObject(name);
        go.transform().localPosition = pos;
        auto& r = go.AddComponent<MeshRenderer>();
        r.Read({{"layer", layer}, {"parts", nlohmann::json::array({std::move(part)})}});
        return r;
    }
    static nlohmann::json Box(float size, const char* color = "#808080") {
        return {{"shape", "box"}, {"size", {size, size, size}}, {"color", color}};
    }
    SceneStats Draw() {
        list.Reset(Display::width(), Display::height());
        return pass.Build(scene, list);
    }
    // The list's scene pieces drawn by the rasterizer (red in the low byte), over black.
    std::vector<uint32_t> Rasterize() {
        std::vector<uint32_t> pixels(static_cast<size_t>(list.width) * list.height);
        Rasterizer raster;
        PixelTarget t;
        t.pixels = pixels.data();
        t.width = list.width;
        t.height = list.height;
        t.pitch = list.width;
        raster.Begin(t, Color::Black());
        for (const DrawCmd& cmd : list.cmds) {
            if (cmd.kind == DrawKind::Triangles)
                raster.Triangles(list.vertices.data() + cmd.first, cmd.count, cmd.blend);
        }
        return pixels;
    }

    Scene scene;
    Camera* camera = nullptr;
    ScenePass pass;
    DrawList list;
};

TEST_F(ScenePassTest, WholeObjectsOutsideTheViewAreCulledAndEdgesKept) {
    // Half the horizontal view at depth 20 is 20 * tan(30) * 0.5625 = 6.5 units.
    struct Case {
        const char* name;
        Vec3 pos;
        bool drawn;
    } cases[] = {
        {"ahead", {0, 0, 20}, true},        {"far left", {-12, 0, 20}, false},
        {"far right", {12, 0, 20}, false},  {"on the right edge", {7.2f, 0, 20}, true},
        {"above", {0, 20, 20}, false},      {"behind", {0, 0, -5}, false},
        {"beyond far", {0, 0, 140}, false}, {"straddling near", {2.5f, 0, 2.0f}, true},
    };
    for (const Case& c : cases) {
        scene.Clear();
        SetUp();
        Add(c.name, c.pos, Box(std::string(c.name) == "straddling near" ? 4.0f : 2.0f));
        const SceneStats stats = Draw();
        EXPECT_EQ(stats.culledObjects, c.drawn ? 0 : 1) << c.name;
        EXPECT_EQ(stats.triangles > 0, c.drawn) << c.name;
    }
}

TEST_F(ScenePassTest, BackFacesAreDroppedAndOnlyTheNearSideOfABoxIsDrawn) {
    Add("box", {0, 0, 10}, Box(2.0f));
    const SceneStats stats = Draw();
    // Straight ahead only the face toward the camera shows: two of twelve triangles.
    EXPECT_EQ(stats.triangles, 2);
    EXPECT_EQ(stats.backFaces, 10);
    ASSERT_EQ(list.cmds.size(), 1u);
    EXPECT_EQ(list.cmds[0].kind, DrawKind::Triangles);
    EXPECT_EQ(list.cmds[0].count, 6u);
}

TEST_F(ScenePassTest, TrianglesCrossingTheNearPlaneAreClippedToIt) {
    // A floor from behind the camera to far ahead: cut at the near plane, never projected
    // from behind the eye.
    camera->transform().localPosition = {0, 2, 0};
    Add("floor", {0, 0, 0},
        {{"shape", "quad"}, {"size", {4, 0, 40}}, {"center", {0, 0, 0}}, {"color", "#55AA55"}},
        "ground");
    const SceneStats stats = Draw();
    EXPECT_GT(stats.clipped, 0);
    ASSERT_GT(stats.triangles, 0);
    for (const DrawVertex& v : list.vertices) {
        EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
        // Nothing of the floor rises above the horizon (the middle of the screen).
        EXPECT_GE(v.y, 480.0f - 1.0f);
        // Cut at the near plane, the nearest corner is at most one screen height down.
        EXPECT_LE(v.y, 960.0f * 1.5f);
    }
}

// Quads handed straight to the pass, as particles and trails hand theirs.
class ScenePassQuads : public QuadEmitter {
public:
    ScenePassQuads() { RegisterEmitter(); }
    ~ScenePassQuads() override { UnregisterEmitter(); }
    void AppendQuads(const QuadView&, std::vector<BillboardQuad>& out) const override {
        out.insert(out.end(), quads.begin(), quads.end());
    }
    bool DrawsNow(const Scene&) const override { return true; }
    // Facing the camera (which looks along +z) at `c`, `h` across.
    void Facing(Vec3 c, float h, Color color = {1, 0.5f, 0, 0.5f}) {
        quads.push_back(
            {{c + Vec3{-h, -h, 0}, c + Vec3{h, -h, 0}, c + Vec3{h, h, 0}, c + Vec3{-h, h, 0}},
             color});
    }
    // Lying flat under the eye from depth z0 to z1, like a trail running past the camera.
    void Lying(float z0, float z1, Color color = {0, 0.5f, 1, 0.5f}) {
        quads.push_back(
            {{{-0.5f, -1, z0}, {0.5f, -1, z0}, {0.5f, -1, z1}, {-0.5f, -1, z1}}, color});
    }
    std::vector<BillboardQuad> quads;
};

TEST_F(ScenePassTest, ParticlesBecomeRectanglesAndEffectQuadsAreCutAtTheNearPlane) {
    {
        ScenePassQuads fx;
        fx.Facing({0, 0, 10}, 1.0f);
        const SceneStats stats = Draw();
        EXPECT_EQ(stats.effectQuads, 1);
        EXPECT_EQ(stats.triangles, 0);
        ASSERT_EQ(list.cmds.size(), 1u);
        const DrawCmd& rect = list.cmds[0];
        EXPECT_EQ(rect.kind, DrawKind::Fill);
        EXPECT_NEAR(rect.dst.x + rect.dst.w * 0.5f, 270.0f, 0.01f);
        EXPECT_NEAR(rect.dst.y + rect.dst.h * 0.5f, 480.0f, 0.01f);
        // 2 units at depth 10 with a 60 degree view over 960 pixels.
        EXPECT_NEAR(rect.dst.h, 2.0f / (2.0f * 10.0f * std::tan(0.5236f)) * 960.0f, 0.5f);
        EXPECT_FLOAT_EQ(rect.color.a, ColorByte(0.5f) / 255.0f);
    }
    {
        // A ribbon from behind the eye to depth 5 keeps its part beyond the near plane (1);
        // one wholly behind is dropped; one reaching past the far plane (100) is kept.
        ScenePassQuads fx;
        fx.Lying(-3, 5);
        fx.Lying(-6, -2);
        fx.Lying(90, 120);
        const SceneStats stats = Draw();
        EXPECT_EQ(stats.effectQuads, 2);
        EXPECT_EQ(stats.clipped, 1);
        EXPECT_EQ(stats.triangles, 4);
        for (const DrawVertex& v : list.vertices) EXPECT_TRUE(std::isfinite(v.x + v.y));
    }
    {
        // Depth order holds across rectangles and ribbons: far ribbon, particle, near ribbon.
        ScenePassQuads fx;
        fx.Lying(3, 5);
        fx.Facing({0, 0, 20}, 1.0f);
        fx.Lying(30, 40);
        Draw();
        ASSERT_EQ(list.cmds.size(), 3u);
        EXPECT_EQ(list.cmds[0].kind, DrawKind::Triangles);
        EXPECT_EQ(list.cmds[1].kind, DrawKind::Fill);
        EXPECT_EQ(list.cmds[2].kind, DrawKind::Triangles);
        EXPECT_GT(list.vertices[list.cmds[0].first].y, 0.0f);
        EXPECT_TRUE(list.cmds[0].blend && list.cmds[2].blend);
        // The far ribbon comes first: its corners sit higher on screen (nearer the horizon).
        EXPECT_LT(list.vertices[list.cmds[0].first].y, list.vertices[list.cmds[2].first].y);
    }
}

// A particle system with a picture draws each particle as that atlas piece, tinted by the
// particle's colour; one whose picture is missing says so once and draws squares.
TEST_F(ScenePassTest, ParticlesWithAPictureDrawItTintedAndAMissingOneFallsBackToSquares) {
    const std::filesystem::path saved = Assets::Root();
    Assets::SetRoot(CATLINE_ASSETS);
    const std::shared_ptr<const Sprite> heart = LoadSpriteRef("EmojiFx/emoji_heart");
    ASSERT_NE(heart, nullptr);
    GameObject& go = scene.CreateGameObject("Emoji");
    go.transform().localPosition = {0, 0, 10};
    auto& ps = go.AddComponent<ParticleSystem>();
    ps.Read({{"sprite", "EmojiFx/emoji_heart"},
             {"startSpeed", {0, 0}},
             {"startSize", {1, 1}},
             {"startColor", "#FFFFFF80"},
             {"shape", "Point"}});
    ps.Emit(1);
    Draw();
    ASSERT_EQ(list.cmds.size(), 1u);
    EXPECT_EQ(list.cmds[0].kind, DrawKind::Sprite);
    EXPECT_EQ(list.cmds[0].texture, heart->texture.get());
    EXPECT_EQ(list.cmds[0].src, heart->rect);
    EXPECT_NEAR(list.cmds[0].color.a, 0.5f, 0.01f);
    EXPECT_NEAR(list.cmds[0].dst.w, list.cmds[0].dst.h, 0.01f);

    LogCapture capture;
    ps.sprite = "EmojiFx/no_such_picture";
    Draw();
    Draw();
    ASSERT_EQ(list.cmds.size(), 1u);
    EXPECT_EQ(list.cmds[0].kind, DrawKind::Fill);
    EXPECT_EQ(capture.Lines().size(), 1u);
    Assets::SetRoot(saved);
}

TEST_F(ScenePassTest, OpaqueNearFirstThenEffectsAndTheDepthDecidesWhatShows) {
    // Overlapping quads facing the camera: a near effect, a far solid, a nearer solid and a
    // ground quad nearer still.
    auto quadFacing = [](const char* color) {
        return nlohmann::json{
            {"shape", "quad"}, {"size", {4, 0, 4}}, {"rotation", {-90, 0, 0}}, {"color", color}};
    };
    Add("near effect", {0, 0, 5}, quadFacing("#FF000080"), "effect");
    Add("far solid", {0, 0, 30}, quadFacing("#00FF00"));
    Add("near solid", {0, 0, 10}, quadFacing("#0000FF"));
    Add("ground", {0, 0, 8}, quadFacing("#FFFF00"), "ground");
    Draw();
    ASSERT_EQ(list.cmds.size(), 2u);  // the opaque layers, then the blended one
    EXPECT_FALSE(list.cmds[0].blend);
    EXPECT_TRUE(list.cmds[1].blend);
    EXPECT_TRUE(list.cmds[0].scene && list.cmds[1].scene);
    std::vector<uint8_t> order;  // dominant channel per triangle, in drawing order
    for (size_t i = 0; i < list.vertices.size(); i += 3) {
        const DrawVertex& v = list.vertices[i];
        order.push_back(v.r > 0 && v.g > 0 ? 'Y' : v.r > 0 ? 'R' : v.g > 0 ? 'G' : 'B');
        EXPECT_GT(v.depth, 0.0f);
    }
    // Near first, so that the depth test turns away what lies behind; the effect last.
    const std::vector<uint8_t> expected{'Y', 'Y', 'B', 'B', 'G', 'G', 'R', 'R'};
    EXPECT_EQ(order, expected);
    EXPECT_EQ(list.vertices.back().a, 128);
    // Drawn: the nearest opaque quad with the effect over it, whatever came first.
    const std::vector<uint32_t> frame = Rasterize();
    const uint32_t centre =
        frame[static_cast<size_t>(list.height / 2) * list.width + list.width / 2];
    EXPECT_EQ(centre & 0xFFFFFF, 0x007FFFu);  // yellow under half red: red 255, green 127
}

TEST_F(ScenePassTest, OrderDrawsFlatDetailOverWhatItLiesOn) {
    // Two flat pieces in one plane: the ordered one shows at every pixel, with no fighting.
    auto flat = [](float size, const char* color) {
        return nlohmann::json{
            {"shape", "quad"}, {"size", {size, 0, size}}, {"center", {0, 0, 0}}, {"color", color}};
    };
    camera->transform().localPosition = {0, 10, -10};
    camera->transform().SetLocalEulerAngles({45, 0, 0});
    MeshRenderer& top = Add("sleeper", {0, 0, 0}, flat(2.0f, "#FF0000"), "ground");
    top.order = 1;
    Add("ballast", {0, 0, 0}, flat(6.0f, "#0000FF"), "ground");
    Draw();
    const std::vector<uint32_t> frame = Rasterize();
    int red = 0, blue = 0;
    for (uint32_t px : frame) {
        red += (px & 0xFFFFFF) == 0x0000FFu;
        blue += (px & 0xFFFFFF) == 0xFF0000u;
    }
    EXPECT_GT(red, 1000);
    EXPECT_GT(blue, red);
    // Inside the sleeper's outline nothing of the ballast: a box around the screen's centre.
    for (int y = list.height / 2 - 20; y < list.height / 2 + 20; ++y) {
        for (int x = list.width / 2 - 40; x < list.width / 2 + 40; ++x) {
            ASSERT_EQ(frame[static_cast<size_t>(y) * list.width + x] & 0xFFFFFF, 0x0000FFu)
                << x << "," << y;
        }
    }
}

TEST_F(ScenePassTest, TheLightShadesFacesByTheirDirection) {
    GameObject& sun = scene.CreateGameObject("Sun");
    sun.transform().SetLocalEulerAngles({0, 0, 0});  // from behind the camera, along +z
    Light& light = sun.AddComponent<Light>();
    light.color = Color::White();
    light.ambient = {0.2f, 0.2f, 0.2f, 1};
    light.intensity = 0.8f;
    Add("box", {0, 0, 10}, Box(2.0f, "#FFFFFF"));
    Draw();
    EXPECT_EQ(list.vertices.front().r, 255);  // the face toward the camera takes it all
    // From the far side only the ambient term reaches it; the change shows on the next frame.
    sun.transform().SetLocalEulerAngles({0, 180, 0});
    Draw();
    EXPECT_EQ(list.vertices.front().r, ColorByte(0.2f));
    light.intensity = 0.0f;
    sun.transform().SetLocalEulerAngles({0, 0, 0});
    Draw();
    EXPECT_EQ(list.vertices.front().r, ColorByte(0.2f));
}

TEST_F(ScenePassTest, BadMeshesAndViewsAreLoggedByNameAndNotDrawn) {
    LogCapture log;
    Add("empty", {0, 0, 10}, {{"shape", "nothing-like-this"}});
    MeshRenderer& flat = Add("degenerate", {0, 0, 10},
                             {{"shape", "custom"},
                              {"vertices", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}},
                              {"triangles", {{0, 1, 2}, {0, 1, 7}}}});
    const SceneStats stats = Draw();
    EXPECT_EQ(stats.triangles, 0);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "MeshRenderer on empty has no triangles"));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "MeshRenderer on degenerate"));
    EXPECT_GT(flat.droppedTriangles(), 0);
    Draw();  // once per renderer, not every frame
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);

    Display::SetSize(0, 0);
    list.Reset(0, 0);
    Add("box", {0, 0, 10}, Box(2.0f));
    EXPECT_EQ(pass.Build(scene, list).triangles, 0);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Camera Cam: zero-size view"));
}

TEST_F(ScenePassTest, PutsTheSceneUnderTheInterfaceAndTheBackgroundFromTheCamera) {
    list.Reset(540, 960);
    DrawCmd ui;
    ui.kind = DrawKind::Fill;
    list.cmds.push_back(ui);
    camera->backgroundColor = {0.1f, 0.2f, 0.3f, 1};
    Add("box", {0, 0, 10}, Box(2.0f));
    pass.Build(scene, list);
    ASSERT_EQ(list.cmds.size(), 2u);
    EXPECT_EQ(list.cmds[0].kind, DrawKind::Triangles);
    EXPECT_EQ(list.cmds[1].kind, DrawKind::Fill);
    EXPECT_EQ(list.background, camera->backgroundColor);
}

}  // namespace
}  // namespace engine
