/*
 * Carries one carriage through its life: locked, waiting for a permit, permit finished, in
 * service, rebuilt for a higher multiplier, and reset. Setters write progress to the save at once,
 * and the constructor derives the state again from the stored level and permit stamp.
 * RefreshProfit gathers the bonus factors and RefreshData turns them into the gain and the permit
 * length. After a change of level or seats, the line's income is refreshed before the game-wide
 * sum, which only adds up the lines.
 */
#include "model/floor/FloorInfo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/log/Log.h"
#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"
#include "framework/services/GameServices.h"
#include "framework/table/RefProduct.h"
#include "framework/tools/Format.h"
#include "framework/tools/TimeMgr.h"
#include "model/achievement/AchievementMgr.h"
#include "model/boost/BoostMgr.h"
#include "model/ceo/CEOMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/economy/LineIncome.h"
#include "model/factory/FactoryInfo.h"
#include "model/factory/FactoryMgr.h"
#include "model/upgrade/UpgradeMgr.h"

namespace catline {
namespace {

// 10^k is asked for several times per carriage and refresh; the table holds exactly what pow
// gives, so figures do not depend on which path computed them.
double PowerOfTen(int exponent) {
    static constexpr int kMax = 400;
    static const std::array<double, kMax + 1> table = [] {
        std::array<double, kMax + 1> t{};
        for (int k = 0; k <= kMax; ++k) t[k] = std::pow(10.0, k);
        return t;
    }();
    // Exponents outside the table go to pow, which also keeps the index in range. Beyond 308 a
    // double has no finite power of ten, so both paths give infinity there.
    if (exponent < 0 || exponent > kMax) return std::pow(10.0, exponent);
    return table[exponent];
}

float Research(ProfitType type, int factoryID) {
    return UpgradeMgr::Instance().GetProfit(type, factoryID);
}
float CEOAddition(CEOSkillType type) { return CEOMgr::Instance().GetTypeAddition(type); }

// The achievement factor of a line: the sum of its claimed rewards, at least 1.
float LineAchievementProfit(int factoryID) {
    return AchievementMgr::Instance().GetProfitMul(factoryID);
}

int64_t FloorNow() { return TimeMgr::Instance().GetTimeStamp(true); }

}  // namespace

FloorInfo::FloorInfo(FactoryInfo* factoryInfo_, const RefFloor* refFloor_)
    : refFloor(refFloor_), factoryInfo(factoryInfo_) {
    // Stored values outside what the game can reach (a tampered save) would give negative
    // prices or absurd incomes: they are logged and brought back into range.
    m_level = ReadInRange(FLOOR_LEVEL, 0, 0, MAX_LEVEL);
    // A carriage can be rebuilt as many times as its position in the line, so the third one holds
    // at most 3.
    m_prestigeLv = ReadInRange(FLOOR_PRESTIGE_LEVEL, 0, 0, Position());
    m_building = LocalSave::GetBool(SaveKey(BUILD_FLOOR), false);
    m_sitCount = ReadInRange(FLOOR_SIT_COUNT, 1, 1, std::numeric_limits<int>::max());
    if (m_building) {
        // The game stopped during a rebuild: finish it now.
        SetBuilding(false);
        PrestigeUpgrade();
    }
    // A damaged stamp logs an error and reads as 0: no countdown.
    m_unlockTime = LocalSave::GetLong(SaveKey(FLOOR_UNLOCK_TIME), 0);
    // The state is not stored. A level above 0 wins over any stamp, and a stamp alone means a
    // permit, even one that ran out while the game was closed: the first check after loading then
    // moves it on.
    if (m_level > 0) {
        State = FloorState::Unlock;
    } else if (m_unlockTime >= 1) {
        State = FloorState::WaitCutDown;
    } else {
        State = FloorState::Lock;
    }
    CurStepLevel = m_level % STEP_MUL + 1;
    RefreshProfit();
}

int FloorInfo::ReadInRange(std::string_view baseKey, int defaultValue, int low, int high) const {
    return LocalSave::GetIntInRange(SaveKey(baseKey), defaultValue, low, high);
}

std::string FloorInfo::SaveKey(std::string_view baseKey) const {
    return FormatComposite(SAVE_KEY_FORMAT, {baseKey, refFloor->FloorID, refFloor->Factory});
}

// Only the level and its step change here. Callers follow with RefreshData and the line's
// RefreshSecondIncome, or the gain and income stay at the old level.
void FloorInfo::SetLevel(int value) {
    m_level = value;
    LocalSave::SetInt(SaveKey(FLOOR_LEVEL), value);
    CurStepLevel = value % STEP_MUL + 1;
}

void FloorInfo::SetSitCount(int value) {
    m_sitCount = value;
    LocalSave::SetInt(SaveKey(FLOOR_SIT_COUNT), value);
    // More places, more riders: the line's income follows.
    if (factoryInfo != nullptr) {
        factoryInfo->RefreshSecondIncome();
        Send::SendMsg(SendType::TrySetTotalSecondIncome);
    }
    Send::SendMsg(SendType::RefreshFloorSitView);
}

void FloorInfo::SetUnlockTime(int64_t value) {
    m_unlockTime = value;
    LocalSave::SetLong(SaveKey(FLOOR_UNLOCK_TIME), value);
}

void FloorInfo::SetPrestigeLv(int value) {
    m_prestigeLv = value;
    LocalSave::SetInt(SaveKey(FLOOR_PRESTIGE_LEVEL), value);
}

void FloorInfo::SetBuilding(bool value) {
    m_building = value;
    LocalSave::SetBool(SaveKey(BUILD_FLOOR), value);
}

int FloorInfo::FloorNumber() const { return refFloor->FloorID; }

// Positions run from 1. With ten carriages to a line, number 20 is position 10 and number 21 is
// position 1.
int FloorInfo::Position() const {
    const int p = FloorNumber() % MAX_FLOOR_COUNT;
    return p == 0 ? MAX_FLOOR_COUNT : p;
}

bool FloorInfo::IsCurrentLine() const {
    return factoryInfo != nullptr && factoryInfo->IsCurrntChooseFactory();
}

void FloorInfo::Update(float deltaTime, float /*speedMul*/) {
    if (State != FloorState::WaitCutDown) return;
    // curTime only spaces out the checks. Progress comes from the stored stamp, so slow or missed
    // frames do not lengthen a permit.
    curTime += deltaTime;
    if (curTime < REFRESH_TIME) return;
    curTime = 0.0f;
    CheckUnlockTime(false);
}

void FloorInfo::RefreshProfit() {
    // The carriage's own line's research, whichever line is shown.
    const int line = refFloor->Factory;
    ConveyorSpeedMul = 1.0f + Research(ProfitType::ConveyorSpeed, line);
    productPriceMul = 1.0f + Research(ProfitType::ProductPrice, line);
    // Efficiency and revenue research reach the first three positions; the others take the neutral
    // factor 1.
    if (Position() <= 3) {
        efficiencyMul = 1.0f + Research(ProfitType::Efficiency, line);
        revenueMul = 1.0f + Research(ProfitType::Revenue, line);
    } else {
        efficiencyMul = 1.0f;
        revenueMul = 1.0f;
    }
    // Taken afresh, not only raised: a world reset takes the line's claims away.
    achieveProfit = LineAchievementProfit(refFloor->Factory);
    // The gain multiplies the factors set above, so it has to be worked out after them.
    RefreshData();
}

void FloorInfo::RefreshData() {
    CurPrestigeProfit = GetPrestigeProfit();
    if (m_level >= 1) {
        float speed = BASE_SPEED;
        if (const RefProduct* product = RefProduct::cacheMap.Find(m_level)) {
            if (product->Speed > 0.0f) {
                speed = product->Speed;
            } else {
                // A zero speed would make the trip endless; the base speed stands in.
                engine::Log::Warning("RefProduct speed not above 0 for level " +
                                     std::to_string(m_level));
            }
        }
        productTime = static_cast<float>(DISTANCE) / speed;
    }
    if (m_level < 1) {
        m_gain = 0.0;
    } else {
        const float levelTerm = static_cast<float>(BASE_LEVEL_GAIN * (m_level - 1) + BASE_GAIN);
        const float ceoTerm = 1.0f + CEOAddition(CEOSkillType::Profits);
        // Each carriage number is worth ten times the one before, and each level adds
        // BASE_LEVEL_GAIN. Carriage 3 at level 1 starts from 100 times BASE_GAIN, and two rebuilds
        // multiply that by 16. The timed boosts are left out, as GetFare adds them. The product is
        // kept in double because a float ends near 3.4e38.
        m_gain = PowerOfTen(FloorNumber() - 1) * static_cast<double>(levelTerm) *
                 static_cast<double>(ceoTerm) * BASE_DATA_MUL *
                 static_cast<double>(productPriceMul) * static_cast<double>(revenueMul) *
                 CurPrestigeProfit * static_cast<double>(achieveProfit);
    }
    const CEOSkillType timeType =
        FloorNumber() % MAX_FLOOR_COUNT == 1 ? CEOSkillType::FactorTime : CEOSkillType::FloorTime;
    // The length is in minutes, and a negative addition shortens it: -0.5 turns 10 minutes into 5.
    // At 0 or below, TryUnlock skips the countdown altogether.
    TotalUnlockTime = refFloor->UnlockTime * (1.0f + CEOAddition(timeType));
}

double FloorInfo::GetPerSecondIncome(bool withBoosts) const {
    if (factoryInfo == nullptr || m_level < 1) return 0.0;
    return factoryInfo->CarriageSecondIncome(GetFloorIndex(), withBoosts);
}

double FloorInfo::GetFare() const {
    double fare = m_gain * static_cast<double>(BoostMgr::Instance().GetTotalMul());
    if (FactoryMgr::Instance().BoostOpen) fare *= kSpeedBoostFareMul;
    return fare;
}

bool FloorInfo::IsFreeCost() const {
    if (FloorNumber() == 1) return true;
    const RefWorld* world = FactoryMgr::Instance().GetRefWorld();
    return Position() == 1 && world != nullptr && refFloor->Factory == world->StartFactory;
}

double FloorInfo::GetUnlockCost() const {
    if (IsFreeCost()) return 0.0;
    const RefFloor* previous = RefFloor::cacheMap.Find(FloorNumber() - 1);
    if (previous == nullptr) return 0.0;
    // The price follows the grind rate of the previous carriage, not its own. For carriage 4 after
    // one with rate 2 it is 100000 times 7 times baseCostMul.
    return PowerOfTen(FloorNumber() + 1) * baseCostMul * (3 * previous->GrindRate + 1);
}

bool FloorInfo::CanUnlock() const {
    return m_level <= MAX_LEVEL - 1 && CurrencyMgr::Instance().Gold() >= GetUnlockCost();
}

// False does not mean that nothing happened. On a locked carriage with a permit time, the call
// takes the price, stamps the start and returns false; the carriage enters service on a later
// call, once the countdown is over. True means the level went from 0 to 1.
bool FloorInfo::TryUnlock(bool skipTime, bool _isAdUnlock) {
    if (!CanUnlock() || State == FloorState::Unlock) return false;
    // A permit still counting down is not bought a second time: the carriage would skip it.
    if (!skipTime && CountdownRunning()) return false;
    IsAdUnlock = _isAdUnlock;
    CurrencyMgr::Instance().MinusCoin(GetUnlockCost());
    if (TotalUnlockTime > 0.0f && !skipTime) {
        if (State == FloorState::Lock) {
            State = FloorState::WaitCutDown;
            SetUnlockTime(FloorNow());
            // Without this no frame would step the carriage, and its permit would stay pending
            // until the next load.
            FactoryMgr::Instance().WatchCountdown(this);
            Send::SendMsg(SendType::RefreshFloorView);
            return false;
        }
        SetUnlockTime(0);
    }
    UpgradeSuccess();
    if (IsCurrentLine()) Send::SendMsg(SendType::FloorUnlock);
    return true;
}

float FloorInfo::GetUnlockTimeProgress() const {
    if (m_unlockTime < 1) return 0.0f;
    // A countdown of no length is over at once.
    if (TotalUnlockTime <= 0.0f) return 1.0f;
    // The stamp counts seconds and the length minutes. With 60 seconds to the minute, 150 seconds
    // into a 10-minute permit give 0.25. The clamp turns a clock set back before the stamp into 0.
    const float progress =
        static_cast<float>(FloorNow() - m_unlockTime) / (TotalUnlockTime * minuteToSecond);
    return std::clamp(progress, 0.0f, 1.0f);
}

double FloorInfo::GetSkipUnlockTimeCost() const {
    const float remaining = TotalUnlockTime * (1.0f - GetUnlockTimeProgress());
    // Five diamonds for each whole minute left, plus five. With 7.5 minutes left that is 5 * 7 + 5
    // = 40, and the last minute still costs 5.
    return 5.0 * std::trunc(static_cast<double>(remaining)) + 5.0;
}

bool FloorInfo::CanSkipUnlockTime() const {
    return CurrencyMgr::Instance().Diamond() >= GetSkipUnlockTimeCost();
}

void FloorInfo::CheckUnlockTime(bool skipped) {
    if (!skipped && GetUnlockTimeProgress() < 1.0f) {
        Send::SendMsg(SendType::CheckUnlockTimeChange);
        return;
    }
    // The first carriage of a line enters service by itself. If the money is short, TryUnlock
    // changes nothing and the state stays WaitCutDown, so the next check tries again. Other
    // carriages wait in CompleteCutDown for a TryUnlock from outside.
    if (IsFreeFloor()) {
        TryUnlock(false, false);
    } else {
        State = FloorState::CompleteCutDown;
    }
    Send::SendMsg(SendType::RefreshFloorView);
}

bool FloorInfo::CountdownRunning() const {
    return State == FloorState::WaitCutDown && m_unlockTime >= 1 && GetUnlockTimeProgress() < 1.0f;
}

bool FloorInfo::TrySkipUnlockTime(UnLockType type) {
    // Only a running countdown can be skipped: a finished permit or a carriage in service
    // would take the diamonds for nothing (or for a paid upgrade).
    if (!CountdownRunning()) return false;
    if (type == UnLockType::Diamond) {
        if (!CanSkipUnlockTime()) return false;
        CurrencyMgr& currency = CurrencyMgr::Instance();
        currency.SetDiamond(currency.Diamond() - GetSkipUnlockTimeCost());
    }
    if (IsFreeFloor()) {
        // TryUpgrade accepts only carriages in service, so the state is set first. The level is
        // still 0, which makes the upgrade price 0, and the upgrade brings the carriage to level 1
        // without a charge.
        State = FloorState::Unlock;
        // The permit is done with, as after an unlock that ends one.
        SetUnlockTime(0);
        const bool upgraded = TryUpgrade();
        if ((type == UnLockType::AD || type == UnLockType::Diamond) && upgraded) {
            Send::SendMsg(SendType::FloorUnlock);
        }
        return true;
    }
    const auto seconds = static_cast<int64_t>(TotalUnlockTime * minuteToSecond);
    // Moving the start back by the full length makes the permit read as finished after a reload as
    // well.
    SetUnlockTime(FloorNow() - seconds);
    // The stamp is truncated to whole seconds, so the progress may fall a hair short of 1:
    // the skip has been paid for, so the countdown counts as over either way.
    CheckUnlockTime(true);
    Send::SendMsg(SendType::FloorUpgrade, {MsgValue(this)});
    return true;
}

float FloorInfo::PriceFactor() const {
    const int mod = FloorNumber() % MAX_FLOOR_COUNT;
    // Positions 1 to 5 take the first price skill; the rest, including the last one with remainder
    // 0, take the second. The additions are summed, so -0.1 and -0.05 give a factor of 0.85.
    const CEOSkillType priceType =
        (mod >= 1 && mod <= 5) ? CEOSkillType::UpgradePrice1 : CEOSkillType::UpgradePrice2;
    return 1.0f + CEOAddition(priceType) + CEOAddition(CEOSkillType::FactorySpend);
}

double FloorInfo::GetUpgradeCost() const {
    // Carriage 2 with grind rate 1 at level 5, without bonuses or rebuilds, costs 100 * 4 * 3 * 5
    // = 6000. Each rebuild multiplies the price by 4, just as it does the gain.
    return PowerOfTen(FloorNumber()) * 4 * refFloor->GrindRate * 3 * m_level *
           static_cast<double>(PriceFactor()) * GetPrestigeProfit();
}

bool FloorInfo::CanUpgrade() const {
    return m_level <= MAX_LEVEL - 1 && CurrencyMgr::Instance().Gold() >= GetUpgradeCost();
}

bool FloorInfo::TryUpgrade() {
    if (!CanUpgrade() || State != FloorState::Unlock) return false;
    // Paid before UpgradeSuccess, which raises the level and with it the price.
    CurrencyMgr::Instance().MinusCoin(GetUpgradeCost());
    UpgradeSuccess();
    return true;
}

void FloorInfo::UpgradeSuccess() {
    // The order matters: the gain follows from the level, the line's income from the gain, and the
    // handler of TrySetTotalSecondIncome only sums the lines.
    State = FloorState::Unlock;
    SetLevel(m_level + 1);
    RefreshData();
    if (factoryInfo != nullptr) factoryInfo->RefreshSecondIncome();
    Send::SendMsg(SendType::TrySetTotalSecondIncome);
    if (IsCurrentLine()) Send::SendMsg(SendType::FloorUpgrade, {MsgValue(this)});

    const int n = FloorNumber();
    const int p = Position();
    const int lineId = refFloor->Factory;
    // Reached when a carriage first enters service. A rebuild also ends at level 1 but goes
    // through PrestigeUpgrade, so it does not repeat the unlock messages and missions.
    if (m_level == 1) {
        FactoryMgr& factoryMgr = FactoryMgr::Instance();
        if (!factoryMgr.ShowNextWorld() && refFloor->GrindRate >= 1) {
            factoryMgr.SetShowNextWorld(true);
        }
        Send::SendMsg(SendType::UnlockFloorSuccess, {MsgValue(this)});
        if (p == 1) {
            Send::SendMsg(SendType::MissionValueAdd,
                          {MsgValue(MissionType::UnlockFactory),
                           MsgValue(static_cast<double>(lineId)), MsgValue(lineId)});
            GameServices::Analytics().TrackCustomEvent("FactoryUnlock", {MsgValue(lineId)});
        }
        Send::SendMsg(SendType::ShowNewFloor, {MsgValue(this)});
        Send::SendMsg(SendType::MissionValueAdd, {MsgValue(MissionType::ReachFloorAny),
                                                  MsgValue(static_cast<double>(n)), MsgValue(0)});
        Send::SendMsg(SendType::MissionValueAdd,
                      {MsgValue(MissionType::ReachFloor), MsgValue(static_cast<double>(p)),
                       MsgValue(lineId)});
        GameServices::Analytics().TrackCustomEvent("FloorUnlock", {MsgValue(n)});
        GameServices::Analytics().TrackLevelTotalCount();
        if (p >= 2) GameServices::Ads().ShowInterstitialAD();
    }
    // Only a carriage at top level with all its rebuilds done can complete a world, so other
    // upgrades skip the walk over the lines.
    if (m_level >= MAX_LEVEL && m_prestigeLv >= p) FactoryMgr::Instance().CheckAllComplete();
    if (factoryInfo != nullptr && lineId == 1 && m_prestigeLv <= 0) {
        const FloorInfo* second = factoryInfo->GetFloorInfoFromID(2);
        if (second != nullptr && second->Level() == 0) {
            Send::SendMsg(SendType::ShowRate, {MsgValue(n), MsgValue(m_level)});
        }
    }
}

bool FloorInfo::IsMax() const { return m_level > MAX_LEVEL - 1; }

double FloorInfo::GetUnlockSitPrice() const {
    return PowerOfTen(FloorNumber()) * 4 * refFloor->GrindRate * 3 * m_sitCount * SIT_COST_MUL *
           static_cast<double>(PriceFactor()) * GetPrestigeProfit();
}

bool FloorInfo::CanReset() const { return m_level >= MAX_LEVEL && m_prestigeLv < Position(); }

bool FloorInfo::IsPrestigeMax() const { return m_prestigeLv >= Position(); }

double FloorInfo::GetPrestigeProfit(int _lv) const {
    // 0 stands for the present rebuild count, so a carriage with 2 rebuilds answers 16 both for 0
    // and for 2.
    const int lv = _lv == 0 ? m_prestigeLv : _lv;
    return std::pow(4.0, lv);
}

void FloorInfo::Build() {
    // The flag is saved before the rebuild starts, so if the game stops meanwhile the constructor
    // finishes the job.
    SetBuilding(true);
    Send::SendMsg(SendType::BuildFloor, {MsgValue(this)});
}

void FloorInfo::BuildFinish() {
    SetBuilding(false);
    PrestigeUpgrade();
}

void FloorInfo::PrestigeUpgrade() {
    SetPrestigeLv(m_prestigeLv + 1);
    // Level 1 instead of 0 keeps the carriage in service, so the state needs no change. The seats
    // bought are kept.
    SetLevel(1);
    RefreshData();
    if (factoryInfo != nullptr) factoryInfo->RefreshSecondIncome();
    FactoryMgr::Instance().RefreshTotalPerSecondIncome();
    Send::SendMsg(SendType::FloorPrestigeUpgrade, {MsgValue(this)});
    GameServices::Analytics().TrackCustomEvent("PrestigeUp",
                                               {MsgValue(FloorNumber()), MsgValue(m_prestigeLv)});
}

void FloorInfo::Reset() {
    // The level goes to 0 before SetSitCount, which refreshes the line's income. RefreshProfit
    // comes last, so the factors and permit length match the bonuses left after the reset.
    SetPrestigeLv(0);
    SetLevel(0);
    SetUnlockTime(0);
    SetSitCount(1);
    m_gain = 0.0;
    CurStepLevel = 1;
    State = FloorState::Lock;
    RefreshProfit();
}

void FloorInfo::AddCoin() {
    if (factoryInfo == nullptr) {
        engine::Log::Error("Factory Info is null!");
        return;
    }
    // A bought boost raises what a passenger pays, not only the figure shown for it, and so
    // does the speed boost while it runs; fares count toward earn missions like every other
    // income.
    const double fare = GetFare();
    CurrencyMgr::Instance().AddCoin(fare);
    if (IsCurrentLine()) {
        // The text over the carriage shows the gain and the boosts' marker beside it.
        Send::SendMsg(SendType::FloorEarnCoin, {MsgValue(FloorNumber()), MsgValue(m_gain)});
    }
}

int FloorInfo::GetShowStep() const {
    if (m_building) return 1;
    // Up to LAST_STEP_Level a step spans STEP_MUL levels, after that ten. Three levels past it
    // still show step 4, ten levels past it show step 5.
    if (m_level <= LAST_STEP_Level) return m_level / STEP_MUL + 1;
    return (m_level - LAST_STEP_Level) / 10 + 4;
}

float FloorInfo::GetStepProgress() const {
    if (m_level > LAST_STEP_Level) return static_cast<float>(m_level - LAST_STEP_Level) / 10.0f;
    return static_cast<float>(CurStepLevel - 1) / static_cast<float>(STEP_MUL);
}

int FloorInfo::GetFloorID() const { return Position(); }

int FloorInfo::LineFloorCount() const {
    // The check for a count above 0 protects the callers, which take a remainder by the result.
    return factoryInfo != nullptr && factoryInfo->MAX_FLOOR_COUNT > 0 ? factoryInfo->MAX_FLOOR_COUNT
                                                                      : MAX_FLOOR_COUNT;
}

int FloorInfo::GetFloorIndex() const { return (FloorNumber() - 1) % LineFloorCount(); }

// True for the first carriage of any line, and it says nothing about the price: IsFreeCost covers
// only carriage 1 and the one that opens the current world.
bool FloorInfo::IsFreeFloor() const { return FloorNumber() % LineFloorCount() == 1; }

int FloorInfo::GetProductID() const { return refFloor->ProductID; }

}  // namespace catline
