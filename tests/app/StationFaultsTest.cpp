// The station's mended faults, played through taps where a player's finger lands: a seat row
// bought or a rebuild during boarding brings its passengers and frees the places of the cats
// it sent away, a rebuild after the half-way jump still fills the carriage at the stop, a drag
// that starts on a carriage leaves its panel alone, a rebuild closes the panel, the seat-row
// price follows the CEOs, boost texts show the gain with the marker and sum a burst of fares,
// a press on the ground closes the panel, and the speed lines show while a boosted train moves.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/StationFixture.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ColliderInput.h"
#include "engine/platform/Display.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "framework/tools/ToolMgr.h"
#include "framework/window/WindowMgr.h"
#include "model/boost/BoostMgr.h"
#include "model/ceo/CEOMgr.h"
#include "scene/camera/CameraViewMgr.h"
#include "scene/camera/GroundProxy.h"
#include "scene/factory/ChairView.h"
#include "scene/factory/FloorView.h"
#include "scene/fx/FxEarnProxy.h"
#include "scene/panel/CarriagePanels.h"
#include "scene/panel/FloorLockUIView.h"
#include "scene/panel/PanelLayout.h"
#include "scene/panel/StationPanels.h"
#include "scene/passenger/CatLineView.h"
#include "scene/passenger/CatView.h"
#include "scene/passenger/UnderpassEntranceView.h"
#include "support/MsgRecorder.h"
#include "ui/main/MainWindow.h"

namespace catline::test {
namespace {

class StationFaultsTest : public StationFixture {
protected:
    void SetUp() override {
        engine::Display::Reset();
        BootStation(11);
        host->RunSeconds(1.0);  // the loading screen fades out and stops taking presses
    }

    FloorView& Car(int slot) { return *View().GetFloorViewWithID(slot); }
    FloorInfo& Floor(int slot) { return *Line().FloorDic()[static_cast<size_t>(slot - 1)]; }
    static int OpenPanel() { return StationPanels::Instance().OpenSlot(); }

    // A finger's tap at pixel (x, y) from the top left, then a frame.
    void TapAt(engine::Vec2 topLeft) {
        engine::Input::Tap({topLeft.x, static_cast<float>(engine::Display::height()) - topLeft.y});
        host->Step();
    }
    // A tap in the middle of an interface object where it is drawn; false when it is not.
    bool TapOn(const engine::GameObject& object) {
        engine::UiSystem::RebuildAll();
        engine::PixelRect r;
        if (!PanelLayout::ScreenRect(object, r)) return false;
        TapAt({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
        return true;
    }
    // Where a finger reaches the collider (pixels from the top left); false off screen.
    static bool PointOf(const engine::BoxCollider& box, engine::Vec2& topLeft) {
        engine::Vec2 p;
        if (!engine::ColliderInput::ScreenPointOf(box, p)) return false;
        topLeft = {p.x, static_cast<float>(engine::Display::height()) - p.y};
        return true;
    }
    engine::BoxCollider* Body(int slot) {
        return Car(slot).ItemGO->GetComponent<engine::BoxCollider>();
    }
    bool TapMarker(int slot) {
        engine::Transform* tips = Car(slot).Trans->Find("Tips");
        auto* box = tips ? tips->gameObject().GetComponent<engine::BoxCollider>() : nullptr;
        engine::Vec2 at;
        if (!box || !PointOf(*box, at)) return false;
        TapAt(at);
        return true;
    }
    bool TapBody(int slot) {
        engine::Vec2 at;
        if (!PointOf(*Body(slot), at)) return false;
        TapAt(at);
        return true;
    }

    // Passengers still to board that were given a place of the carriage's row `row`.
    int CatsFor(int slot, size_t row) {
        const ChairView& chair = *Car(slot).chairs[row];
        int n = 0;
        for (const auto& cat : View().Cats()) {
            if (cat->IsRecycled() || !cat->targetSit) continue;
            if (cat->state != CatState::EnterLine && cat->state != CatState::TicketsChecked)
                continue;
            for (const auto& sit : chair.sitList) n += cat->targetSit == sit.get();
        }
        return n;
    }
    // Places marked taken that no live cat holds.
    int OrphanSeats(int slot) {
        int n = 0;
        for (const auto& chair : Car(slot).chairs) {
            for (const auto& sit : chair->sitList) {
                if (!sit->InUse) continue;
                const bool held = std::any_of(
                    View().Cats().begin(), View().Cats().end(),
                    [&](const auto& c) { return !c->IsRecycled() && c->targetSit == sit.get(); });
                n += !held;
            }
        }
        return n;
    }
    bool StepUntil(double seconds, const std::function<bool()>& done) {
        return host->UpdateUntil(static_cast<int>(seconds * 60.0), done);
    }
    // Unlocks as the fixture does, then lets the mission's message tip close: with three
    // windows open the carriages take no taps.
    void OpenAndSettle(int count, int rows) {
        Open(count, rows);
        ASSERT_TRUE(host->UpdateUntil(
            600, [] { return WindowMgr::Instance().OpenWindowNames().size() <= 2; }));
    }
    void ToTopLevel(int slot) {
        Floor(slot).SetLevel(FloorInfo::MAX_LEVEL);
        ASSERT_TRUE(Floor(slot).CanReset());
    }
};

TEST_F(StationFaultsTest, ASeatRowBoughtDuringBoardingBringsItsPassengers) {
    Open(1, 1);
    ASSERT_TRUE(StepUntil(5.0, [&] { return CatsFor(1, 0) > 0; }));
    ASSERT_TRUE(View().BoardingOpen());
    ASSERT_EQ(CatsFor(1, 1), 0);
    const FloorLockUIView& bubble = *StationPanels::Instance().Carriage(1)->floorLockUI();
    ASSERT_TRUE(bubble.IsShown());
    ASSERT_TRUE(TapOn(bubble.btnUnlock.get()->gameObject()));
    ASSERT_EQ(Floor(1).SitCount(), 2) << "the tap on the bubble bought the row";
    host->RunSeconds(0.2);
    EXPECT_EQ(CatsFor(1, 1), static_cast<int>(Car(1).chairs[1]->sitList.size()));
}

TEST_F(StationFaultsTest, ARebuildDuringBoardingFreesThePlacesOfTheCatsItSentAndSendsANewRow) {
    Open(2, 1);
    ToTopLevel(2);
    // Carriage 2's passengers wait on the platform; none has boarded yet.
    ASSERT_TRUE(StepUntil(10.0, [&] {
        return CatsFor(2, 0) > 0 && Car(2).inUnderpassCats.empty() &&
               Car(2).onTrainCatViews.empty();
    }));
    const int row = static_cast<int>(Car(2).chairs[0]->sitList.size());
    Floor(2).Build();
    host->RunSeconds(0.5);
    EXPECT_EQ(OrphanSeats(2), 0) << "the cats sent away gave their places back";
    EXPECT_EQ(CatsFor(2, 0), row) << "a new row of passengers takes the places";
}

TEST_F(StationFaultsTest, ARebuildAfterTheHalfWayJumpStillFillsTheCarriageAtTheStop) {
    Open(2, 1);
    ToTopLevel(2);
    ASSERT_TRUE(StepUntil(120.0, [&] { return View().stationChangePos && View().TrailDriveOn(); }));
    host->RunSeconds(1.0);  // the next stop's passengers are all made
    Floor(2).Build();
    host->Step();
    EXPECT_EQ(CatsFor(2, 0), 0) << "the rebuild sent carriage 2's next passengers away";
    ASSERT_TRUE(StepUntil(120.0, [&] { return View().Phase() == TrainPhase::Standing; }));
    ASSERT_TRUE(StepUntil(120.0, [&] { return View().Phase() == TrainPhase::Accelerating; }));
    EXPECT_GT(Car(2).onTrainCatViews.size(), 0u) << "carriage 2 travels with passengers";
    EXPECT_EQ(OrphanSeats(2), 0);
}

TEST_F(StationFaultsTest, ADragThatStartsOnACarriageLeavesItsPanelAloneAndATapToggles) {
    OpenAndSettle(2, 1);
    host->RunSeconds(0.5);
    engine::Vec2 at;
    ASSERT_TRUE(PointOf(*Body(1), at));
    const float h = static_cast<float>(engine::Display::height());
    auto drag = [&] {
        engine::Input::Push({engine::PointerPhase::Down, 0, {at.x, h - at.y}});
        host->Step();
        for (int i = 1; i <= 5; ++i) {
            engine::Input::Push({engine::PointerPhase::Move, 0, {at.x, h - at.y - 12.0f * i}});
            host->Step();
        }
        engine::Input::Push({engine::PointerPhase::Up, 0, {at.x, h - at.y - 60.0f}});
        host->Step();
    };
    drag();
    EXPECT_EQ(OpenPanel(), 0);
    // The drag moved the view: find the carriage again and tap it.
    host->RunSeconds(0.5);
    ASSERT_TRUE(PointOf(*Body(1), at));
    ASSERT_EQ(engine::ColliderInput::ColliderAt({at.x, h - at.y}), Body(1));
    TapAt(at);
    ASSERT_EQ(OpenPanel(), 1);
    drag();
    EXPECT_EQ(OpenPanel(), 1) << "a drag does not close it either";
    host->RunSeconds(0.5);
    // The open panel may lie over the body now; its marker is never covered.
    ASSERT_TRUE(TapMarker(1));
    EXPECT_EQ(OpenPanel(), 0);
}

TEST_F(StationFaultsTest, ARebuildClosesTheCarriagePanel) {
    OpenAndSettle(1, 1);
    ToTopLevel(1);
    host->Step();
    ASSERT_TRUE(TapBody(1));
    ASSERT_EQ(OpenPanel(), 1);
    Floor(1).Build();
    host->Step();
    EXPECT_EQ(OpenPanel(), 0);
}

TEST_F(StationFaultsTest, TheSeatRowPriceFollowsTheCeos) {
    Open(1, 1);
    host->Step();
    const FloorLockUIView& bubble = *StationPanels::Instance().Carriage(1)->floorLockUI();
    const double before = bubble.price;
    ASSERT_EQ(before, Floor(1).GetUnlockSitPrice());
    // Every CEO hired and raised: some of them change what a seat row costs.
    for (int i = 0; i < 40; ++i) CEOMgr::Instance().RandomHire(true);
    ASSERT_NE(Floor(1).GetUnlockSitPrice(), before);
    EXPECT_EQ(bubble.price, Floor(1).GetUnlockSitPrice());
    // The cash between the two prices: the bubble tells the truth about affordability.
    CurrencyMgr::Instance().SetGold((before + Floor(1).GetUnlockSitPrice()) * 0.5);
    host->Step();
    EXPECT_EQ(bubble.IsShown(), CurrencyMgr::Instance().Gold() >= Floor(1).GetUnlockSitPrice());
}

TEST_F(StationFaultsTest, BoostTextsShowTheGainWithTheMarkerAndABurstOfFaresReadsAsOneSum) {
    Open(1, 1);
    host->Step();
    BoostMgr::Instance().AddBoost(1);  // x2
    ASSERT_EQ(BoostMgr::Instance().GetTotalMul(), 2.0f);
    CurrencyMgr::Instance().SetGold(0.0);
    testing::MsgRecorder flying(SendType::FlyText);
    const double gain = Floor(1).gain();
    CarriagePanels& panels = *StationPanels::Instance().Carriage(1);
    Floor(1).AddCoin();
    Floor(1).AddCoin();
    host->Step();
    Floor(1).AddCoin();  // a frame later: the same moment still
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), 3 * gain * 2) << "cash is the gain times the boost";
    ASSERT_NE(panels.earnText(), nullptr);
    FxEarnProxy* first = panels.earnText();
    EXPECT_EQ(first->text(), "+" + ToolMgr::Instance().ACNum(3 * gain, false, 3) + "\nx2");
    EXPECT_EQ(flying.count(), 0u) << "a fare floats once, over its carriage";
    // Later fares start a text of their own.
    host->RunSeconds(1.0);
    Floor(1).AddCoin();
    ASSERT_NE(panels.earnText(), first);
    EXPECT_EQ(panels.earnText()->text(), "+" + ToolMgr::Instance().ACNum(gain, false, 3) + "\nx2");
}

TEST_F(StationFaultsTest, APressOnTheGroundClosesTheOpenCarriagePanel) {
    OpenAndSettle(1, 1);
    host->RunSeconds(0.5);
    ASSERT_TRUE(TapBody(1));
    ASSERT_EQ(OpenPanel(), 1);
    // A point of open ground that no control covers, beside the train.
    const float w = static_cast<float>(engine::Display::width());
    const float h = static_cast<float>(engine::Display::height());
    bool tapped = false;
    for (float y = h * 0.3f; y < h * 0.8f && !tapped; y += 40.0f) {
        for (float x = 20.0f; x < w * 0.5f && !tapped; x += 20.0f) {
            engine::BoxCollider* hit = engine::ColliderInput::ColliderAt({x, h - y});
            if (!hit || !hit->gameObject().GetComponent<GroundProxy>()) continue;
            TapAt({x, y});
            tapped = true;
        }
    }
    ASSERT_TRUE(tapped) << "no open ground on screen";
    EXPECT_EQ(OpenPanel(), 0);
}

TEST_F(StationFaultsTest, TheSpeedLinesShowOnEveryFrameABoostedTrainMoves) {
    Open(1, 1);
    FactoryMgr::Instance().OpenBoost();
    ASSERT_TRUE(FactoryMgr::Instance().BoostOpen);
    auto* main = dynamic_cast<MainWindow*>(WindowMgr::Instance().GetWindow("MainWindow"));
    ASSERT_NE(main, nullptr);
    ASSERT_NE(main->lineGo, nullptr);
    ASSERT_TRUE(StepUntil(120.0, [&] { return View().TrailDriveOn(); }));
    int moving = 0, shown = 0;
    while (View().TrailDriveOn() && FactoryMgr::Instance().BoostOpen && moving < 600) {
        ++moving;
        shown += main->lineGo->activeInHierarchy();
        host->Step();
    }
    EXPECT_GT(moving, 0);
    EXPECT_EQ(shown, moving);
}

TEST_F(StationFaultsTest, AStandingTrainItsQueueWaitingCatsAndStairsFitThePhoneScreen) {
    OpenAndSettle(2, 2);
    ASSERT_TRUE(StepUntil(120.0, [&] { return View().Trips() >= 1; }));
    host->RunSeconds(CameraViewMgr::kOpenSeconds + 0.5);  // the side slide is done
    ASSERT_TRUE(CameraViewMgr::Instance().offestMove);
    ASSERT_FALSE(CameraViewMgr::Instance().isMove);
    const engine::Camera& cam = *CameraViewMgr::Instance().m_camera.get();
    const float w = static_cast<float>(engine::Display::width());
    const float h = static_cast<float>(engine::Display::height());
    ASSERT_EQ(w, 540.0f);
    auto onScreen = [&](engine::Vec3 world, const std::string& what) {
        const engine::Vec3 p = cam.WorldToScreenPoint(world);
        EXPECT_TRUE(p.z > 0 && p.x >= 0 && p.x <= w && p.y >= 0 && p.y <= h)
            << what << " at " << p.x << ", " << h - p.y;
    };
    for (int slot = 1; slot <= 2; ++slot) {
        const engine::Transform& car = *Car(slot).Trans;
        for (float x : {-2.1f, 2.1f}) onScreen(car.TransformPoint({x, 0, 0}), "carriage side");
        engine::PixelRect r;
        const auto& bubble = *StationPanels::Instance().Carriage(slot)->floorLockUI();
        ASSERT_TRUE(PanelLayout::ScreenRect(*bubble.uiGo.get(), r));
        EXPECT_TRUE(r.x >= 0 && r.x + r.w <= w) << "seat-row bubble " << slot;
    }
    const CatLineView& queue = *View().CatLineViews().front();
    for (const engine::Transform* place : queue.linePosList) onScreen(place->position(), "queue");
    for (int slot = 1; slot <= 2; ++slot) {
        for (const auto& pos : Car(slot).catPosList) onScreen(pos->Trans->position(), "waiting");
    }
    const engine::Transform& stair = View().underpassEntranceList.front()->ItemGO->transform();
    for (float x : {-0.9f, 0.9f}) onScreen(stair.TransformPoint({x, 0, 0}), "stair mouth");
}

}  // namespace
}  // namespace catline::test
