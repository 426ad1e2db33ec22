/*
 * Builds the train lines from the carriage rows and the save, then drives their economy each
 * frame: incomes first, then permit countdowns, stashes and effect timers. The lines own their
 * carriages, while the id index and the countdown list only point into them, so Init rebuilds all
 * three together. Messages start the effects and trigger recalculation, which runs one way:
 * carriage gains, then the income of each line, then the game-wide sums. The row of the current
 * world decides which lines run and collect.
 */
#include "model/factory/FactoryMgr.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"
#include "framework/table/RefFloor.h"
#include "framework/tools/TimeMgr.h"
#include "model/boost/BoostMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/upgrade/UpgradeMgr.h"

namespace catline {

// The saved ids come first because the world row is looked up by one of them, and
// RepairStoredPlace needs both that row and the finished line index. Handlers are registered last,
// since they walk the lines built here.
void FactoryMgr::Init() {
    m_curFactoryID = LocalSave::GetInt(CURRENT_FACTORY_ID_KEY, 1);
    m_curWorldID = LocalSave::GetInt(CUR_WORLD_ID_KEY, kFirstWorld);
    m_showNextWorld = LocalSave::GetBool(SHOW_NEXT_WORLD, false);
    m_guideClick = LocalSave::GetBool(GUIDE_LINE_CLICK, false);

    refWorldDic.clear();
    for (const auto& [index, row] : RefWorld::cacheMap) refWorldDic[row.WorldID] = &row;
    refWorld = RefWorld::cacheMap.Find(m_curWorldID);

    // Lines in the order their ids first appear, carriages in row order inside each line.
    std::vector<int> order;
    std::unordered_map<int, std::vector<const RefFloor*>> groups;
    for (const auto& [floorID, row] : RefFloor::cacheMap) {
        auto [it, added] = groups.try_emplace(row.Factory);
        if (added) order.push_back(row.Factory);
        it->second.push_back(&row);
    }
    // The countdown list and the index hold raw pointers into what factoryDic owns. They are
    // emptied along with it, or a second Init would leave them pointing at destroyed carriages.
    countdowns_.clear();
    factoryDic.clear();
    factoryIndex_.clear();
    factoryDic.reserve(order.size());
    for (const int lineId : order) {
        factoryDic.push_back(std::make_unique<FactoryInfo>(lineId, groups[lineId]));
        factoryIndex_[lineId] = factoryDic.back().get();
        for (const auto& floor : factoryDic.back()->FloorDic()) {
            // WatchCountdown is called when a permit starts, so permits restored from the save
            // have to be enrolled here or nothing would step them.
            if (floor->State == FloorState::WaitCutDown) countdowns_.push_back(floor.get());
        }
    }

    RepairStoredPlace();

    TimeMgr::Instance().SetIncomeSource(
        [] { return HasInstance() ? Instance().FactorysPerSecondIncome : 0.0; });
    RefreshTotalPerSecondIncome();
    RefreshProfit();
    InitMsg();
}

void FactoryMgr::RepairStoredPlace() {
    // A tampered save may name a world below the first or a line that does not exist; the
    // player would face an empty station for good. Worlds beyond the last stay: the world
    // reset handles those.
    if (m_curWorldID < kFirstWorld) {
        engine::Log::Error("Stored world " + std::to_string(m_curWorldID) +
                           " does not exist, back to world " + std::to_string(kFirstWorld));
        m_curWorldID = kFirstWorld;
        LocalSave::SetInt(CUR_WORLD_ID_KEY, m_curWorldID);
        refWorld = RefWorld::cacheMap.Find(m_curWorldID);
    }
    // A stored line that exists is kept even when it lies outside the current world. With no lines
    // at all there is nothing to fall back on.
    if (factoryDic.empty() || factoryIndex_.count(m_curFactoryID) > 0) return;
    int line = refWorld != nullptr ? refWorld->StartFactory : factoryDic.front()->FactoryID;
    if (factoryIndex_.count(line) == 0) line = factoryDic.front()->FactoryID;
    engine::Log::Error("Stored line " + std::to_string(m_curFactoryID) +
                       " does not exist, back to line " + std::to_string(line));
    m_curFactoryID = line;
    LocalSave::SetInt(CURRENT_FACTORY_ID_KEY, m_curFactoryID);
}

std::vector<std::pair<SendType, BroadcastCallBack>> FactoryMgr::Handlers() {
    return {
        {SendType::SaveGame, BroadcastCallBack::Of<&FactoryMgr::OnSaveGame>(this)},
        {SendType::OpenBoost, BroadcastCallBack::Of<&FactoryMgr::OnOpenBoost>(this)},
        {SendType::OpenAutoCollect, BroadcastCallBack::Of<&FactoryMgr::OnOpenAutoCollect>(this)},
        {SendType::CrewMember, BroadcastCallBack::Of<&FactoryMgr::OnCrewMember>(this)},
        {SendType::CEOUpgrade, BroadcastCallBack::Of<&FactoryMgr::OnCEOUpgrade>(this)},
        {SendType::ResearchRefresh, BroadcastCallBack::Of<&FactoryMgr::OnRefreshProfit>(this)},
        {SendType::AchievementProfitChange,
         BroadcastCallBack::Of<&FactoryMgr::OnRefreshProfit>(this)},
        {SendType::FactoryChange, BroadcastCallBack::Of<&FactoryMgr::OnRefreshProfit>(this)},
        {SendType::OfflineTimeGain, BroadcastCallBack::Of<&FactoryMgr::OnOfflineTimeGain>(this)},
        {SendType::TrySetTotalSecondIncome,
         BroadcastCallBack::Of<&FactoryMgr::OnTrySetTotalSecondIncome>(this)},
    };
}

void FactoryMgr::InitMsg() {
    for (const auto& [type, callback] : Handlers()) Send::RegisterMsg(type, callback);
}

void FactoryMgr::ClearMsg() {
    for (const auto& [type, callback] : Handlers()) Send::UnregisterMsg(type, callback);
}

void FactoryMgr::Clear() { ClearMsg(); }

// The new id is in place before the message, so a handler asking for the current line gets the new
// one. OnRefreshProfit listens too, so each call costs a full recalculation of gains and incomes.
void FactoryMgr::SetCurFactoryID(int value) {
    m_curFactoryID = value;
    LocalSave::SetInt(CURRENT_FACTORY_ID_KEY, value);
    Send::SendMsg(SendType::FactoryChange);
}

// refWorld stays on the old row until EnterResetWorld looks it up again; until then InCurrentWorld
// and GetPointCount answer for the old world.
void FactoryMgr::SetCurWorldID(int value) {
    m_curWorldID = value;
    LocalSave::SetInt(CUR_WORLD_ID_KEY, value);
}

void FactoryMgr::SetShowNextWorld(bool value) {
    m_showNextWorld = value;
    LocalSave::SetBool(SHOW_NEXT_WORLD, value);
    Send::SendMsg(SendType::ShowNextWorld);
}

void FactoryMgr::SetGuideLineClick(bool value) {
    m_guideClick = value;
    LocalSave::SetBool(GUIDE_LINE_CLICK, value);
    Send::SendMsg(SendType::FinishGuideLine);
}

bool FactoryMgr::InCurrentWorld(int factoryID) const {
    return refWorld == nullptr ||
           (factoryID >= refWorld->StartFactory && factoryID <= refWorld->EndFactory);
}

void FactoryMgr::Update() { Update(engine::Time::deltaTime()); }

void FactoryMgr::Update(float deltaTime) {
    // Incomes hold the effects and boosts running: they follow each start and end, whoever
    // caused it.
    const IncomeConditions now = CurrentIncomeConditions();
    // incomeConditions_ is what RefreshLineIncomes last worked with, so a change costs one
    // recalculation and later frames skip it. The crew member depends on this check, as its start
    // and end only flip the flag and send a message. It runs before FillStashes so that the
    // stashes are paid at the current rate.
    if (now.speedBoost != incomeConditions_.speedBoost ||
        now.crewMember != incomeConditions_.crewMember ||
        now.boostMul != incomeConditions_.boostMul) {
        RefreshLineIncomes();
    }
    // Only carriages with a running permit have anything to do each frame.
    UpdateCountdowns(deltaTime);
    FillStashes(deltaTime);

    if (BoostOpen) {
        boostTime += deltaTime;
        if (boostTime >= extraBoostTime + MAX_BOOST_TIME) EndBoost();
    }

    if (AutoCollect) {
        collectTime += deltaTime;
        // The interval counts from the frame that last collected, so one long frame collects once.
        // Nothing is lost by that, since a collection takes the whole stash.
        if (collectTime - lastCollectTime >= offsetCollectTime) {
            lastCollectTime = collectTime;
            TotalCollect();
        }
        if (collectTime >= extraAutoTime + MAX_COLLEC_TIME) {
            collectTime = 0.0f;
            lastCollectTime = 0.0f;
            AutoCollect = false;
            Send::SendMsg(SendType::AutoCollectOpen, {MsgValue(false)});
        }
    }

    if (IsCrewMember) {
        crewMemberTime += deltaTime;
        if (crewMemberTime >= MAX_CREW_MEMBER_TIME) {
            IsCrewMember = false;
            Send::SendMsg(SendType::CrewMemberOpen, {MsgValue(false)});
        }
    }
}

void FactoryMgr::UpdateCountdowns(float deltaTime) {
    if (countdowns_.empty()) return;
    const float speedMul = GetBoostSpeedMul();
    // By index: a handler of an unlock may start another countdown and append to the list.
    for (size_t i = 0; i < countdowns_.size(); ++i) {
        // The copied pointer stays good even if an append makes the vector reallocate during
        // Update. Carriages of other worlds stay listed without being stepped; their permits still
        // run, being measured from a stored stamp.
        FloorInfo* floor = countdowns_[i];
        const FactoryInfo* line = floor->GetFactoryInfo();
        if (line != nullptr && InCurrentWorld(line->FactoryID)) floor->Update(deltaTime, speedMul);
    }
    // Ended permits are dropped after the loop, so no index shifts while it runs. The state alone
    // decides, which also catches permits that were skipped or reset elsewhere.
    std::erase_if(countdowns_,
                  [](const FloorInfo* floor) { return floor->State != FloorState::WaitCutDown; });
}

void FactoryMgr::WatchCountdown(FloorInfo* floor) {
    // UpdateCountdowns could not tell the world of a carriage without a line. A carriage listed
    // twice would be stepped twice a frame and reach its check interval in half the time.
    if (floor == nullptr || floor->GetFactoryInfo() == nullptr) return;
    if (std::find(countdowns_.begin(), countdowns_.end(), floor) != countdowns_.end()) return;
    countdowns_.push_back(floor);
}

void FactoryMgr::FillStashes(float deltaTime) {
    // The current line earns through its passengers; every other line with carriages in
    // service earns its income into its stash, which the player collects.
    if (deltaTime <= 0.0f) return;
    // The line's income already holds every boost running.
    for (const auto& line : factoryDic) {
        if (line->FloorsPerSecondIncome <= 0.0 || line->FactoryID == m_curFactoryID) continue;
        if (!InCurrentWorld(line->FactoryID)) continue;
        // An income of 30 a second over a frame of 0.02 seconds adds 0.6, so small amounts arrive
        // here on most frames.
        line->FillStash(line->FloorsPerSecondIncome * static_cast<double>(deltaTime));
    }
}

FactoryInfo* FactoryMgr::GetCurrentFactory() const { return GetFacotryInfoFromID(m_curFactoryID); }

FactoryInfo* FactoryMgr::GetFacotryInfoFromID(int factoryID) const {
    const auto it = factoryIndex_.find(factoryID);
    if (it == factoryIndex_.end()) {
        engine::Log::Error("FactoryInfo is null: " + std::to_string(factoryID));
        return nullptr;
    }
    return it->second;
}

int FactoryMgr::GetNextFactoryID(bool isNext) const {
    const int current = m_curFactoryID;
    if (isNext) {
        const int limit =
            refWorld != nullptr ? refWorld->EndFactory : static_cast<int>(factoryDic.size());
        const int candidate = current + 1;
        if (candidate > limit || factoryIndex_.count(candidate) == 0) return 0;
        const auto it = factoryIndex_.find(current);
        return it != factoryIndex_.end() && it->second->IsUnlock() ? candidate : 0;
    }
    const int candidate = current - 1;
    const int first = refWorld != nullptr ? refWorld->StartFactory : 1;
    return candidate >= first ? candidate : 0;
}

// With no neighbour the id is 0, so the lookup logs an error and gives null. Asking
// GetNextFactoryID first avoids the log entry.
FactoryInfo* FactoryMgr::GetNextFactory(bool isNext) const {
    return GetFacotryInfoFromID(GetNextFactoryID(isNext));
}

bool FactoryMgr::IsShowNextWorld() const { return GetNextFactoryID(true) != 0; }

bool FactoryMgr::IsShowPreWorld() const { return GetNextFactoryID(false) != 0; }

const RefMap* FactoryMgr::GetMapFromID(int id) const { return RefMap::cacheMap.Find(id); }

const RefMap* FactoryMgr::GetCurrentMap() const { return GetMapFromID(m_curFactoryID); }

int FactoryMgr::GetUnlcokFloorCount() const {
    const FactoryInfo* line = GetCurrentFactory();
    if (line == nullptr) return 0;
    int count = 0;
    for (const auto& floor : line->FloorDic()) {
        if (floor->State == FloorState::Unlock) ++count;
    }
    return count;
}

bool FactoryMgr::IsLastFloorCanUnlock() const {
    const FactoryInfo* line = GetCurrentFactory();
    if (line == nullptr) return false;
    const FloorInfo* next = line->GetLastFloor(false);
    // The stamp stays set after a permit runs out, so a carriage waiting in CompleteCutDown gives
    // false here too.
    return next != nullptr && next->CanUnlock() && next->UnlockTime() < 1;
}

// Fractions are cut off: 287.6 seconds left reads as 287. EndBoost zeroes boostTime, so with no
// boost running this gives the full length, not 0; BoostOpen tells the two apart.
int FactoryMgr::GetBoostTime() const {
    return static_cast<int>(extraBoostTime + MAX_BOOST_TIME - boostTime);
}

int FactoryMgr::GetCollectTime() const {
    return static_cast<int>(extraAutoTime + MAX_COLLEC_TIME - collectTime);
}

int FactoryMgr::GetCrewMemberTime() const {
    return static_cast<int>(MAX_CREW_MEMBER_TIME - crewMemberTime);
}

int FactoryMgr::GetPointCount() const {
    if (refWorld == nullptr) return static_cast<int>(factoryDic.size());
    return refWorld->EndFactory - refWorld->StartFactory + 1;
}

// Only adds up what the lines hold, across all worlds. A line whose carriages changed must have
// run RefreshSecondIncome before, or its old figure goes into the sum.
void FactoryMgr::RefreshTotalPerSecondIncome() {
    double sum = 0.0;
    double base = 0.0;
    for (const auto& line : factoryDic) {
        sum += line->FloorsPerSecondIncome;
        base += line->BaseSecondIncome;
    }
    FactorysPerSecondIncome = sum;
    FactorysBaseSecondIncome = base;
}

void FactoryMgr::RefreshProfit() {
    const UpgradeMgr& upgrade = UpgradeMgr::Instance();
    // Research gives minutes and the timers count seconds: 2 extra minutes make a boost last 120 +
    // 180 = 300 seconds.
    extraAutoTime = upgrade.GetProfit(ProfitType::AutoCollectTime) * 60.0f;
    extraBoostTime = upgrade.GetProfit(ProfitType::BoostTime) * 60.0f;
    for (const auto& line : factoryDic) line->RefreshProfit();
    RefreshLineIncomes();
}

void FactoryMgr::RefreshLineIncomes() {
    incomeConditions_ = CurrentIncomeConditions();
    // Bonuses change every carriage's gain, so the lines' incomes per second follow at once
    // (otherwise offline earnings and the income shown would wait for the next level-up).
    for (const auto& line : factoryDic) line->RefreshSecondIncome();
    RefreshTotalPerSecondIncome();
}

bool FactoryMgr::CheckAllComplete() {
    if (m_curWorldID > kLastWorld) {
        Send::SendMsg(SendType::TryResetWorld);
        return true;
    }
    // Every world ends its cycle when all its lines are finished, not only the last one:
    // nothing moves a player on from the first world, and a finished game must go on.
    const int start = refWorld != nullptr ? refWorld->StartFactory : 1;
    const int count = GetPointCount();
    int finished = 0;
    for (int i = 0; i < count; ++i) {
        const int lineId = start + i;
        const auto it = factoryIndex_.find(lineId);
        // A missing line is skipped but stays in count, so a world whose range names a line
        // without carriages cannot pass as complete.
        if (it == factoryIndex_.end()) {
            engine::Log::Error("factoryInfo is null : " + std::to_string(lineId));
            continue;
        }
        if (it->second->IsFinished()) ++finished;
    }
    if (finished < count) return false;
    Send::SendMsg(SendType::TryResetWorld);
    return true;
}

// The new world id must be stored before this call. WorldChange goes out while the previous line
// is still current; SetCurFactoryID then stores the new one and sends FactoryChange.
void FactoryMgr::EnterResetWorld() {
    refWorld = RefWorld::cacheMap.Find(m_curWorldID);
    int start = 1;
    if (refWorld != nullptr) {
        start = refWorld->StartFactory;
    } else {
        engine::Log::Warning("RefWorld missing for world " + std::to_string(m_curWorldID) +
                             ", entering line 1");
    }
    Send::SendMsg(SendType::WorldChange, {MsgValue(start)});
    SetCurFactoryID(start);
}

void FactoryMgr::Reset() {
    m_curFactoryID = 1;
    LocalSave::SetInt(CURRENT_FACTORY_ID_KEY, 1);
    SetCurWorldID(kFirstWorld);
    for (const auto& line : factoryDic) line->Reset();
    RefreshTotalPerSecondIncome();
}

void FactoryMgr::TotalCollect() {
    for (const auto& line : factoryDic) {
        if (InCurrentWorld(line->FactoryID)) line->CollectCoin();
    }
    Send::SendMsg(SendType::FactoryCoinChange, {MsgValue(m_curFactoryID)});
}

void FactoryMgr::OpenBoost() {
    BoostOpen = true;
    boostTime = 0.0f;
    // The boost's factor is part of every income per second: recompute on both edges, or an
    // upgrade during the boost would keep its x3 after it ends.
    RefreshLineIncomes();
    Send::SendMsg(SendType::SpeedBoostOpen, {MsgValue(true)});
}

void FactoryMgr::EndBoost() {
    boostTime = 0.0f;
    BoostOpen = false;
    RefreshLineIncomes();
    Send::SendMsg(SendType::SpeedBoostOpen, {MsgValue(false)});
}

// lastCollectTime has to go back together with collectTime: on a restart the difference in Update
// would otherwise turn negative and collecting would stall until the clock caught up.
void FactoryMgr::OpenAutoCollect() {
    AutoCollect = true;
    collectTime = 0.0f;
    lastCollectTime = 0.0f;
    TotalCollect();
    Send::SendMsg(SendType::AutoCollectOpen, {MsgValue(true)});
}

void FactoryMgr::StartCrewMember() {
    IsCrewMember = true;
    crewMemberTime = 0.0f;
    Send::SendMsg(SendType::CrewMemberOpen, {MsgValue(true)});
}

void FactoryMgr::SaveStashes() {
    for (const auto& line : factoryDic) line->SaveData();
}

void FactoryMgr::OnSaveGame(MsgArgs) { SaveStashes(); }

void FactoryMgr::OnOpenBoost(MsgArgs) { OpenBoost(); }

void FactoryMgr::OnOpenAutoCollect(MsgArgs) { OpenAutoCollect(); }

void FactoryMgr::OnCrewMember(MsgArgs) { StartCrewMember(); }

void FactoryMgr::OnCEOUpgrade(MsgArgs) {
    for (const auto& line : factoryDic) line->RefreshFloorData();
    RefreshLineIncomes();
}

void FactoryMgr::OnRefreshProfit(MsgArgs) { RefreshProfit(); }

void FactoryMgr::OnOfflineTimeGain(MsgArgs args) {
    if (args.empty() || args[0].kind() != MsgKind::Long) {
        engine::Log::Error("OfflineTimeGain needs the seconds away as a 64-bit integer");
        return;
    }
    const int64_t offTime = args[0].AsLong();
    // Every line is priced, then the sum is credited once: one balance write and one
    // GoldChange instead of one per line.
    const BoostUseTimeList owed = BoostMgr::Instance().GetUseTimeDic();
    double reward = 0.0;
    for (const auto& line : factoryDic) reward += line->CountOffTimeGain(offTime, owed);
    if (reward <= 0.0) return;
    CurrencyMgr& currency = CurrencyMgr::Instance();
    currency.SetGold(currency.Gold() + reward);
}

// Adding up is enough here, because the carriages that send this refresh the income of their own
// line first.
void FactoryMgr::OnTrySetTotalSecondIncome(MsgArgs) { RefreshTotalPerSecondIncome(); }

}  // namespace catline
