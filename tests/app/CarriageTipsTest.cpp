// Taps on a carriage of the shown line, as the player's finger reaches its colliders: on its
// body or its "Tips" markers the carriage panel opens (closing any other) and a second tap
// closes it; taps do nothing while it is rebuilt or three windows are open; the markers say
// what the carriage offers (an upgrade it can pay, a rebuild, a rebuild under way).
#include <gtest/gtest.h>

#include "app/GameFixture.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ColliderInput.h"
#include "framework/window/WindowMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/factory/FactoryInfo.h"
#include "model/factory/FactoryMgr.h"
#include "model/floor/FloorInfo.h"
#include "scene/factory/FactoryView.h"
#include "scene/factory/FactoryViewMgr.h"
#include "scene/factory/FloorView.h"
#include "scene/panel/StationPanels.h"

namespace catline::test {
namespace {

class CarriageTipsTest : public GameFixture {
protected:
    void SetUp() override {
        GameConfig config;
        config.seed = 5;
        BootToMain(config);
        FactoryMgr::Instance().SetGuideLineClick(true);
        CurrencyMgr::Instance().AddCoin(1e9);
        for (int i = 0; i < 2; ++i) ASSERT_TRUE(Floor(i + 1).TryUnlock(true));
        // The unlocks complete a mission: its message tip counts as a window until it closes.
        ASSERT_TRUE(host->UpdateUntil(
            600, [] { return WindowMgr::Instance().OpenWindowNames().size() <= 2; }));
    }

    FloorInfo& Floor(int slot) {
        return *FactoryMgr::Instance()
                    .GetCurrentFactory()
                    ->FloorDic()[static_cast<size_t>(slot - 1)];
    }
    FloorView& Carriage(int slot) {
        return *FactoryViewMgr::Instance().CurrentView()->GetFloorViewWithID(slot);
    }
    // A tap on the collider of the carriage's object (or of its child `path`), then a frame.
    bool Tap(int slot, const char* path = nullptr) {
        engine::Transform* t = Carriage(slot).Trans;
        if (path) t = t->Find(path);
        auto* box = t ? t->gameObject().GetComponent<engine::BoxCollider>() : nullptr;
        if (!box || !engine::ColliderInput::PressAndRelease(*box)) return false;
        host->Step();
        return true;
    }
    static int Open() { return StationPanels::Instance().OpenSlot(); }
};

TEST_F(CarriageTipsTest, TheMarkersAndTheBodyOpenTheCarriagePanelOneAtATime) {
    ASSERT_EQ(Open(), 0);
    ASSERT_TRUE(Tap(1, "Tips"));
    EXPECT_EQ(Open(), 1);
    ASSERT_TRUE(Tap(2, "Tips"));  // the other panel closes
    EXPECT_EQ(Open(), 2);
    ASSERT_TRUE(Tap(2));  // its own body: closed again
    EXPECT_EQ(Open(), 0);
    ASSERT_TRUE(Tap(1));
    EXPECT_EQ(Open(), 1);
    ASSERT_TRUE(Tap(1, "Tips"));
    EXPECT_EQ(Open(), 0);

    // With three windows open the carriages take no taps.
    WindowMgr::Instance().OpenWindow("SettingWindow");
    host->RunSeconds(0.5);
    if (WindowMgr::Instance().OpenWindowNames().size() >= 3) {
        ASSERT_TRUE(Tap(1, "Tips"));
        EXPECT_EQ(Open(), 0);
    }
    WindowMgr::Instance().CloseWindow("SettingWindow");
    host->RunSeconds(0.5);
    ASSERT_TRUE(Tap(1, "Tips"));
    EXPECT_EQ(Open(), 1);
}

TEST_F(CarriageTipsTest, TheMarkersSayWhatTheCarriageOffersAndARebuildTakesNoTaps) {
    FloorView& car = Carriage(1);
    ASSERT_NE(car.upgradeTipGo, nullptr);
    ASSERT_NE(car.resetTipGo, nullptr);
    ASSERT_NE(car.buildingTipGo, nullptr);
    EXPECT_TRUE(car.upgradeTipGo->activeSelf());  // cash for the next level
    EXPECT_FALSE(car.resetTipGo->activeSelf());
    EXPECT_FALSE(car.buildingTipGo->activeSelf());
    // Spent: nothing to offer; the marker goes as the cash does.
    CurrencyMgr::Instance().AddCoin(-CurrencyMgr::Instance().Gold());
    host->Step();
    EXPECT_FALSE(car.upgradeTipGo->activeSelf());

    // At the top level the rebuild is offered; once started the carriage is under construction
    // and takes no taps until it is done.
    Floor(1).SetLevel(FloorInfo::MAX_LEVEL);
    car.RefreshTip();
    ASSERT_TRUE(Floor(1).CanReset());
    EXPECT_TRUE(car.resetTipGo->activeSelf());
    CurrencyMgr::Instance().AddCoin(1e30);
    Floor(1).Build();
    host->Step();
    ASSERT_TRUE(Floor(1).Building());
    EXPECT_TRUE(car.buildingTipGo->activeSelf());
    EXPECT_FALSE(car.resetTipGo->activeSelf());
    EXPECT_FALSE(car.upgradeTipGo->activeSelf());
    ASSERT_TRUE(Tap(1, "Tips"));
    ASSERT_TRUE(Tap(1));
    EXPECT_EQ(Open(), 0);
}

}  // namespace
}  // namespace catline::test
