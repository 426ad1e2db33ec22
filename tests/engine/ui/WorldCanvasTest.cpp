// Panels in the scene: where the camera puts them, how big, in which order they draw, and who
// takes a press when screen controls, panels and colliders overlap.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ColliderInput.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Display.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WorldCanvas.h"

namespace engine {
namespace {

class WorldPanelProbe : public Component, public ColliderPointerHandler {
    ENGINE_COMPONENT(WorldPanelProbe)
public:
    int clicks = 0;
    void OnColliderClick(const ColliderPointerEvent&) override { ++clicks; }
};

// The screen canvas's hit test (the game's own raycaster lives above the engine).
class WorldTestScreenRaycaster : public BaseRaycaster {
    ENGINE_COMPONENT(WorldTestScreenRaycaster)
public:
    void Raycast(const PointerEventData& e, std::vector<RaycastResult>& out) override {
        const Canvas* c = gameObject().GetComponent<Canvas>();
        if (Graphic* g = c ? c->GraphicAt(c->ScreenToCanvas(e.position)) : nullptr) {
            RaycastResult r;
            r.graphic = g;
            out.push_back(r);
        }
    }
};

// A camera at the origin looking along +z, 540 x 960, and panels 200 x 100 units.
class WorldCanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        Display::Reset();
        Display::SetSize(540, 960);
        Time::Reset();
        Input::Reset();
        EventSystem::Reset();
        ColliderInput::Reset(false);
        Physics::Reset();
        UiSystem::RegisterComponents();
        Scene::SetActive(&scene_);
        GameObject& cam = scene_.CreateGameObject("Main Camera");
        cam.SetTag(Camera::kMainTag);
        camera_ = &cam.AddComponent<Camera>();
        camera_->SetFieldOfView(25.0f);
        ColliderInput::SetScreenRay([this](Vec2 s, Ray& ray) {
            ray = camera_->ScreenPointToRay(s);
            return true;
        });
    }
    void TearDown() override {
        scene_.Clear();
        ColliderInput::Reset(false);
        Physics::Reset();
        Scene::SetActive(nullptr);
        Display::Reset();
    }

    struct Panel {
        GameObject* root = nullptr;
        Canvas* canvas = nullptr;
        Image* image = nullptr;
        Text* label = nullptr;
        int clicks = 0;
    };

    // A panel at a world point, filled by one button with a label.
    Panel& AddPanel(const std::string& name, Vec3 at) {
        Panel& p = panels_.emplace_back();
        p.root = &scene_.CreateGameObject(name);
        p.root->transform().localPosition = at;
        p.root->AddComponent<RectTransform>().sizeDelta = {200, 100};
        p.canvas = &p.root->AddComponent<Canvas>();
        p.root->AddComponent<WorldCanvas>();
        GameObject& btn = p.root->CreateChild("btn");
        btn.AddComponent<RectTransform>().SetStretch();
        p.image = &btn.AddComponent<Image>();
        Panel* self = &p;
        btn.AddComponent<Button>().AddListener([self] { ++self->clicks; });
        GameObject& text = btn.CreateChild("Text");
        text.AddComponent<RectTransform>().SetStretch();
        p.label = &text.AddComponent<Text>();
        p.label->text = name;
        p.label->fontSize = 40;
        p.label->raycastTarget = false;
        return p;
    }

    void Frame() {
        Time::BeginFrame(Time::kFixedStep);
        UiSystem::ProcessInput();
        ColliderInput::Process();
        scene_.Update();
        scene_.EndFrame();
        Input::EndFrame();
    }

    // Input counts y from the bottom; these tests think in screenshot rows from the top.
    static void TapAt(float x, float row) { Input::Tap({x, 960.0f - row}); }

    // Pixels per world unit at a depth.
    float PerUnit(float depth) const {
        return 960.0f / (2.0f * depth * std::tan(camera_->fieldOfView() * kDeg2Rad * 0.5f));
    }

    const DrawCmd* FirstOf(const DrawList& list, DrawKind kind, size_t from = 0) const {
        for (size_t i = from; i < list.cmds.size(); ++i) {
            if (list.cmds[i].kind == kind) return &list.cmds[i];
        }
        return nullptr;
    }

    Scene scene_;
    Camera* camera_ = nullptr;
    std::deque<Panel> panels_;
};

TEST_F(WorldCanvasTest, PanelIsCentredOnItsObjectAndScaledByDepthAndFieldOfView) {
    Panel& p = AddPanel("Near", {0, 0, 10});
    DrawList list;
    for (float fov : {25.0f, 20.0f}) {
        camera_->SetFieldOfView(fov);
        for (float depth : {10.0f, 20.0f, 55.0f}) {
            p.root->transform().localPosition = {0, 0, depth};
            UiSystem::BuildDrawList(list);
            const DrawCmd* fill = FirstOf(list, DrawKind::Fill);
            ASSERT_NE(fill, nullptr);
            const float scale = 0.01f * PerUnit(depth);
            EXPECT_NEAR(fill->dst.w, 200.0f * scale, 0.01f) << fov << " " << depth;
            EXPECT_NEAR(fill->dst.h, 100.0f * scale, 0.01f);
            EXPECT_NEAR(fill->dst.x + fill->dst.w * 0.5f, 270.0f, 0.01f);
            EXPECT_NEAR(fill->dst.y + fill->dst.h * 0.5f, 480.0f, 0.01f);
            // Text is rendered at its size on screen, never stretched from a smaller one.
            const DrawCmd* text = FirstOf(list, DrawKind::Text);
            ASSERT_NE(text, nullptr);
            EXPECT_NEAR(text->fontPixels, 40.0f * scale, 0.01f);
            EXPECT_FLOAT_EQ(p.canvas->depth(), depth);
        }
    }
    // Off to the side and up: the panel follows the projection of its object.
    p.root->transform().localPosition = {1, 2, 20};
    UiSystem::BuildDrawList(list);
    const Vec3 s = camera_->WorldToScreenPoint({1, 2, 20});
    const DrawCmd* fill = FirstOf(list, DrawKind::Fill);
    ASSERT_NE(fill, nullptr);
    EXPECT_NEAR(fill->dst.x + fill->dst.w * 0.5f, s.x, 0.01f);
    EXPECT_NEAR(fill->dst.y + fill->dst.h * 0.5f, 960.0f - s.y, 0.01f);
    // The object's scale and the pivot count as well: a pivot at the bottom puts the object
    // at the panel's lower edge.
    p.root->GetComponent<RectTransform>()->pivot = {0.5f, 0.0f};
    p.root->transform().localScale = {2, 2, 2};
    UiSystem::BuildDrawList(list);
    fill = FirstOf(list, DrawKind::Fill);
    ASSERT_NE(fill, nullptr);
    EXPECT_NEAR(fill->dst.w, 2.0f * 200.0f * 0.01f * PerUnit(20), 0.01f);
    EXPECT_NEAR(fill->dst.y + fill->dst.h, 960.0f - s.y, 0.01f);
}

TEST_F(WorldCanvasTest, CameraMovesReprojectWithoutLayingOutAgain) {
    Panel& p = AddPanel("Panel", {0, 0, 20});
    DrawList list;
    UiSystem::BuildDrawList(list);
    const long layouts = p.canvas->layoutCount();
    const float before = FirstOf(list, DrawKind::Fill)->dst.x;
    for (int i = 1; i <= 10; ++i) {
        camera_->transform().localPosition = {0.1f * static_cast<float>(i), 0, 0};
        UiSystem::BuildDrawList(list);
    }
    // Nor does the panel moving with its object.
    for (int i = 1; i <= 10; ++i) {
        p.root->transform().localPosition = {0, 0.05f * static_cast<float>(i), 20};
        UiSystem::BuildDrawList(list);
    }
    EXPECT_EQ(p.canvas->layoutCount(), layouts);
    EXPECT_LT(FirstOf(list, DrawKind::Fill)->dst.x, before);
}

TEST_F(WorldCanvasTest, PanelsBehindTheCameraNeitherDrawNorTakePresses) {
    Panel& p = AddPanel("Behind", {0, 0, -10});
    DrawList list;
    UiSystem::BuildDrawList(list);
    EXPECT_TRUE(list.cmds.empty());
    TapAt(270, 480);
    Frame();
    EXPECT_EQ(p.clicks, 0);
    // Without a camera nothing of the panel shows either.
    p.root->transform().localPosition = {0, 0, 10};
    camera_->gameObject().SetActive(false);
    UiSystem::BuildDrawList(list);
    EXPECT_TRUE(list.cmds.empty());
}

TEST_F(WorldCanvasTest, PanelsDrawFarToNearBeforeTheScreenInterface) {
    GameObject& screen = scene_.CreateGameObject("Screen");
    screen.AddComponent<RectTransform>();
    screen.AddComponent<Canvas>();
    GameObject& bar = screen.CreateChild("Bar");
    auto& rt = bar.AddComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = {0.5f, 1.0f};
    rt.sizeDelta = {540, 80};
    bar.AddComponent<Image>().color = Color::FromRgba(0x2E3A59FF);
    // Created near first, so the order below comes from the depth alone.
    Panel& near = AddPanel("Near", {0.5f, 0, 10});
    near.image->color = Color::FromRgba(0xFF0000FF);
    Panel& far = AddPanel("Far", {-0.5f, 0, 30});
    far.image->color = Color::FromRgba(0x00FF00FF);
    DrawList list;
    UiSystem::BuildDrawList(list);
    auto fills = [&] {
        std::string order;
        for (const DrawCmd& c : list.cmds) {
            if (c.kind != DrawKind::Fill) continue;
            order += c.color.g == 1.0f ? 'F' : c.color.r == 1.0f ? 'N' : 'S';
        }
        return order;
    };
    EXPECT_EQ(fills(), "FNS");
    // Swapped depths swap the order.
    near.root->transform().localPosition = {0.5f, 0, 40};
    UiSystem::BuildDrawList(list);
    EXPECT_EQ(fills(), "NFS");
    // A panel switched off leaves the frame at once.
    far.root->SetActive(false);
    UiSystem::BuildDrawList(list);
    EXPECT_EQ(WorldCanvas::FarToNear().size(), 1u);
}

TEST_F(WorldCanvasTest, PressGoesToTheScreenThenTheNearestPanelThenColliders) {
    // A screen button over the top rows, two overlapping panels in the middle and a wall of
    // collider behind everything.
    GameObject& screen = scene_.CreateGameObject("Screen");
    screen.AddComponent<RectTransform>();
    screen.AddComponent<Canvas>();
    screen.AddComponent<WorldTestScreenRaycaster>();
    GameObject& top = screen.CreateChild("Top");
    auto& rt = top.AddComponent<RectTransform>();
    rt.anchorMin = {0, 1};
    rt.anchorMax = {1, 1};
    rt.pivot = {0.5f, 1};
    rt.sizeDelta = {0, 100};
    top.AddComponent<Image>();
    int screenClicks = 0;
    top.AddComponent<Button>().AddListener([&] { ++screenClicks; });
    Panel& near = AddPanel("Near", {0.5f, 0, 20});
    Panel& far = AddPanel("Far", {-0.5f, 0, 30});
    GameObject& wall = scene_.CreateGameObject("Wall");
    wall.transform().localPosition = {0, 0, 60};
    wall.AddComponent<BoxCollider>().size = {100, 100, 1};
    auto& probe = wall.AddComponent<WorldPanelProbe>();
    Frame();  // lay out and project once

    const float nearX = camera_->WorldToScreenPoint({0.5f, 0, 20}).x;
    const float farX = camera_->WorldToScreenPoint({-0.5f, 0, 30}).x;
    const float overlapX = (nearX + farX) * 0.5f;
    TapAt(overlapX, 480);  // both panels cover it: the near one takes it
    Frame();
    EXPECT_EQ(near.clicks, 1);
    EXPECT_EQ(far.clicks, 0);
    TapAt(farX - 40, 480);  // only the far one
    Frame();
    EXPECT_EQ(far.clicks, 1);
    // Move the near panel up under the screen button: the screen button still wins.
    const Ray up = camera_->ScreenPointToRay({nearX, 910});
    near.root->transform().localPosition = up.GetPoint(20.0f / up.direction.z);
    Frame();
    TapAt(nearX, 50);
    Frame();
    EXPECT_EQ(screenClicks, 1);
    EXPECT_EQ(near.clicks, 1);
    EXPECT_EQ(probe.clicks, 0);
    TapAt(270, 800);  // nothing of the interface: the collider
    Frame();
    EXPECT_EQ(probe.clicks, 1);
    EXPECT_EQ(near.clicks + far.clicks + screenClicks, 3);
    // A button pressed through `Press` (the driver's way) works on a panel too.
    EXPECT_TRUE(far.root->transform().Find("btn")->gameObject().GetComponent<Button>()->Press());
    EXPECT_EQ(far.clicks, 2);
}

TEST_F(WorldCanvasTest, ADragThatStartsOnAPanelMovesTheViewAndTapsNothing) {
    Panel& p = AddPanel("Panel", {0, 0, 20});
    Frame();
    // The press is the panel's (no collider gets it) but a view drag may start on it.
    Input::Push({PointerPhase::Down, 0, {270, 480}});
    Time::BeginFrame(Time::kFixedStep);
    UiSystem::ProcessInput();
    EXPECT_TRUE(Input::Events().front().usedByUi);
    EXPECT_TRUE(Input::WentDown(0, true));
    Input::EndFrame();
    Input::Push({PointerPhase::Move, 0, {270, 440}});
    Frame();
    Input::Push({PointerPhase::Up, 0, {270, 480}});  // back over the button: still no tap
    Frame();
    EXPECT_EQ(p.clicks, 0);
    // A screen control keeps the press from the view.
    GameObject& screen = scene_.CreateGameObject("Screen");
    screen.AddComponent<RectTransform>();
    screen.AddComponent<Canvas>();
    screen.AddComponent<WorldTestScreenRaycaster>();
    screen.CreateChild("Cover").AddComponent<RectTransform>().SetStretch();
    screen.transform().Find("Cover")->gameObject().AddComponent<Image>();
    Frame();
    Input::Push({PointerPhase::Down, 0, {270, 480}});
    Time::BeginFrame(Time::kFixedStep);
    UiSystem::ProcessInput();
    EXPECT_FALSE(Input::WentDown(0, true));
    Input::EndFrame();
}

}  // namespace
}  // namespace engine
