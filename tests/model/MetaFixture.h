// A model test base for missions, achievements, rating, spin, tips and shop: the fixture tables
// of tests/fixtures/meta and the managers booted in start-up order.
#pragma once

#include <string>

#include "framework/table/BaseRefDataMgr.h"
#include "framework/table/RefAchievement.h"
#include "framework/table/RefDataMgr.h"
#include "framework/table/RefMission.h"
#include "framework/table/RefShop.h"
#include "framework/table/RefSpin.h"
#include "framework/table/RefTipGift.h"
#include "framework/table/RefTipGuide.h"
#include "model/ModelFixture.h"
#include "support/BuildPaths.h"
#include "support/MetaBoot.h"

namespace catline::testing {

// World 100 holds lines 1-2 (carriages 1-10 and 11-13); line 1's carriage 1 earns 20 a trip
// at level 1.
class MetaFixture : public ModelFixture {
protected:
    MetaFixture() {
        engine::Assets::SetRoot(std::string(CATLINE_FIXTURES) + "/meta");
        LoadMetaTables();
    }

    static void Boot() { BootMetaManagers(); }
    // Every manager goes; the stored values and the tables stay, as across a restart.
    static void Restart() {
        SingletonRegistry::DestroyAll();
        Boot();
    }
    static void SetIncome(double perSecond) {
        FactoryMgr::Instance().FactorysPerSecondIncome = perSecond;
        FactoryMgr::Instance().FactorysBaseSecondIncome = perSecond;
    }
};

}  // namespace catline::testing
