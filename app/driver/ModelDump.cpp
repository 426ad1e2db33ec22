/*
 * Collects the state of the economy into one JSON object by reading the manager singletons.
 * DumpModel leads: it takes the frame and the clock from the session, fills most sections through
 * the local builders and adds the meta game's sections from MetaDump. No frame is stepped in
 * between, so all values belong to the same moment of play. Lines, carriages, research and CEOs
 * are keyed by id instead of listed, so a dotted path keeps pointing at the same thing whatever
 * the order in the managers.
 */
#include "app/driver/ModelDump.h"

#include <string>

#include "app/driver/MetaDump.h"
#include "framework/state/GameStateMgr.h"
#include "framework/table/EnumText.h"
#include "framework/table/RefBoost.h"
#include "framework/table/RefCEO.h"
#include "framework/table/RefFloor.h"
#include "framework/table/RefUpgrade.h"
#include "model/boost/BoostMgr.h"
#include "model/ceo/CEOMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/factory/FactoryInfo.h"
#include "model/factory/FactoryMgr.h"
#include "model/floor/FloorInfo.h"
#include "model/offline/OfflineMgr.h"
#include "model/upgrade/UpgradeMgr.h"

namespace catline::driver {
namespace {

// The balances come from the same getters the commands answer with, so a dump and a command's
// "cash" or "diamonds" can be compared directly.
Json Currencies() {
    const CurrencyMgr& currency = CurrencyMgr::Instance();
    return {{"cash", currency.Gold()},
            {"diamonds", currency.Diamond()},
            {"tickets", currency.NotAdsTicket()}};
}

}  // namespace

// Outside the unnamed namespace because the `unlock` and `skip` commands use these names in their
// answers too; scripts compare them as text. The switch has no default, which lets a compiler warn
// when a new state isn't handled; "?" covers a value outside the enum.
const char* FloorStateName(FloorState state) {
    switch (state) {
        case FloorState::Lock:
            return "Lock";
        case FloorState::Unlock:
            return "Unlock";
        case FloorState::WaitCutDown:
            return "WaitCutDown";
        case FloorState::CompleteCutDown:
            return "CompleteCutDown";
    }
    return "?";
}

namespace {

// The set of fields is the same for every state, so a path into a carriage always resolves: a
// locked one still has "upgradeCost", and one in service still has "progress".
Json Carriage(const FloorInfo& floor) {
    return {{"level", floor.Level()},
            {"state", FloorStateName(floor.State)},
            {"seats", floor.SitCount()},
            {"prestige", floor.PrestigeLv()},
            {"building", floor.Building()},
            {"gain", floor.gain()},
            {"incomePerSecond", floor.GetPerSecondIncome()},
            {"unlockCost", floor.GetUnlockCost()},
            {"upgradeCost", floor.GetUpgradeCost()},
            {"seatPrice", floor.GetUnlockSitPrice()},
            {"unlockTime", floor.UnlockTime()},
            {"progress", floor.GetUnlockTimeProgress()},
            {"skipCost", floor.GetSkipUnlockTimeCost()}};
}

// Lines and carriages keyed by their ids, in table order.
Json Lines() {
    Json lines = Json::object();
    for (const auto& line : FactoryMgr::Instance().FactoryDic()) {
        Json carriages = Json::object();
        for (const auto& floor : line->FloorDic()) {
            // The id comes from the carriage's table row, not from its position in the line, so
            // the keys may have gaps.
            carriages[std::to_string(floor->GetRefFloor()->FloorID)] = Carriage(*floor);
        }
        // "stash" is the same Coin() that `collect` reports before it empties the line.
        lines[std::to_string(line->FactoryID)] = {{"stash", line->Coin()},
                                                  {"incomePerSecond", line->FloorsPerSecondIncome},
                                                  {"carriages", std::move(carriages)}};
    }
    return lines;
}

// "on" and "left" are reported separately, straight from the manager; unlike in Boosts, the time
// left isn't computed or clamped here.
Json Effects() {
    const FactoryMgr& world = FactoryMgr::Instance();
    return {{"speedBoost", {{"on", world.BoostOpen}, {"left", world.GetBoostTime()}}},
            {"autoCollect", {{"on", world.AutoCollect}, {"left", world.GetCollectTime()}}},
            {"crewMember", {{"on", world.IsCrewMember}, {"left", world.GetCrewMemberTime()}}}};
}

// Keyed "<row>_<line>" like their save keys; epic research has line 0.
Json Research() {
    Json research = Json::object();
    for (const auto& [type, items] : UpgradeMgr::Instance().upgradeDic) {
        for (const UpgradeInfo& item : items) {
            const std::string key =
                std::to_string(item.refUpgrade->Index) + "_" + std::to_string(item.FactoryID());
            research[key] = {{"level", item.Lv()},
                             {"max", item.IsMax()},
                             {"cost", item.GetCost()},
                             {"type", EnumName(type)}};
        }
    }
    return research;
}

Json Ceos() {
    CEOMgr& ceos = CEOMgr::Instance();
    Json list = Json::object();
    for (const CEOInfo& ceo : ceos.infoList) {
        // CEOs not yet hired are listed as well, with level 0.
        list[std::to_string(ceo.refCEO->Index)] = {
            {"name", ceo.GetName()}, {"level", ceo.Lv()}, {"upgradeCost", ceo.GetCost()}};
    }
    Json additions = Json::object();
    // Casts each number from 0 up to the count, so the skill types have to be consecutive from 0.
    // A type added without raising kSkillTypeCount would be left out of the dump.
    for (int t = 0; t < CEOMgr::kSkillTypeCount; ++t) {
        const auto type = static_cast<CEOSkillType>(t);
        additions[EnumName(type)] = ceos.GetTypeAddition(type);
    }
    return {{"hireCount", ceos.HireCount()},
            {"hireCost", ceos.GetHireCost()},
            {"list", std::move(list)},
            {"additions", std::move(additions)}};
}

Json Boosts(int64_t now) {
    BoostMgr& boosts = BoostMgr::Instance();
    Json backpack = Json::object();
    for (const BoostInfo& info : boosts.infoList) {
        backpack[std::to_string(info.index)] = info.BoostBackpack();
    }
    Json timers = Json::object();
    for (const BoostTimer& timer : boosts.timerList) {
        // TotalTime is an end time on the same clock as `now`, not a duration: an end of 1300 at
        // 1000 leaves 300. At 1450 the difference is -150 and is shown as 0. "running" is the
        // timer's own flag and isn't derived from this.
        const int64_t left = timer.TotalTime() - now;
        timers[EnumName(timer.type)] = {
            {"running", timer.inUse}, {"left", left > 0 ? left : 0}, {"multiple", timer.multiple}};
    }
    return {{"totalMul", boosts.GetTotalMul()},
            {"backpack", std::move(backpack)},
            {"timers", std::move(timers)}};
}

}  // namespace

Json DumpModel(const ScriptSession& session) {
    // The cast drops any fraction of the clock. Just the boost timers use this value; "clock"
    // below keeps the full one.
    const auto now = static_cast<int64_t>(session.clock());
    Json model = Json::object();
    model["frame"] = session.frames();
    model["clock"] = session.clock();
    model["state"] = GameStateName(GameStateMgr::Instance().curState);
    model["currencies"] = Currencies();
    const FactoryMgr& world = FactoryMgr::Instance();
    model["world"] = world.CurWorldID();
    model["line"] = world.CurFactoryID();
    model["incomePerSecond"] = world.FactorysPerSecondIncome;
    model["lines"] = Lines();
    model["research"] = Research();
    model["ceos"] = Ceos();
    model["boosts"] = Boosts(now);
    model["effects"] = Effects();
    model["offlineDate"] = OfflineMgr::Instance().OfflineDate();
    model["missions"] = DumpMissions();
    model["achievements"] = DumpAchievements();
    model["spin"] = DumpSpin();
    model["tips"] = DumpTips();
    return model;
}

}  // namespace catline::driver
