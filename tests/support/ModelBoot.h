// The economy managers in start-up order, up to the world manager: shared by the model tests
// and the model benchmarks (header only, no test framework).
#pragma once

#include "framework/table/BaseRefDataMgr.h"
#include "framework/table/RefBoost.h"
#include "framework/table/RefCEO.h"
#include "framework/table/RefCEOSkill.h"
#include "framework/table/RefDataMgr.h"
#include "framework/table/RefFloor.h"
#include "framework/table/RefMap.h"
#include "framework/table/RefProduct.h"
#include "framework/table/RefUpgrade.h"
#include "framework/table/RefWorld.h"
#include "framework/tools/TimeMgr.h"
#include "model/boost/BoostMgr.h"
#include "model/ceo/CEOMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/factory/FactoryMgr.h"
#include "model/offline/OfflineMgr.h"
#include "model/offline/ResetWorldMgr.h"
#include "model/upgrade/UpgradeMgr.h"

namespace catline {

// The economy's tables from the assets root, synchronously.
inline void LoadModelTables() {
    using Loader = BaseRefDataMgr<RefDataMgr>;
    Loader::LoadGeneric(RefFloor::cacheMap);
    Loader::LoadGeneric(RefProduct::cacheMap);
    Loader::LoadGeneric(RefWorld::cacheMap);
    Loader::LoadGeneric(RefMap::cacheMap);
    Loader::LoadGeneric(RefCEO::cacheMap);
    Loader::LoadGeneric(RefCEOSkill::cacheMap);
    Loader::LoadGeneric(RefUpgrade::cacheMap);
    Loader::LoadGeneric(RefBoost::cacheMap);
}

inline void BootModelManagers() {
    TimeMgr::Instance().Init();
    ResetWorldMgr::Instance().Init();
    CurrencyMgr::Instance().Init();
    CEOMgr::Instance().Init();
    UpgradeMgr::Instance().Init();
    BoostMgr::Instance().Init();
    OfflineMgr::Instance().Init();
    FactoryMgr::Instance().Init();
}

}  // namespace catline
