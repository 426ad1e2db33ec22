// The meta game's hot paths on the shipped tables: a full line's passengers reported in one
// frame, one mission progress step, and the tip manager's frame step with every group active.
#include <benchmark/benchmark.h>

#include "ModelWorld.h"
#include "engine/resources/Assets.h"
#include "framework/bus/Send.h"
#include "framework/table/BaseRefDataMgr.h"
#include "framework/table/RefAchievement.h"
#include "framework/table/RefBoost.h"
#include "framework/table/RefCEO.h"
#include "framework/table/RefCEOSkill.h"
#include "framework/table/RefMap.h"
#include "framework/table/RefMission.h"
#include "framework/table/RefProduct.h"
#include "framework/table/RefShop.h"
#include "framework/table/RefSpin.h"
#include "framework/table/RefTipGift.h"
#include "framework/table/RefTipGuide.h"
#include "framework/table/RefUpgrade.h"
#include "support/BuildPaths.h"
#include "support/MetaBoot.h"

namespace catline::bench {
namespace {

void BootShipped() {
    FreshModel();
    engine::Assets::SetRoot(CATLINE_ASSETS);
    LoadMetaTables();
    BootMetaManagers();
}

// A full train's passengers: ten carriages of twelve seats, one AddAchievement each.
void BM_AddAchievementFullLine(benchmark::State& state) {
    BootShipped();
    for (auto _ : state) {
        for (int i = 0; i < 120; ++i) {
            Send::SendMsg(SendType::AddAchievement,
                          {MsgValue(AchievementType::Product), MsgValue(0), MsgValue(1),
                           MsgValue(1)});
        }
        // The goals are far; counting never stops within the run.
        benchmark::ClobberMemory();
    }
    EndModel();
}
BENCHMARK(BM_AddAchievementFullLine);

// One fare toward an Earn mission: the message, the slot's stored progress, the recount.
void BM_MissionValueAddEarn(benchmark::State& state) {
    BootShipped();
    FactoryMgr::Instance().FactorysBaseSecondIncome = 100.0;
    MissionInfo& slot = *MissionMgr::Instance().GetMissionInfo(2);
    slot.SetData(MissionType::Earn, 1e300, 3);
    for (auto _ : state) {
        Send::SendMsg(SendType::MissionValueAdd,
                      {MsgValue(MissionType::Earn), MsgValue(20.0), MsgValue(int32_t{0})});
    }
    EndModel();
}
BENCHMARK(BM_MissionValueAddEarn);

// Both gift timers and every guide tip counting down.
void BM_TipMgrFrame(benchmark::State& state) {
    BootShipped();
    TipMgr& tips = TipMgr::Instance();
    tips.tipGift.giftTime = 1e9f;
    tips.tipGift.goldTime = 1e9f;
    tips.tipGuide.randomTime = 1e9f;
    for (auto& tip : tips.tipGuide.infoList) static_cast<TipGuideInfo&>(*tip).curTime = 1e9f;
    for (auto _ : state) tips.Update(1.0f / 60.0f);
    EndModel();
}
BENCHMARK(BM_TipMgrFrame);

}  // namespace
}  // namespace catline::bench
