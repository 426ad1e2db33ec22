// The train cycle in a booted game: trips at the platform and on the way, boarding only after
// the leavers are out, the platform back at rest at each stop, passengers paying exactly what
// the cash shows, bounded cats and pool misses over many trips, and the mended faults (full
// queues mid-trip, a seat change while braking, nobody boarding, the speed factor at showing,
// the world change, a hidden line's timers, short templates and unknown carriages).
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "app/StationFixture.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/nav/Nav.h"
#include "engine/tween/Tweener.h"
#include "framework/bus/Send.h"
#include "framework/table/RefFloor.h"
#include "framework/table/RefMap.h"
#include "framework/window/ObjectPool.h"
#include "model/currency/CurrencyMgr.h"
#include "model/factory/FactoryInfo.h"
#include "model/factory/FactoryMgr.h"
#include "model/floor/FloorInfo.h"
#include "scene/factory/FactoryView.h"
#include "scene/factory/FactoryViewMgr.h"
#include "scene/factory/FloorView.h"
#include "scene/passenger/CatLineView.h"
#include "scene/passenger/CatView.h"
#include "support/MsgRecorder.h"

namespace catline::test {
namespace {

class TrainCycleTest : public StationFixture {
protected:
    void SetUp() override { BootStation(7); }

    int CatsIn(CatState state) {
        int n = 0;
        for (const auto& cat : View().Cats()) n += !cat->IsRecycled() && cat->state == state;
        return n;
    }

    // Frames of 100 ms, for the runs that only bring the line to the moment a test looks at, or
    // that only show the line still runs: walks and timers end all the same, in fewer steps.
    static constexpr float kCoarse = 0.1f;

    // Steps frames of `step` seconds until the train has made `trips` trips (false after
    // `maxSeconds`).
    bool RunTrips(int trips, double maxSeconds, const std::function<void()>& eachFrame = {},
                  float step = 1.0f / 60.0f) {
        const int frames = static_cast<int>(maxSeconds / step);
        for (int i = 0; i < frames; ++i) {
            if (View().Trips() >= trips) return true;
            host->Step(step);
            if (eachFrame) eachFrame();
        }
        return View().Trips() >= trips;
    }

    bool RunUntilPhase(TrainPhase phase, double maxSeconds, float step = 1.0f / 60.0f) {
        const int frames = static_cast<int>(maxSeconds / step);
        for (int i = 0; i < frames && View().Phase() != phase; ++i) host->Step(step);
        return View().Phase() == phase;
    }
};

TEST_F(TrainCycleTest, AFullLineRunsItsCycleAndTheCashRisesByExactlyWhatPassengersPaid) {
    Open(10, 4);
    CurrencyMgr::Instance().SetGold(0.0);  // small enough that every fare shows in the sum
    testing::MsgRecorder earned(SendType::FloorEarnCoin);
    const double before = CurrencyMgr::Instance().Gold();
    TrainPhase last = View().Phase();
    int departures = 0;
    int badDepartures = 0;
    int stopsOutOfPlace = 0;
    ASSERT_TRUE(RunTrips(2, 600.0, [&] {
        const TrainPhase now = View().Phase();
        if (last == TrainPhase::Standing && now == TrainPhase::Accelerating) {
            ++departures;
            // Nobody may be left behind in the carriage or on the way down.
            badDepartures += CatsIn(CatState::LeaveSit) + CatsIn(CatState::EnterLine) +
                             CatsIn(CatState::TicketsChecked) + CatsIn(CatState::FindSit);
        }
        if (last == TrainPhase::Braking && now == TrainPhase::Standing) {
            stopsOutOfPlace += View().stationTran->localPosition.z != 0.0f;
        }
        last = now;
    }, kCoarse));
    EXPECT_GE(departures, 2);
    EXPECT_EQ(badDepartures, 0);
    EXPECT_EQ(stopsOutOfPlace, 0);
    double paid = 0.0;
    for (const auto& call : earned.calls) paid += call[1].AsDouble();
    EXPECT_GT(earned.count(), 100u);
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold() - before, paid);
}

TEST_F(TrainCycleTest, AFullLinesStopsNeedNoWatchdogToEndAWalk) {
    // Riders leaving by one door, guests at one counter: nobody stands stuck until the
    // watchdog places it (a cat seen jumping to its goal).
    Open(10, 4);
    const int64_t before = engine::Nav::WatchdogPlacements();
    ASSERT_TRUE(RunTrips(3, 900.0));
    EXPECT_EQ(engine::Nav::WatchdogPlacements() - before, 0);
}

TEST_F(TrainCycleTest, BoardingWaitsForTheLeaversAndDepartureForTheLastBoarder) {
    Open(2, 4);
    ASSERT_TRUE(RunTrips(1, 400.0, {}, kCoarse));
    ASSERT_GT(CatsIn(CatState::LeaveSit), 0);
    // A passenger reaching an empty queue while the riders get off waits in it.
    FloorView& floor = *View().GetFloorViewWithID(1);
    CatLineView& queue = *View().GetCatLineView(1);
    for (CatView* cat : std::vector<CatView*>(floor.catViews)) {
        if (cat->state == CatState::EnterLine) cat->ClearData();
    }
    for (CatView* cat : std::vector<CatView*>(View().GetFloorViewWithID(2)->catViews)) {
        if (cat->state == CatState::EnterLine) cat->ClearData();
    }
    ASSERT_FALSE(queue.HasCat());
    floor.CreateLineCat(floor.chairs.front()->sitList.front().get());
    ASSERT_TRUE(queue.HasCat());
    EXPECT_EQ(queue.curCat, nullptr);
    // From the stop until the last leaver is at the door, nobody goes to the ticket check.
    int boardedEarly = 0;
    int frames = 0;
    while (CatsIn(CatState::LeaveSit) > 0 && frames++ < 600) {
        EXPECT_FALSE(View().BoardingOpen());
        boardedEarly += CatsIn(CatState::TicketsChecked) + CatsIn(CatState::FindSit);
        host->Step();
    }
    EXPECT_GT(frames, 0) << "the stop had no leavers";
    EXPECT_EQ(boardedEarly, 0);
    EXPECT_TRUE(View().BoardingOpen());
}

// A full train standing up at once made one frame cost a millisecond: at a stop the riders
// get up carriage by carriage, a carriage a frame, and boarding waits for the last of them
// even when every earlier leaver is gone already.
TEST_F(TrainCycleTest, AtAStopTheCarriagesLetTheirRidersOutOneAFrame) {
    Open(3, 4);
    ASSERT_TRUE(RunTrips(1, 400.0, {}, kCoarse));
    ASSERT_TRUE(RunTrips(2, 400.0, {}, kCoarse));
    auto seated = [&](int id) {
        int n = 0;
        for (CatView* cat : View().GetFloorViewWithID(id)->catViews) {
            n += cat->state == CatState::Sitting || cat->state == CatState::SitPreAction ||
                 cat->state == CatState::FindSit;
        }
        return n;
    };
    auto leaving = [&](int id) {
        int n = 0;
        for (CatView* cat : View().GetFloorViewWithID(id)->catViews) {
            n += cat->state == CatState::LeaveSit;
        }
        return n;
    };
    // The stop's own frame: the first carriage is on its way out, the others still sit.
    ASSERT_GT(leaving(1), 0);
    EXPECT_EQ(seated(1), 0);
    ASSERT_GT(seated(2), 0);
    ASSERT_GT(seated(3), 0);
    // Every leaver of the first carriage gone before the others got up (as if they walked
    // very fast): still no boarding.
    for (CatView* cat : std::vector<CatView*>(View().GetFloorViewWithID(1)->catViews)) {
        if (cat->state == CatState::LeaveSit) cat->ClearData();
    }
    Send::SendMsg(SendType::CheckCatIsLeave);
    EXPECT_FALSE(View().BoardingOpen());
    host->Step();
    EXPECT_GT(leaving(2), 0);
    EXPECT_EQ(seated(2), 0);
    EXPECT_GT(seated(3), 0);
    host->Step();
    EXPECT_EQ(seated(3), 0);
    EXPECT_FALSE(View().BoardingOpen());
    ASSERT_TRUE(RunUntilPhase(TrainPhase::Accelerating, 200.0, kCoarse));
}

TEST_F(TrainCycleTest, ACatSittingDownWhileTheTrainBrakesDoesNotRestartTheTrip) {
    Open(2, 2);
    ASSERT_TRUE(RunUntilPhase(TrainPhase::Braking, 400.0, kCoarse));
    const int trips = View().Trips();
    Send::SendMsg(SendType::CheckCarIsReady);
    EXPECT_EQ(View().Phase(), TrainPhase::Braking);
    ASSERT_TRUE(RunTrips(trips + 1, 30.0));
    EXPECT_EQ(View().Phase(), TrainPhase::Standing);
    EXPECT_EQ(View().stationTran->localPosition.z, 0.0f);
}

TEST_F(TrainCycleTest, PassengersMadeHalfwayWithAFullQueueWaitAtTheirCarriageAndBoard) {
    Open(2, 4);  // 28 places for a queue of 6
    ASSERT_TRUE(RunTrips(1, 400.0, {}, kCoarse));
    ASSERT_TRUE(RunUntilPhase(TrainPhase::Braking, 400.0));
    CatLineView& queue = *View().GetCatLineView(1);
    int waiting = 0;
    int lost = 0;
    for (int id : {1, 2}) {
        FloorView& floor = *View().GetFloorViewWithID(id);
        waiting += static_cast<int>(floor.onLineCatViews.size());
        for (CatView* cat : floor.catViews) {
            if (cat->state != CatState::EnterLine) continue;
            const bool listed = queue.Holds(cat) ||
                                std::count(floor.onLineCatViews.begin(),
                                           floor.onLineCatViews.end(), cat) > 0;
            lost += !listed;
        }
    }
    EXPECT_EQ(queue.catViews.size(), queue.linePosList.size());
    EXPECT_GT(waiting, 0);
    EXPECT_EQ(lost, 0);
    // They board at the stop: the next trips still carry passengers.
    const int trips = View().Trips();
    ASSERT_TRUE(RunTrips(trips + 2, 600.0, {}, kCoarse));
}

TEST_F(TrainCycleTest, ATrainWithNobodyWaitingFillsItsSeatsAndLeavesAgain) {
    Open(1, 2);
    ASSERT_TRUE(RunTrips(1, 300.0, {}, kCoarse));
    ASSERT_TRUE(RunUntilPhase(TrainPhase::Braking, 300.0, kCoarse));
    // Every passenger for the coming stop goes away (a failed draw, a rebuild...).
    FloorView& floor = *View().GetFloorViewWithID(1);
    const std::vector<CatView*> cats = floor.catViews;
    for (CatView* cat : cats) {
        if (cat->state == CatState::EnterLine) {
            View().GetCatLineView(1)->Forget(cat);
            cat->ClearData();
        }
    }
    const int trips = View().Trips();
    ASSERT_TRUE(RunTrips(trips + 1, 300.0));
    // It does not leave empty either: the free seats fill from the underpass first.
    ASSERT_TRUE(RunUntilPhase(TrainPhase::Accelerating, 300.0)) << "the train stood there";
    EXPECT_GT(floor.SeatedCount(), 0);
    ASSERT_TRUE(RunTrips(trips + 2, 300.0));
}

TEST_F(TrainCycleTest, LiveCatsAndPoolMissesStayBoundedOverAHundredTrips) {
    Open(1, 1);
    ASSERT_TRUE(RunTrips(3, 400.0, {}, kCoarse));
    int most = 0;
    ASSERT_TRUE(RunTrips(
        100, 100 * 120.0, [&] { most = std::max(most, View().LiveCats()); }, kCoarse));
    // Riders plus the next stop's candidates; nothing piles up.
    EXPECT_LE(most, 2 * View().GetFloorViewWithID(1)->UsableSeats());
    EXPECT_LE(View().Cats().size(), static_cast<size_t>(most) + 4);
    // Models come back to the pool: at most one clone per coat for each cat alive at once
    // (the coats are drawn at random), plus the line, its rails and items, whatever the trips.
    EXPECT_LE(ObjectPool::Instance().created, 8 * most + 8);
}

TEST_F(TrainCycleTest, ALineShownWhileTheBoostRunsRunsAtTheBoostedSpeedAtOnce) {
    Open(1, 1);
    FactoryView& view = View();
    FactoryInfo& line = Line();
    view.ClearData();
    FactoryMgr::Instance().BoostOpen = true;  // running before the line is shown, no message
    view.SetData(&line);
    EXPECT_FLOAT_EQ(view.speedMul, 2.0f);
    EXPECT_FLOAT_EQ(engine::Tweener::timeScale, 2.0f);
}

TEST_F(TrainCycleTest, AWorldChangeWithTheSameCurrentLineStillShowsIt) {
    Open(1, 1);
    Send::SendMsg(SendType::WorldChange);
    Send::SendMsg(SendType::FactoryChange);
    ASSERT_NE(FactoryViewMgr::Instance().CurrentView(), nullptr);
    EXPECT_TRUE(View().ItemGO->activeSelf());
    EXPECT_EQ(View().State, ItemState::InUse);
    EXPECT_EQ(FactoryViewMgr::Instance().ViewsCreated(), 1);
    ASSERT_TRUE(RunTrips(1, 300.0, {}, kCoarse));
}

TEST_F(TrainCycleTest, AHiddenLinesTimersDoNotFire) {
    FactoryView& view = View();
    FactoryInfo& line = Line();
    testing::MsgRecorder slides(SendType::CameraOffestMove);
    // The first carriage: its unlock starts a delayed camera slide, showing the line another.
    Open(1, 1);
    view.ClearData();
    view.SetData(&line);
    view.ClearData();  // hidden before either fires
    const size_t before = slides.count();
    const int64_t misses = ObjectPool::Instance().created;
    host->RunSeconds(10.0);
    EXPECT_EQ(slides.count(), before);
    EXPECT_EQ(view.LiveCats(), 0);
    EXPECT_FALSE(view.ItemGO->activeSelf());
    EXPECT_EQ(ObjectPool::Instance().created, misses);
}

TEST_F(TrainCycleTest, UnknownCarriagesAndShortTemplatesAreLoggedAndSkipped) {
    Open(1, 1);
    engine::LogCapture log;
    // A message for a carriage the line does not have.
    Send::SendMsg(SendType::FloorEarnCoin, {MsgValue(999), MsgValue(5.0)});
    FloorInfo* stranger = FactoryMgr::Instance().GetFacotryInfoFromID(2)->FloorDic()[0].get();
    Send::SendMsg(SendType::BuildFloor, {MsgValue(stranger)});
    Send::SendMsg(SendType::FloorUpgrade, {MsgValue(stranger)});
    // A line object with none of the expected children.
    engine::GameObject& bare = host->scene().CreateGameObject("Bare");
    FactoryView view(bare);
    view.SetData(&Line());
    EXPECT_GT(log.Count(engine::LogLevel::Warning), 0);
    view.Update(0.1f);
    view.CheckCatIsLeave();
    view.CheckCarIsReady();
    view.ClearData();
    ASSERT_TRUE(RunTrips(1, 300.0, {}, kCoarse));
}

TEST_F(TrainCycleTest, TwoFloorsOnOneCarriageObjectAreLogged) {
    const RefFloor original = *RefFloor::cacheMap.Find(2);
    RefFloor shared = original;
    shared.ProductID = 1;
    RefFloor::cacheMap.Set(2, shared);
    engine::LogCapture log;
    engine::GameObject* line = ObjectPool::Instance().Get("Factory", "Factory_1_1", true);
    ASSERT_NE(line, nullptr);
    {
        FactoryView view(*line);
        view.SetData(&Line());
        EXPECT_TRUE(log.Has(engine::LogLevel::Warning,
                            "carriage 1 serves two floors; floor 2 shares it"));
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
        view.ClearData();
    }
    RefFloor::cacheMap.Set(2, original);
}

TEST_F(TrainCycleTest, ALineWhoseMapNamesNoObjectIsShownOnTheFirstLinesObject) {
    Open(1, 1);
    const RefMap original = *RefMap::cacheMap.Find(2);
    RefMap broken = original;
    broken.MapName = "Factory_None";
    RefMap::cacheMap.Set(2, broken);
    engine::LogCapture log;
    Send::SendMsg(SendType::NextFactory);
    ASSERT_EQ(FactoryMgr::Instance().CurFactoryID(), 2);
    EXPECT_EQ(View().LineId(), 2);
    EXPECT_EQ(View().ItemGO->name(), "Factory_1_1(Clone)");
    EXPECT_TRUE(View().ItemGO->activeSelf());
    EXPECT_GT(log.Count(engine::LogLevel::Warning), 0);
    // Back on line 1, its own kept view is shown again.
    Send::SendMsg(SendType::PreFactory);
    EXPECT_EQ(View().LineId(), 1);
    EXPECT_EQ(FactoryViewMgr::Instance().ViewsCreated(), 2);
    RefMap::cacheMap.Set(2, original);
}

TEST_F(TrainCycleTest, QueuesAndEntrancesServeTheirCarriagesByTheLastDigit) {
    const std::map<int, int> queueOf = {{1, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 1},
                                        {6, 2}, {7, 2}, {8, 2}, {9, 3}, {10, 3}};
    for (const auto& [id, queue] : queueOf) {
        EXPECT_EQ(View().GetCatLineView(id + 10), View().CatLineViews()[queue].get()) << id;
    }
    const std::map<int, int> entranceOf = {{1, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 2},
                                           {6, 2}, {7, 3}, {8, 3}, {9, 4}, {10, 4}};
    for (const auto& [id, entrance] : entranceOf) {
        EXPECT_EQ(View().GetUnderpassEntranceView(id),
                  View().underpassEntranceList[entrance].get())
            << id;
    }
}

TEST_F(TrainCycleTest, QueuesOpenWithTheCarriagesAndTheLocomotiveFollowsTheLast) {
    const float rest = View().headStorkOrinalPos.z;
    EXPECT_FLOAT_EQ(View().headstockTran->localPosition.z, rest + 81.5f);
    for (const auto& q : View().CatLineViews()) EXPECT_FALSE(q->ItemGO->activeSelf());
    Open(3, 1);
    Send::SendMsg(SendType::UnlockAllView);
    EXPECT_FLOAT_EQ(View().headstockTran->localPosition.z, rest + 7 * 8.15f);
    const std::vector<bool> open = {true, true, false, false};
    for (size_t i = 0; i < open.size(); ++i) {
        EXPECT_EQ(View().CatLineViews()[i]->ItemGO->activeSelf(), open[i]) << i;
    }
}

}  // namespace
}  // namespace catline::test
