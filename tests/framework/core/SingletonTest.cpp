/*
 * Checks the lifetime of the two singleton kinds. A plain one is built on first access and torn
 * down by the registry, while a component one is looked up in the active scene and created there
 * if absent.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "framework/core/CoDelegator.h"
#include "framework/core/Singleton.h"

namespace catline {
namespace {

struct Plain : Singleton<Plain> {
    static inline int constructed = 0;
    bool initialised = false;
    Plain() { ++constructed; }
    void Init() { initialised = true; }
};

TEST(Singleton, FirstReadCreatesWithoutInitAndTheRegistryTearsDown) {
    // The counter is static and survives DestroyAll, so it is reset to make the counts below
    // exact.
    Plain::constructed = 0;
    Plain& a = Plain::Instance();
    Plain& b = Plain::Instance();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(Plain::constructed, 1);
    EXPECT_FALSE(a.initialised);
    SingletonRegistry::DestroyAll();
    EXPECT_FALSE(Plain::HasInstance());
    Plain::Instance();
    EXPECT_EQ(Plain::constructed, 2);
    SingletonRegistry::DestroyAll();
}

TEST(SingletonComponent, FindsTheExistingComponentOrCreatesAnObjectNamedAfterTheClass) {
    engine::Scene scene;
    engine::Scene::SetActive(&scene);
    engine::GameObject& launch = scene.CreateGameObject("Launch");
    CoDelegator& onLaunch = launch.AddComponent<CoDelegator>();
    EXPECT_EQ(&CoDelegator::Instance(), &onLaunch);
    EXPECT_EQ(scene.roots().size(), 1u);

    engine::LogCapture log;
    engine::GameObject& other = scene.CreateGameObject("Other");
    other.AddComponent<CoDelegator>();
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Warning, "has instance destory CoDelegator"));
    EXPECT_TRUE(other.destroyed());
    // Lets the scene finish removing the duplicate before checking that the first component is
    // still the instance.
    scene.EndFrame();
    EXPECT_EQ(&CoDelegator::Instance(), &onLaunch);

    scene.Destroy(launch);
    scene.EndFrame();
    CoDelegator& fresh = CoDelegator::Instance();
    EXPECT_EQ(fresh.gameObject().name(), "CoDelegator");
    // The scene is a local, so it must stop being the active one before it goes out of scope.
    engine::Scene::SetActive(nullptr);
}

}  // namespace
}  // namespace catline
