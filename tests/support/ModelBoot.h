// The economy managers in start-up order, up to the world manager: shared by the model tests
// and the model benchmarks (header only, no test framework).
#pragma once

#include "framework/tools/TimeMgr.h"
#include "model/boost/BoostMgr.h"
#include "model/ceo/CEOMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/factory/FactoryMgr.h"
#include "model/offline/OfflineMgr.h"
#include "model/offline/ResetWorldMgr.h"
#include "model/upgrade/UpgradeMgr.h"

namespace catline {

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
