// Coins that fly to the currency bar while an advert's screen still shows (the offline reward
// doubled for an advert) fly under that screen: the advert covers the whole screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "GameFixture.h"
#include "app/driver/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "framework/window/WindowMgr.h"
#include "ui/hud/FxCoinProxy.h"

namespace catline::test {
namespace {

class FlyCoinLayer : public GameFixture {};

// Where a graphic draws among all screen canvases: its canvas's place, then its depth.
std::pair<int, int> DrawOrder(const engine::Graphic& g) {
    const std::vector<engine::Canvas*> sorted = engine::Canvas::Sorted();
    const auto at = std::find(sorted.begin(), sorted.end(), g.canvas());
    return {static_cast<int>(at - sorted.begin()), g.depth()};
}

TEST_F(FlyCoinLayer, CoinsOfARewardEarnedByAnAdvertFlyUnderItsScreen) {
    BootToMain();
    driver::ScriptRunner runner;
    std::ostringstream out;
    ASSERT_TRUE(
        runner.Load("grant cash 20000\nunlock 1\nupgrade 1\nlose-focus\nclock 600\n"
                    "regain-focus\nwait window OfflineWindow 2s\nadvance 6s\n"
                    "tap-on Win_OfflineWindow/Root/BG/btnAD\nadvance 5.2s\nkill\n",
                    out));
    ASSERT_EQ(runner.Run(*host, driver::ScriptRunner::kDefaultClock, 1, out), 0) << out.str();
    ASSERT_TRUE(WindowMgr::Instance().IsOpen("SponsorRewardWindow")) << out.str();
    BaseWindow* advert = WindowMgr::Instance().GetWindow("SponsorRewardWindow");
    std::vector<engine::Graphic*> screen;
    advert->gameObject().GetComponentsInChildren(screen);
    ASSERT_FALSE(screen.empty());
    std::pair<int, int> lowest = DrawOrder(*screen.front());
    for (const engine::Graphic* g : screen) lowest = std::min(lowest, DrawOrder(*g));

    int flying = 0;
    for (const auto& root : host->scene().roots()) {
        std::vector<engine::Graphic*> graphics;
        root->GetComponentsInChildren(graphics);
        for (const engine::Graphic* g : graphics) {
            if (!g->gameObject().GetComponentInParent<FxCoinProxy>() || g->depth() < 0) continue;
            ++flying;
            EXPECT_LT(DrawOrder(*g), lowest) << "a coin over the advert";
        }
    }
    EXPECT_GT(flying, 0) << "the doubled reward flies its coins";
}

}  // namespace
}  // namespace catline::test
