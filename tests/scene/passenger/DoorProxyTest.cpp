// A carriage door of the shipped line with its volume: it opens for the first cat in the
// doorway and shuts only after the last one is out, whether a cat walks out or is taken
// away (its model recycled) while it stands there; other objects do not open it.
#include <gtest/gtest.h>

#include "engine/anim/AnimClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Assets.h"
#include "engine/resources/TemplateLoader.h"
#include "engine/time/Time.h"
#include "scene/SceneTypes.h"
#include "scene/passenger/DoorProxy.h"
#include "support/BuildPaths.h"

namespace catline {
namespace {

using engine::GameObject;
using engine::Transform;

class DoorProxyTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Assets::SetRoot(CATLINE_ASSETS);
        RegisterSceneTypes();
        engine::TemplateLoader::ClearCache();
        engine::AnimController::ClearCache();
        engine::Time::Reset();
        engine::Scene::SetActive(&scene_);
        const GameObject* t = engine::TemplateLoader::Load("templates/Factory/Factory_1_1");
        ASSERT_NE(t, nullptr);
        line_ = &scene_.Instantiate(*t);
        car_ = line_->transform().Find("Room/Carriage_1");
        ASSERT_NE(car_, nullptr);
        GameObject& door = car_->Find("Double door")->gameObject();
        proxy_ = door.GetComponent<DoorProxy>();
        if (!proxy_) proxy_ = &door.AddComponent<DoorProxy>();
        animator_ = door.GetComponentInChildren<engine::Animator>(true);
        ASSERT_NE(animator_, nullptr);
    }
    void TearDown() override {
        scene_.Clear();
        engine::Scene::SetActive(nullptr);
        engine::Physics::Reset();
        engine::TemplateLoader::ClearCache();
        engine::AnimController::ClearCache();
    }
    // A walker with a collider, tagged as passengers are (or not).
    GameObject& Walker(const char* name, const char* tag) {
        GameObject& o = scene_.CreateGameObject(name);
        o.SetTag(tag);
        auto& box = o.AddComponent<engine::BoxCollider>();
        box.size = {0.5f, 1.0f, 0.5f};
        box.center = {0.0f, 0.5f, 0.0f};
        box.rayTarget = false;
        Away(o);
        return o;
    }
    void AtDoor(GameObject& o) { o.transform().SetPosition(car_->Find("DoorPos")->position()); }
    static void Away(GameObject& o) { o.transform().SetPosition({500.0f, 0.0f, 500.0f}); }
    bool Open() const { return animator_->GetBool("isOpen"); }

    engine::Scene scene_;
    GameObject* line_ = nullptr;
    Transform* car_ = nullptr;
    DoorProxy* proxy_ = nullptr;
    engine::Animator* animator_ = nullptr;
};

TEST_F(DoorProxyTest, TheDoorShutsOnlyAfterTheLastCatInTheDoorwayIsGone) {
    GameObject& first = Walker("first", DoorProxy::kCatTag);
    GameObject& second = Walker("second", DoorProxy::kCatTag);
    GameObject& crate = Walker("crate", "Untagged");
    AtDoor(crate);
    engine::Physics::Step();
    EXPECT_FALSE(Open());
    EXPECT_EQ(proxy_->CatsInside(), 0);

    AtDoor(first);
    engine::Physics::Step();
    EXPECT_TRUE(Open());
    AtDoor(second);
    engine::Physics::Step();
    EXPECT_EQ(proxy_->CatsInside(), 2);
    // The first one walks on: the second still stands in the doorway.
    Away(first);
    engine::Physics::Step();
    EXPECT_TRUE(Open());
    EXPECT_EQ(proxy_->CatsInside(), 1);
    // The second goes back to the pool where it stands (a recycled model is switched off).
    second.SetActive(false);
    EXPECT_FALSE(Open());
    EXPECT_EQ(proxy_->CatsInside(), 0);
    engine::Physics::Step();
    EXPECT_FALSE(Open());

    // Both in, both out in one step; then a cat comes back from the pool into the doorway.
    AtDoor(first);
    second.SetActive(true);
    AtDoor(second);
    engine::Physics::Step();
    EXPECT_EQ(proxy_->CatsInside(), 2);
    Away(first);
    Away(second);
    engine::Physics::Step();
    EXPECT_FALSE(Open());
    EXPECT_EQ(proxy_->CatsInside(), 0);
}

TEST_F(DoorProxyTest, AHiddenCarriageForgetsItsDoorwayAndCountsAfreshWhenShown) {
    GameObject& cat = Walker("cat", DoorProxy::kCatTag);
    AtDoor(cat);
    engine::Physics::Step();
    ASSERT_TRUE(Open());
    car_->gameObject().SetActive(false);  // the carriage is locked or the line hidden
    EXPECT_EQ(proxy_->CatsInside(), 0);
    EXPECT_FALSE(animator_->GetBool("isOpen"));
    Away(cat);
    car_->gameObject().SetActive(true);
    engine::Physics::Step();
    EXPECT_FALSE(Open());
    AtDoor(cat);
    engine::Physics::Step();
    EXPECT_EQ(proxy_->CatsInside(), 1);
    EXPECT_TRUE(Open());
    Away(cat);
    engine::Physics::Step();
    EXPECT_FALSE(Open());
}

}  // namespace
}  // namespace catline
