// Shared set-up of the model benchmarks: a fresh store and tables, one world of N lines of
// carriage rows built in code, and the economy managers initialised in start-up order.
#pragma once

#include <functional>

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "framework/core/Singleton.h"
#include "framework/table/RefDataMgr.h"
#include "framework/table/RefFloor.h"
#include "framework/table/RefWorld.h"
#include "framework/tools/TimeMgr.h"
#include "model/boost/BoostMgr.h"
#include "model/ceo/CEOMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/factory/FactoryMgr.h"
#include "model/offline/OfflineMgr.h"
#include "model/offline/ResetWorldMgr.h"
#include "model/upgrade/UpgradeMgr.h"
#include "support/ModelBoot.h"

namespace catline::bench {

// No managers, no rows, an empty in-memory store, a quiet log.
inline void FreshModel() {
    engine::Log::SetStderrEnabled(false);
    SingletonRegistry::DestroyAll();
    RefDataMgr::ClearAll();
    engine::Prefs::Install(engine::PrefStore::InMemory());
}

// World 100 holding lines 1..lines, each of floorsPerLine carriage rows numbered across the
// game; `tune` may change each row before it is stored (and store the carriage's progress).
inline void AddWorld(int lines, int floorsPerLine, const std::function<void(RefFloor&)>& tune) {
    RefWorld world;
    world.Index = 100;
    world.WorldID = 1;
    world.StartFactory = 1;
    world.EndFactory = lines;
    RefWorld::cacheMap.Set(world.Index, world);
    for (int line = 1; line <= lines; ++line) {
        for (int i = 1; i <= floorsPerLine; ++i) {
            RefFloor row;
            row.FloorID = (line - 1) * floorsPerLine + i;
            row.Factory = line;
            row.GrindRate = 1;
            if (tune) tune(row);
            RefFloor::cacheMap.Set(row.FloorID, row);
        }
    }
}

inline void EndModel() {
    SingletonRegistry::DestroyAll();
    RefDataMgr::ClearAll();
    engine::Log::SetStderrEnabled(true);
}

}  // namespace catline::bench
