// A model test base with the line fixture tables loaded and helpers to store carriage progress
// and find carriages and lines.
//
// The tables: world 100 holds lines 1-2, 101 line 3, 104 lines 4-5. Line 1 holds carriages
// 1-10 (G 1,2,3,1,1,2,1,1,1,1; carriage 2 has a 2-minute permit), line 2 carriages 11-13
// (permits of 4 and 20 minutes), line 3 carriages 21-30 (G of 21 is 0, of 30 is 2; carriage 22
// has a 1-minute permit), line 5 carriages 41-42 listed before line 4's 31-32 (no row 40).
// Trip speed: level 1 0.5, level 2 0.8, level 3 a broken 0, level 25 2; other levels no row.
#pragma once

#include <string>
#include <string_view>

#include "engine/prefs/Prefs.h"
#include "framework/save/LocalSave.h"
#include "model/ModelFixture.h"
#include "model/factory/FactoryMgr.h"

namespace catline::testing {

class LineFixture : public ModelFixture {
protected:
    LineFixture() { LoadModelTables(); }

    // A fresh store (the tables stay loaded) and no managers.
    static void Wipe() {
        SingletonRegistry::DestroyAll();
        engine::Prefs::Install(engine::PrefStore::InMemory());
    }
    static int LineOf(int n) { return (n - 1) / 10 + 1; }
    // "FLOOR_LEVEL_12_2" for carriage 12.
    static std::string Key(std::string_view base, int n) {
        return std::string(base) + "_" + std::to_string(n) + "_" + std::to_string(LineOf(n));
    }
    static void Store(int n, int level, int prestige = 0, int sits = 1) {
        LocalSave::SetInt(Key("FLOOR_LEVEL", n), level);
        LocalSave::SetInt(Key("FLOOR_PRESTIGE_LEVEL", n), prestige);
        LocalSave::SetInt(Key("FLOOR_SIT_COUNT", n), sits);
    }
    // What a line whose only carriage is one row of plain seats earns a second: four riders
    // paying three fares each (on sitting down, twice on the way) over a 53.51 s cycle: 2.06 s
    // for the leavers, 4 x (1.45 s to the door + a 2 s check), 1.2 s to the last place and the
    // trip, 2 x 7.5 s of speeding up and braking and 2 x 217.1 / 15 - 7.5 s at top speed.
    static double LoneIncome(double gain) {
        return 12.0 * gain / (2.06 + 4 * 3.45 + 1.2 + 2 * 7.5 + (2 * 217.1 / 15 - 7.5));
    }
    static void StoreWorld(int world, int line) {
        LocalSave::SetInt("CUR_WORLD_ID_KEY", world);
        LocalSave::SetInt("CURRENT_FACTORY_ID_KEY", line);
    }
    static FactoryInfo& Line(int id) {
        FactoryInfo* line = FactoryMgr::Instance().GetFacotryInfoFromID(id);
        EXPECT_NE(line, nullptr) << id;
        return *line;
    }
    static FloorInfo& Floor(int n) {
        FloorInfo* floor = Line(LineOf(n)).GetFloorInfoFromID(n);
        EXPECT_NE(floor, nullptr) << n;
        return *floor;
    }
    static CurrencyMgr& Currency() { return CurrencyMgr::Instance(); }
    static FactoryMgr& Factories() { return FactoryMgr::Instance(); }
};

}  // namespace catline::testing
