// A model test base for research, CEOs, boosts and offline earnings: the fixture tables of
// tests/fixtures/model-b and helpers to start the managers the way start-up does.
#pragma once

#include <string>

#include "framework/table/BaseRefDataMgr.h"
#include "framework/table/RefDataMgr.h"
#include "model/ModelFixture.h"
#include "support/BuildPaths.h"

namespace catline::testing {

class RewardsFixture : public ModelFixture {
protected:
    RewardsFixture() { engine::Assets::SetRoot(std::string(CATLINE_FIXTURES) + "/model-b"); }

    // The tables these managers read.
    static void LoadRewardTables() {
        using Loader = BaseRefDataMgr<RefDataMgr>;
        Loader::LoadGeneric(RefWorld::cacheMap);
        Loader::LoadGeneric(RefUpgrade::cacheMap);
        Loader::LoadGeneric(RefCEO::cacheMap);
        Loader::LoadGeneric(RefCEOSkill::cacheMap);
        Loader::LoadGeneric(RefBoost::cacheMap);
    }
};

}  // namespace catline::testing
