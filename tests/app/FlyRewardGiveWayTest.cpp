// The flying reward drifts over the screen: where it lies over an interactable control (a
// bottom-bar button, a carriage panel's Upgrade button) a tap goes to that control; elsewhere
// the tap opens the reward.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "GameFixture.h"
#include "app/driver/ScriptRunner.h"
#include "app/driver/UiDump.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TapAim.h"
#include "engine/ui/UiSystem.h"
#include "framework/window/WindowMgr.h"

namespace catline::test {
namespace {

constexpr const char* kOrb = "Win_MainWindow/Root/FlyReward/Button";

class FlyRewardGiveWay : public GameFixture {
protected:
    // Runs driver commands on the booted game; their output, or the failure.
    std::string Run(const std::string& script) {
        driver::ScriptRunner runner;
        std::ostringstream out;
        EXPECT_TRUE(runner.Load(script + "kill\n", out)) << out.str();
        EXPECT_EQ(runner.Run(*host, driver::ScriptRunner::kDefaultClock, 1, out), 0) << out.str();
        return out.str();
    }
    engine::GameObject* At(const std::string& path) {
        engine::GameObject* object = driver::FindObject(host->scene(), path);
        EXPECT_NE(object, nullptr) << path;
        return object;
    }
    // Puts the orb's middle over the middle of the control at `path` (both on screen canvases),
    // or, for a panel in the scene, over its point on the screen.
    void OrbOver(const std::string& path) {
        engine::UiSystem::RebuildAll();
        const engine::TapAim aim = engine::AimTap(*At(path));
        auto* orb = At(kOrb)->GetComponent<engine::RectTransform>();
        const engine::UiRect& r = orb->worldRect();
        const engine::Vec2 now{(r.xMin + r.xMax) * 0.5f, (r.yMin + r.yMax) * 0.5f};
        const auto* canvas = At(kOrb)->GetComponentInParent<engine::Canvas>();
        const engine::Vec2 want = canvas->ScreenToCanvas(aim.screen);
        const engine::Vec2 scale = orb->parentScale();
        orb->anchoredPosition = orb->anchoredPosition + engine::Vec2{(want.x - now.x) / scale.x,
                                                                     (want.y - now.y) / scale.y};
        engine::UiSystem::RebuildAll();
    }
};

TEST_F(FlyRewardGiveWay, TapsOverAControlReachItAndTheOrbTakesTheRest) {
    BootToMain();
    Run("advance 1s\ngrant cash 100000\nunlock 1\nadvance 61s\n");
    ASSERT_TRUE(At(kOrb)->activeInHierarchy()) << "the orb flies after a minute of income";

    // Over the bottom bar's research button: the tap opens research, not the reward.
    const std::string research = "Win_MainWindow/Root/Bottom/btnUpgrade";
    OrbOver(research);
    ASSERT_EQ(engine::AimTap(*At(kOrb)).reason, "covered by " + research);
    EXPECT_EQ(engine::AimTap(*At(research)).reason, "");
    engine::Input::Tap(engine::AimTap(*At(research)).screen);
    host->Step();
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("UpgradeWindow"));
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("FlyRewardWindow"));
    Run("back\nadvance 1s\n");

    // Over a carriage panel's Upgrade button in the scene.
    Run("press-scene Carriage_1\nadvance 10\n");
    const std::string upgrade = "Carriage_1/productLineUI/btnUpgrade";
    OrbOver(upgrade);
    EXPECT_EQ(engine::AimTap(*At(upgrade)).reason, "");
    const std::string tapped = Run("tap-on " + upgrade + "\ndump model\n");
    EXPECT_NE(tapped.find("\"level\":2"), std::string::npos) << tapped;
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("FlyRewardWindow"));

    // Where nothing lies under it, the orb takes the tap.
    Run("tap 480 620\nadvance 10\n");  // the meadow: the panel closes
    auto* orb = At(kOrb)->GetComponent<engine::RectTransform>();
    bool clear = false;
    for (float y = -300; y <= 300 && !clear; y += 60) {
        for (float x = -200; x <= 200 && !clear; x += 50) {
            orb->anchoredPosition = {x, y};
            clear = engine::AimTap(*At(kOrb)).reason.empty();
        }
    }
    ASSERT_TRUE(clear) << "no free spot for the orb";
    Run("tap-on " + std::string(kOrb) + "\nadvance 1s\n");
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("FlyRewardWindow"));
}

}  // namespace
}  // namespace catline::test
