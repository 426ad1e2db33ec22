// Shared set-up of the interface benchmarks: the whole game booted headless at 540 x 960 on
// the shipped assets, in Main, with the first carriages earning.
#pragma once

#include <memory>

#include "app/GameHost.h"
#include "engine/log/Log.h"
#include "engine/platform/Display.h"
#include "framework/state/GameStateMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/factory/FactoryMgr.h"

namespace catline::bench {

struct RunningGame {
    std::unique_ptr<GameHost> host;
    // `carriages` of the first line unlocked with granted cash, then a second of play.
    explicit RunningGame(int carriages = 2) {
        engine::Log::SetStderrEnabled(false);
        engine::Display::SetSize(540, 960);
        GameConfig config;
        config.assetsDir = CATLINE_ASSETS;
        config.seed = 7;
        host = std::make_unique<GameHost>(config);
        host->Boot();
        host->UpdateUntil(10000,
                          [] { return GameStateMgr::Instance().curState == GameState::Main; });
        CurrencyMgr::Instance().AddCoin(1e7);
        FactoryInfo* line = FactoryMgr::Instance().GetCurrentFactory();
        for (int id = 1; id <= carriages; ++id)
            line->GetFloorInfoFromID(id)->TryUnlock(false, false);
        for (int i = 0; i < 60; ++i) host->Step();
    }
    ~RunningGame() {
        host.reset();
        engine::Log::SetStderrEnabled(true);
    }
};

}  // namespace catline::bench
