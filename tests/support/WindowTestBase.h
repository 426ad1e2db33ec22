// A fresh game with the window framework's component types registered and the template,
// atlas and clip caches emptied, for tests of windows and interface controls.
#pragma once

#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "engine/resources/AudioClip.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/resources/TemplateLoader.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/TapAim.h"
#include "engine/ui/UiSystem.h"
#include "support/FreshGame.h"

namespace catline::testing {

class WindowTestBase : public FreshGame {
protected:
    void SetUp() override {
        FreshGame::SetUp();
        ClearCaches();
        engine::Display::Reset();
    }

    void TearDown() override {
        FreshGame::TearDown();
        ClearCaches();
        engine::Display::Reset();
    }

    static void ClearCaches() {
        engine::TemplateLoader::ClearCache();
        engine::SpriteAtlas::ClearCache();
        engine::AudioClip::ClearCache();
        engine::AudioMixer::Main().Reset();
        engine::Input::Reset();
        engine::EventSystem::Reset();
    }

    // One frame with the interface's input step first, as the game's frame runs it.
    void UiFrame(float seconds = engine::Time::kFixedStep) {
        engine::Time::BeginFrame(seconds);
        engine::UiSystem::ProcessInput();
        scene_.Update();
        engine::Tweener::Main().Step();
        scene_.LateUpdate();
        scene_.EndFrame();
        engine::Input::EndFrame();
    }

    // A player's tap on the button where it is drawn, through the hit test, and the frame that
    // delivers it. A tap the player could not make there (the button not drawn, or covered)
    // fails the test with the reason. Whether the button took it (false when greyed out).
    bool TapOn(engine::GameObject& control) {
        const engine::TapAim aim = engine::AimTap(control);
        if (!aim.reason.empty()) {
            ADD_FAILURE() << engine::ObjectPath(control) << ": " << aim.reason;
            return false;
        }
        engine::Input::Tap(aim.screen);
        UiFrame();
        return aim.interactable;
    }

    // Frames of `step` seconds until `seconds` have passed.
    void Run(float seconds, float step = 0.05f) {
        for (float t = 0; t < seconds - 1e-4f; t += step) UiFrame(step);
    }
};

}  // namespace catline::testing
