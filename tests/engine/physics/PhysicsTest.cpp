#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ColliderInput.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Counts the presses, releases and clicks its collider receives.
class PressProbe : public Component, public ColliderPointerHandler {
    ENGINE_COMPONENT(PressProbe)
public:
    int downs = 0, ups = 0, clicks = 0;
    void OnColliderDown(const ColliderPointerEvent&) override { ++downs; }
    void OnColliderUp(const ColliderPointerEvent&) override { ++ups; }
    void OnColliderClick(const ColliderPointerEvent&) override { ++clicks; }
};

// Reports its canvas's first graphic under the pointer when it covers the point.
class RectRaycaster : public BaseRaycaster {
    ENGINE_COMPONENT(RectRaycaster)
public:
    Graphic* graphic = nullptr;
    float minX = 0, maxX = 0;
    void Raycast(const PointerEventData& e, std::vector<RaycastResult>& out) override {
        if (graphic && e.position.x >= minX && e.position.x <= maxX) {
            RaycastResult r;
            r.graphic = graphic;
            out.push_back(r);
        }
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Physics::Reset();
        Time::Reset();
        Input::Reset();
        EventSystem::Reset();
        ColliderInput::Reset(false);
        Scene::SetActive(&scene_);
        // A camera looking down -z; a screen pixel is a hundredth of a unit.
        ColliderInput::SetScreenRay([](Vec2 s, Ray& ray) {
            ray.origin = {s.x / 100.0f, s.y / 100.0f, 50.0f};
            ray.direction = {0, 0, -1};
            return true;
        });
    }
    void TearDown() override {
        scene_.Clear();
        ColliderInput::Reset(false);
        Physics::Reset();
        Scene::SetActive(nullptr);
    }

    BoxCollider& Box(const std::string& name, Vec3 pos, Vec3 size = {1, 1, 1},
                     Transform* parent = nullptr) {
        GameObject& o = scene_.CreateGameObject(name, parent);
        o.transform().localPosition = pos;
        BoxCollider& c = o.AddComponent<BoxCollider>();
        c.size = size;
        return c;
    }

    void Frame() {
        Time::BeginFrame(Time::kFixedStep);
        UiSystem::ProcessInput();
        ColliderInput::Process();
        Physics::Step();
        scene_.Update();
        scene_.EndFrame();
        Input::EndFrame();
    }

    Scene scene_;
};

TEST_F(PhysicsTest, RayPicksTheNearestOfOverlappingCollidersAndSkipsWhatIsOff) {
    BoxCollider& back = Box("Back", {0, 0, 0}, {2, 2, 2});
    BoxCollider& front = Box("Front", {0.3f, 0, 0.8f}, {1, 1, 1});  // overlaps Back
    BoxCollider& trigger = Box("Trigger", {0, 0, 3}, {4, 4, 1});
    trigger.isTrigger = true;

    RaycastHit hit;
    const Ray down{{0.2f, 0.1f, 10.0f}, {0, 0, -1}};
    ASSERT_TRUE(Physics::Raycast(down, hit));
    EXPECT_EQ(hit.collider, &front);
    EXPECT_NEAR(hit.distance, 10.0f - 1.3f, 1e-4f);
    EXPECT_NEAR(hit.point.z, 1.3f, 1e-4f);

    ASSERT_TRUE(Physics::Raycast(down, hit, Physics::kInfinity, true));
    EXPECT_EQ(hit.collider, &trigger);

    // A collider that is no ray target (a walker) lets the ray through, even to triggers.
    trigger.rayTarget = false;
    ASSERT_TRUE(Physics::Raycast(down, hit, Physics::kInfinity, true));
    EXPECT_EQ(hit.collider, &front);
    trigger.rayTarget = true;

    // Out of range, switched off, deactivated: the next one behind answers.
    EXPECT_FALSE(Physics::Raycast(down, hit, 5.0f));
    front.SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast(down, hit));
    EXPECT_EQ(hit.collider, &back);
    back.gameObject().SetActive(false);
    EXPECT_FALSE(Physics::Raycast(down, hit));
    EXPECT_EQ(Physics::ColliderCount(), 1u);  // only the trigger is left
}

TEST_F(PhysicsTest, RayFollowsRotationScaleAndParentsOfTheBox) {
    GameObject& parent = scene_.CreateGameObject("Parent");
    parent.transform().localPosition = {5, 0, 0};
    parent.transform().localScale = {2, 2, 2};
    BoxCollider& box = Box("Box", {1, 0, 0}, {1, 1, 1}, &parent.transform());
    box.center = {0, 0, 0.5f};
    box.transform().localRotation = Quat::Euler(0, 45, 0);

    // The centre offset turns and scales with the box: world centre (7.71, 0, 0.71).
    const Vec3 c = box.transform().TransformPoint(box.center);
    EXPECT_NEAR(c.x, 7.0f + std::sqrt(0.5f), 1e-4f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({{c.x, 0.0f, 10.0f}, {0, 0, -1}}, hit));
    EXPECT_EQ(hit.collider, &box);
    // A box of half size 1 turned 45 degrees reaches sqrt(2) from its centre along z.
    EXPECT_NEAR(hit.point.z, c.z + std::sqrt(2.0f), 1e-3f);
    EXPECT_FALSE(Physics::Raycast({{c.x + 1.5f, 0.0f, 10.0f}, {0, 0, -1}}, hit));
    // A ray from inside hits at distance 0; one pointing away from everything misses.
    ASSERT_TRUE(Physics::Raycast({c, {1, 0, 0}}, hit));
    EXPECT_FLOAT_EQ(hit.distance, 0.0f);
    EXPECT_FALSE(Physics::Raycast({{7, 0, 10}, {0, 0, 1}}, hit));
}

TEST_F(PhysicsTest, TriggerEntersOncePerCrossingAndExitsWhenTheColliderGoes) {
    BoxCollider& door = Box("Door", {0, 0, 0}, {2, 2, 2});
    door.isTrigger = true;
    door.triggerTag = "Cat";
    std::vector<std::string> log;
    door.onTriggerEnter = [&](BoxCollider& o) { log.push_back("enter " + o.gameObject().name()); };
    door.onTriggerExit = [&](BoxCollider& o) { log.push_back("exit " + o.gameObject().name()); };

    BoxCollider& cat = Box("Cat1", {-5, 0, 0}, {0.5f, 0.5f, 0.5f});
    cat.gameObject().SetTag("Cat");
    cat.rayTarget = false;  // presses pass through a walker; triggers still feel it
    BoxCollider& dog = Box("Dog", {0, 0, 0}, {0.5f, 0.5f, 0.5f});  // untagged: ignored
    (void)dog;

    // Walk across and back: one enter and one exit per crossing, however many steps inside.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i <= 40; ++i) {
            const float x = -5.0f + 10.0f * static_cast<float>(i) / 40.0f;
            cat.transform().localPosition = {pass == 0 ? x : -x, 0, 0};
            Physics::Step();
        }
    }
    EXPECT_EQ(log,
              (std::vector<std::string>{"enter Cat1", "exit Cat1", "enter Cat1", "exit Cat1"}));

    // Disabled, deactivated, destroyed: each ends the contact once.
    log.clear();
    cat.transform().localPosition = {0, 0, 0};
    Physics::Step();
    cat.SetEnabled(false);
    Physics::Step();
    cat.SetEnabled(true);
    Physics::Step();
    cat.gameObject().SetActive(false);  // what the object pool does on recycling
    Physics::Step();
    cat.gameObject().SetActive(true);
    Physics::Step();
    scene_.Destroy(cat.gameObject());
    scene_.EndFrame();
    Physics::Step();
    EXPECT_EQ(log, (std::vector<std::string>{"enter Cat1", "exit Cat1", "enter Cat1", "exit Cat1",
                                             "enter Cat1", "exit Cat1"}));
    EXPECT_EQ(Physics::ContactCount(), 0u);
}

TEST_F(PhysicsTest, TriggerToleratesCallbacksThatSwitchCollidersOff) {
    BoxCollider& zone = Box("Zone", {0, 0, 0}, {4, 4, 4});
    zone.isTrigger = true;
    BoxCollider& a = Box("A", {0, 0, 0});
    BoxCollider& b = Box("B", {0.5f, 0, 0});
    int enters = 0, exits = 0;
    // The first to enter switches the other off before its enter was reported.
    zone.onTriggerEnter = [&](BoxCollider& o) {
        ++enters;
        (&o == &a ? b : a).SetEnabled(false);
    };
    zone.onTriggerExit = [&](BoxCollider&) { ++exits; };
    Physics::Step();
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 0);  // the other never entered, so it does not exit
    zone.gameObject().SetActive(false);
    EXPECT_EQ(exits, 1);
}

TEST_F(PhysicsTest, ReleaseOnTheSameColliderIsAClickAndMovingOffIsNot) {
    BoxCollider& left = Box("Left", {1, 1, 0});
    BoxCollider& right = Box("Right", {3, 1, 0});
    auto& l = left.gameObject().AddComponent<PressProbe>();
    auto& r = right.gameObject().AddComponent<PressProbe>();

    Input::Tap({100, 100});
    Frame();
    EXPECT_EQ(l.downs, 1);
    EXPECT_EQ(l.ups, 1);
    EXPECT_EQ(l.clicks, 1);

    // Pressed on the left, released over the right: no click for either.
    Input::Push({PointerPhase::Down, 0, {100, 100}});
    Frame();
    Input::Push({PointerPhase::Move, 0, {300, 100}});
    Input::Push({PointerPhase::Up, 0, {300, 100}});
    Frame();
    EXPECT_EQ(l.downs, 2);
    EXPECT_EQ(l.ups, 2);
    EXPECT_EQ(l.clicks, 1);
    EXPECT_EQ(r.downs + r.ups + r.clicks, 0);

    // A drag that comes back to the object is a drag, not a click.
    Input::Push({PointerPhase::Down, 0, {100, 100}});
    Input::Push({PointerPhase::Move, 0, {130, 100}});
    Input::Push({PointerPhase::Up, 0, {100, 100}});
    Frame();
    EXPECT_EQ(l.clicks, 1);

    // A collider switched off between press and release gets no release at all.
    Input::Push({PointerPhase::Down, 0, {100, 100}});
    Frame();
    left.SetEnabled(false);
    Input::Push({PointerPhase::Up, 0, {100, 100}});
    Frame();
    EXPECT_EQ(l.downs, 4);
    EXPECT_EQ(l.ups, 3);
    EXPECT_EQ(l.clicks, 1);
    EXPECT_FALSE(ColliderInput::PressAndRelease(left));
    EXPECT_TRUE(ColliderInput::PressAndRelease(right));
    EXPECT_EQ(r.clicks, 1);
}

TEST_F(PhysicsTest, APressOnAnInterfaceControlNeverReachesTheColliderBehindIt) {
    UiSystem::RegisterComponents();
    GameObject& canvasObject = scene_.CreateGameObject("Canvas");
    canvasObject.AddComponent<RectTransform>();
    canvasObject.AddComponent<Canvas>();
    GameObject& buttonObject = canvasObject.CreateChild("Button");
    buttonObject.AddComponent<RectTransform>();
    auto& image = buttonObject.AddComponent<Image>();
    auto& button = buttonObject.AddComponent<Button>();
    int buttonClicks = 0;
    button.AddListener([&] { ++buttonClicks; });
    auto& raycaster = canvasObject.AddComponent<RectRaycaster>();
    raycaster.graphic = &image;
    raycaster.minX = 0;
    raycaster.maxX = 200;

    // One collider spans both the covered and the open part of the screen.
    BoxCollider& wide = Box("Wide", {2, 1, 0}, {4, 1, 1});
    auto& probe = wide.gameObject().AddComponent<PressProbe>();
    Input::Tap({100, 100});
    Frame();
    EXPECT_EQ(buttonClicks, 1);
    EXPECT_EQ(probe.downs + probe.ups + probe.clicks, 0);
    Input::Tap({300, 100});
    Frame();
    EXPECT_EQ(buttonClicks, 1);
    EXPECT_EQ(probe.clicks, 1);
    // Pressed in the open, released over the control: released, but not a click.
    Input::Push({PointerPhase::Down, 0, {300, 100}});
    Input::Push({PointerPhase::Up, 0, {305, 100}});
    Frame();
    EXPECT_EQ(probe.clicks, 2);
    Input::Push({PointerPhase::Down, 0, {204, 100}});
    Input::Push({PointerPhase::Up, 0, {198, 100}});
    Frame();
    EXPECT_EQ(probe.downs, 3);
    EXPECT_EQ(probe.ups, 3);
    EXPECT_EQ(probe.clicks, 2);
}

}  // namespace
}  // namespace engine
