// A scene with one canvas for interface tests of the engine alone (no window framework).
#pragma once

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/resources/TemplateLoader.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::testing {

// Gives each test a fresh active scene with one unscaled canvas, and steps the engine by hand.
// Scene, clock, input, tweener and caches are reached through static calls, so state left by one
// test would leak into the next unless reset here. A derived fixture that overrides SetUp or
// TearDown must still call these.
class UiTestScene : public ::testing::Test {
protected:
    void SetUp() override {
        Display::Reset();
        Time::Reset();
        Tweener::ResetMain();
        Input::Reset();
        TemplateLoader::ClearCache();
        SpriteAtlas::ClearCache();
        UiSystem::RegisterComponents();
        Scene::SetActive(&scene_);
        canvasObject_ = &scene_.CreateGameObject("Canvas");
        canvasObject_->AddComponent<RectTransform>();
        canvas_ = &canvasObject_->AddComponent<Canvas>();
    }

    void TearDown() override {
        // Goes first, while the scene is still active; canvasObject_ and canvas_ must not be used
        // afterwards.
        scene_.Clear();
        Scene::SetActive(nullptr);
        TemplateLoader::ClearCache();
        SpriteAtlas::ClearCache();
        Tweener::ResetMain();
        Display::Reset();
    }

    // A child of `parent` (the canvas when null) with a rectangle.
    RectTransform& Rect(const char* name, GameObject* parent = nullptr) {
        GameObject& o = (parent ? *parent : *canvasObject_).CreateChild(name);
        return o.AddComponent<RectTransform>();
    }

    // Input is handled before Update so components see its effects in the same frame, tweens step
    // before LateUpdate, and input is closed last.
    void Frame(float seconds = Time::kFixedStep) {
        Time::BeginFrame(seconds);
        UiSystem::ProcessInput();
        scene_.Update();
        Tweener::Main().Step();
        scene_.LateUpdate();
        scene_.EndFrame();
        Input::EndFrame();
    }

    Scene scene_;
    GameObject* canvasObject_ = nullptr;
    Canvas* canvas_ = nullptr;
};

}  // namespace engine::testing
