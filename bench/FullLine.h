// Shared set-up of the station benchmarks: a booted game whose first line is full (ten
// carriages, every seat row bought, upgraded) and running, with riders and boarding cats.
#pragma once

#include <memory>

#include "app/GameHost.h"
#include "engine/log/Log.h"
#include "framework/state/GameStateMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/factory/FactoryInfo.h"
#include "model/factory/FactoryMgr.h"
#include "model/floor/FloorInfo.h"
#include "scene/factory/FactoryView.h"
#include "scene/factory/FactoryViewMgr.h"
#include "support/BuildPaths.h"

namespace catline::bench {

struct FullLine {
    std::unique_ptr<GameHost> host;

    // `trips` whole trips run after the line is bought (the pool holds enough of every coat
    // after eight); none leaves it at its first stop.
    explicit FullLine(int carriages = 10, int trips = 8) {
        GameConfig config;
        config.assetsDir = CATLINE_ASSETS;
        config.seed = 3;
        host = std::make_unique<GameHost>(config);
        host->Boot();
        host->UpdateUntil(600, [] { return GameStateMgr::Instance().curState == GameState::Main; });
        FactoryMgr::Instance().SetGuideLineClick(true);
        CurrencyMgr::Instance().AddCoin(1e30);
        FactoryInfo& line = *FactoryMgr::Instance().GetCurrentFactory();
        for (int i = 0; i < carriages; ++i) {
            FloorInfo& floor = *line.FloorDic()[static_cast<size_t>(i)];
            floor.TryUnlock(true);
            floor.SetSitCount(4);
            for (int n = 0; n < 24; ++n) floor.TryUpgrade();
        }
        CurrencyMgr::Instance().SetGold(0.0);  // so that every fare counts in the balance
        RunTrips(trips);
    }
    FactoryView& View() { return *FactoryViewMgr::Instance().CurrentView(); }
    // Whole trips in frames of 50 ms (the warm-up and the economy count need no finer step).
    void RunTrips(int trips) {
        const int target = View().Trips() + trips;
        for (int i = 0; i < 20 * 600 * trips && View().Trips() < target; ++i) host->Step(0.05f);
    }
    // Steps until cats stand at the doors and board (the station at its busiest).
    void UntilBoarding(int maxFrames = 3600) {
        host->UpdateUntil(maxFrames, [this] { return View().LiveCats() >= 60; });
    }
};

}  // namespace catline::bench
