// StationFixture: a booted game showing its first line, past the tutorial's first check, with
// the shortcuts the station's whole-game tests share (the line, its view, opening carriages).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "app/GameFixture.h"
#include "model/currency/CurrencyMgr.h"
#include "model/factory/FactoryInfo.h"
#include "model/factory/FactoryMgr.h"
#include "model/floor/FloorInfo.h"
#include "scene/factory/FactoryView.h"
#include "scene/factory/FactoryViewMgr.h"

namespace catline::test {

class StationFixture : public GameFixture {
protected:
    // Boots to Main with `seed`; the tutorial's first check is the player's, these runs start
    // after it.
    void BootStation(uint64_t seed) {
        GameConfig config;
        config.seed = seed;
        BootToMain(config);
        FactoryMgr::Instance().SetGuideLineClick(true);
    }

    FactoryInfo& Line() { return *FactoryMgr::Instance().GetCurrentFactory(); }
    FactoryView& View() { return *FactoryViewMgr::Instance().CurrentView(); }

    // Unlocks the first `count` carriages with `rows` seat rows each, as the player would.
    void Open(int count, int rows) {
        CurrencyMgr::Instance().AddCoin(1e40);
        for (int i = 0; i < count; ++i) {
            FloorInfo& floor = *Line().FloorDic()[static_cast<size_t>(i)];
            ASSERT_TRUE(floor.TryUnlock(true)) << "carriage " << i + 1;
            floor.SetSitCount(rows);
        }
    }
};

}  // namespace catline::test
