// The economy and meta-game managers in start-up order, up to the shop: shared by the model
// tests and benchmarks of missions, achievements, spin, tips and shop (header only).
#pragma once

#include "framework/table/RefAchievement.h"
#include "framework/table/RefMission.h"
#include "framework/table/RefShop.h"
#include "framework/table/RefSpin.h"
#include "framework/table/RefTipGift.h"
#include "framework/table/RefTipGuide.h"
#include "framework/tools/TimeMgr.h"
#include "model/achievement/AchievementMgr.h"
#include "model/boost/BoostMgr.h"
#include "model/ceo/CEOMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/factory/FactoryMgr.h"
#include "model/mission/MissionMgr.h"
#include "model/offline/OfflineMgr.h"
#include "model/offline/ResetWorldMgr.h"
#include "model/rate/RateMgr.h"
#include "model/shop/ShopMgr.h"
#include "model/spin/SpinMgr.h"
#include "model/tip/TipMgr.h"
#include "model/upgrade/UpgradeMgr.h"
#include "support/ModelBoot.h"

namespace catline {

// The economy's tables and the meta game's, from the assets root, synchronously.
inline void LoadMetaTables() {
    LoadModelTables();
    using Loader = BaseRefDataMgr<RefDataMgr>;
    Loader::LoadGeneric(RefMission::cacheMap);
    Loader::LoadGeneric(RefAchievement::cacheMap);
    Loader::LoadGeneric(RefSpin::cacheMap);
    Loader::LoadGeneric(RefShop::cacheMap);
    Loader::LoadGeneric(RefTipGift::cacheMap);
    Loader::LoadGeneric(RefTipGuide::cacheMap);
}

inline void BootMetaManagers() {
    TimeMgr::Instance().Init();
    ResetWorldMgr::Instance().Init();
    CurrencyMgr::Instance().Init();
    MissionMgr::Instance().Init();
    RateMgr::Instance().Init();
    CEOMgr::Instance().Init();
    UpgradeMgr::Instance().Init();
    AchievementMgr::Instance().InitDic();
    AchievementMgr::Instance().InitMsg();
    BoostMgr::Instance().Init();
    SpinMgr::Instance().Init();
    OfflineMgr::Instance().Init();
    FactoryMgr::Instance().Init();
    TipMgr::Instance().Init();
    ShopMgr::Instance().Init();
}

}  // namespace catline
