// A test base with a fresh game: no manager instances, an empty in-memory store, empty
// reference tables read from the fixture folder, an active scene and a fixed device clock.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Scene.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Assets.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweener.h"
#include "framework/core/CoDelegator.h"
#include "framework/core/Singleton.h"
#include "framework/table/RefDataMgr.h"
#include "support/BuildPaths.h"

namespace catline::testing {

class FreshGame : public ::testing::Test {
protected:
    // 2024-03-10 12:00:00 UTC.
    static constexpr double kNoon = 1710072000.0;

    // Resets in the constructor, so members of derived fixtures may hold managers.
    FreshGame() {
        SingletonRegistry::DestroyAll();
        engine::Prefs::Install(nullptr);
        RefDataMgr::ClearAll();
        engine::Assets::SetRoot(CATLINE_FIXTURES);
        engine::Scene::SetActive(&scene_);
        engine::Time::Reset();
        engine::Tweener::ResetMain();
        engine::DeviceClock::SetFixed(kNoon);
        engine::DeviceLanguage::SetOverride(engine::SystemLanguage::English);
    }

    void TearDown() override {
        SingletonRegistry::DestroyAll();
        scene_.Clear();
        engine::Scene::SetActive(nullptr);
        engine::Tweener::ResetMain();
        RefDataMgr::ClearAll();
        engine::DeviceClock::UseSystemClock();
        engine::DeviceLanguage::ClearOverride();
        engine::Time::Reset();
    }

    // One frame of `seconds`: the clock, the scene (with CoDelegator's routines), the tweens.
    void Frame(float seconds = engine::Time::kFixedStep) {
        engine::Time::BeginFrame(seconds);
        scene_.Update();
        engine::Tweener::Main().Step();
        scene_.LateUpdate();
        scene_.EndFrame();
    }

    // Runs frames until `done` holds or `maxFrames` ran; whether it holds.
    bool UpdateUntil(int maxFrames, const std::function<bool()>& done) {
        for (int i = 0; i < maxFrames && !done(); ++i) Frame();
        return done();
    }

    // Loads every fixture table the way start-up does.
    void LoadTables() {
        const engine::RoutineHandle handle =
            CoDelegator::Instance().StartRoutine(RefDataMgr::Instance().Init());
        ASSERT_TRUE(UpdateUntil(100, [&] { return !handle.IsRunning(); }));
    }

    engine::Scene scene_;
};

}  // namespace catline::testing
