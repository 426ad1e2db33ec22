// A fresh game on the shipped tables and layouts with the economy managers booted, adverts on
// their local stand-in (nothing is ever ready, so only ad-skip tickets pay out), and the main
// HUD open. Frames step the economy as the game's frame does, then the interface.
#pragma once

#include <algorithm>
#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/lang/LanguageMgr.h"
#include "framework/window/WindowMgr.h"
#include "model/achievement/AchievementMgr.h"
#include "model/battle/BattleMgr.h"
#include "model/mission/MissionMgr.h"
#include "services/ads/MyAdManager.h"
#include "support/BuildPaths.h"
#include "support/ModelBoot.h"
#include "support/WindowTestBase.h"
#include "ui/UiTypes.h"
#include "ui/main/MainWindow.h"

namespace catline::testing {

class HudFixture : public WindowTestBase {
protected:
    void SetUp() override {
        WindowTestBase::SetUp();
        engine::Assets::SetRoot(CATLINE_ASSETS);
        RegisterUiTypes();
        LoadTables();
        LanguageMgr::Instance().Init();
        MyAdManager::Instance().Init();
        BootModelManagers();
        MissionMgr::Instance().Init();
        AchievementMgr::Instance().InitDic();
        AchievementMgr::Instance().InitMsg();
        BattleMgr::Instance().Init();
        BattleMgr::Instance().StartBattle();
    }

    MainWindow& OpenHud() {
        WindowMgr::Instance().OpenWindow("MainWindow");
        MainWindow* hud = MainWindow::Instance();
        EXPECT_NE(hud, nullptr);
        return *hud;
    }

    // The economy's frame step, then the interface's. Frames longer than the engine's longest
    // are cut to it on both sides, so the economy and the clock agree.
    void Step(float seconds = engine::Time::kFixedStep) {
        seconds = std::min(seconds, engine::Time::kMaxDelta);
        FactoryMgr::Instance().Update(seconds);
        BoostMgr::Instance().UpdateFlyTime(seconds);
        UiFrame(seconds);
    }
    void StepFor(float seconds, float step = 0.1f) {
        for (float t = 0; t < seconds - 1e-4f; t += step) Step(step);
    }

    // The object at a path from the root objects (first name: a root, "Win_" + window class).
    static engine::GameObject* Find(const std::string& path) {
        const size_t slash = path.find('/');
        const std::string rootName = path.substr(0, slash);
        engine::GameObject* root = engine::Scene::Active()->FindByName(rootName);
        if (!root || slash == std::string::npos) return root;
        engine::Transform* t = root->transform().Find(path.substr(slash + 1));
        return t ? &t->gameObject() : nullptr;
    }
    static bool Shown(const std::string& path) {
        engine::GameObject* object = Find(path);
        return object && object->activeInHierarchy();
    }
    static std::string TextAt(const std::string& path) {
        engine::GameObject* object = Find(path);
        auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : std::string("<no text at ") + path + ">";
    }
    // A player's tap where the button is drawn (see TapOn); a missing button fails the test.
    bool Tap(const std::string& path) {
        engine::GameObject* object = Find(path);
        if (!object || !object->GetComponent<engine::Button>()) {
            ADD_FAILURE() << "no button " << path;
            return false;
        }
        return TapOn(*object);
    }
    // For setting a scene up: runs the button as the driver's press does, without drawing or
    // hit-testing; false when it takes no taps now.
    static bool Press(const std::string& path) {
        engine::GameObject* object = Find(path);
        auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
        return button && button->Press();
    }

    // Unlocks the first carriage with the cash it costs, so the game earns.
    static void StartEarning() {
        CurrencyMgr::Instance().AddCoin(1e6);
        FloorInfo* first = FactoryMgr::Instance().GetCurrentFactory()->GetFloorInfoFromID(1);
        ASSERT_NE(first, nullptr);
        ASSERT_TRUE(first->TryUnlock(false, false));
    }
};

}  // namespace catline::testing
