/*
 * Fills the static row tables of sixteen classes at start-up and empties them again on request.
 * Init queues one load routine per table, then runs them in that order, waiting for each to end,
 * reporting progress and giving way to the next frame when the time budget is used up. ClearAll
 * lists the same tables, so a table added to one list belongs in the other too.
 */
#include "framework/table/RefDataMgr.h"

#include <chrono>
#include <utility>
#include <vector>

#include "framework/bus/Send.h"
#include "framework/core/CoDelegator.h"
#include "framework/table/RefAchievement.h"
#include "framework/table/RefBoost.h"
#include "framework/table/RefCEO.h"
#include "framework/table/RefCEOSkill.h"
#include "framework/table/RefFloor.h"
#include "framework/table/RefLanguage.h"
#include "framework/table/RefMap.h"
#include "framework/table/RefMission.h"
#include "framework/table/RefProduct.h"
#include "framework/table/RefShop.h"
#include "framework/table/RefSpin.h"
#include "framework/table/RefTipGift.h"
#include "framework/table/RefTipGuide.h"
#include "framework/table/RefUnits.h"
#include "framework/table/RefUpgrade.h"
#include "framework/table/RefWorld.h"

namespace catline {

engine::Routine RefDataMgr::Init() {
    engine::Log::Info("RefDataMgr Init Start!!!");
    std::vector<engine::Routine> loads;
    loads.push_back(Co_LoadGeneric(RefFloor::cacheMap));
    loads.push_back(Co_LoadGeneric(RefProduct::cacheMap));
    loads.push_back(Co_LoadGeneric(RefUnits::cacheMap));
    loads.push_back(Co_LoadGeneric(RefWorld::cacheMap));
    loads.push_back(Co_LoadGeneric(RefMap::cacheMap));
    loads.push_back(Co_LoadGeneric(RefCEO::cacheMap));
    loads.push_back(Co_LoadGeneric(RefCEOSkill::cacheMap));
    loads.push_back(Co_LoadGeneric(RefBoost::cacheMap));
    loads.push_back(Co_LoadGeneric(RefShop::cacheMap));
    loads.push_back(Co_LoadGeneric(RefMission::cacheMap));
    loads.push_back(Co_LoadGeneric(RefSpin::cacheMap));
    loads.push_back(Co_LoadGeneric(RefUpgrade::cacheMap));
    loads.push_back(Co_LoadGeneric(RefAchievement::cacheMap));
    loads.push_back(Co_LoadGeneric(RefTipGift::cacheMap));
    loads.push_back(Co_LoadGeneric(RefTipGuide::cacheMap));
    loads.push_back(Co_LoadGeneric(RefLanguage::cacheMap));
    // Tables load back to back until the frame's budget is spent, then the rest waits for the
    // next frame: the window keeps drawing and its bar moves, and Main comes as soon as the
    // work is done rather than a frame per table later.
    // The loading window is drawn once before the work starts.
    co_await engine::NextFrame{};
    using Clock = std::chrono::steady_clock;
    // Read once here, so a change to frameBudgetSeconds during loading has no effect on this run.
    const auto budget = std::chrono::duration<double>(frameBudgetSeconds);
    const float total = static_cast<float>(loads.size());
    float done = 0.0f;
    auto frameStart = Clock::now();
    for (size_t i = 0; i < loads.size(); ++i) {
        // Moving the routine out leaves its slot in the vector, so the size and the index stay
        // valid.
        co_await CoDelegator::Instance().StartRoutine(std::move(loads[i]));
        done += 1.0f;
        // With sixteen tables the first message carries 0.0625 and the last 1.
        Send::SendMsg(SendType::LoadingProgress, {MsgValue(done / total)});
        // Time is checked only between tables, so a long one can overrun the budget; at 8 ms,
        // tables of 3 ms run three to a frame. After the last table there is no wait, so Init ends
        // at once.
        if (i + 1 < loads.size() && Clock::now() - frameStart >= budget) {
            co_await engine::NextFrame{};
            // Restarted after the wait so that the time between frames is not charged to the
            // budget.
            frameStart = Clock::now();
        }
    }
    engine::Log::Info("RefDataMgr Init End!!!");
}

void RefDataMgr::ClearAll() {
    RefFloor::cacheMap.Clear();
    RefProduct::cacheMap.Clear();
    RefUnits::cacheMap.Clear();
    RefWorld::cacheMap.Clear();
    RefMap::cacheMap.Clear();
    RefCEO::cacheMap.Clear();
    RefCEOSkill::cacheMap.Clear();
    RefBoost::cacheMap.Clear();
    RefShop::cacheMap.Clear();
    RefMission::cacheMap.Clear();
    RefSpin::cacheMap.Clear();
    RefUpgrade::cacheMap.Clear();
    RefAchievement::cacheMap.Clear();
    RefTipGift::cacheMap.Clear();
    RefTipGuide::cacheMap.Clear();
    RefLanguage::cacheMap.Clear();
    pendings = 0;
}

}  // namespace catline
