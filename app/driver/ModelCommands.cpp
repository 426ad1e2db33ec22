// The commands that act on the economy through its own operations, as the windows and panels
// of the game would, so tests and balance runs need no taps.
#include <cmath>

#include "app/driver/DriverCommand.h"
#include "app/driver/ModelDump.h"
#include "framework/table/RefCEO.h"
#include "framework/table/RefUpgrade.h"
#include "model/boost/BoostMgr.h"
#include "model/ceo/CEOMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/factory/FactoryInfo.h"
#include "model/factory/FactoryMgr.h"
#include "model/floor/FloorInfo.h"
#include "model/upgrade/UpgradeMgr.h"
#include "scene/panel/FloorLockUIView.h"

namespace catline::driver {
namespace {

// The most upgrades one `upgrade` line may ask for, which bounds its loop.
constexpr int64_t kMaxRepeat = 1000;

// A positive id of a row or a line.
std::optional<int> ReadId(const std::string& word) {
    // 0 passes too: ReadLineArg and `research` use it to mean the current line. The upper limit is
    // tested before the narrowing to int.
    const std::optional<int64_t> id = ReadInt(word);
    if (!id || *id < 0 || *id > 1'000'000) return std::nullopt;
    return static_cast<int>(*id);
}

// Asks every line in turn, so a script names a carriage by its id alone, whichever line is
// current. The pointer is borrowed from the line, and null means that no line knows the id.
FloorInfo* FindFloor(int id) {
    for (const auto& line : FactoryMgr::Instance().FactoryDic()) {
        if (FloorInfo* floor = line->GetFloorInfoFromID(id)) return floor;
    }
    return nullptr;
}

// The line stays owned by the manager; callers use the pointer within one command and don't keep
// it. Null becomes a "no line" error.
FactoryInfo* FindLine(int id) {
    for (const auto& line : FactoryMgr::Instance().FactoryDic()) {
        if (line->FactoryID == id) return line.get();
    }
    return nullptr;
}

// Binds a command on one carriage: `act` answers whether the model accepted.
BoundCommand OnFloor(const std::string& word, std::function<bool(FloorInfo&, Json&)> act) {
    // A malformed id fails while binding, but the carriage itself is looked up when the command
    // runs, so no pointer is held in between.
    const std::optional<int> id = ReadId(word);
    if (!id) return Fail("not a carriage id: " + word);
    return {[id = *id, act = std::move(act)](ScriptSession&, Json& out) {
                out["id"] = id;
                FloorInfo* floor = FindFloor(id);
                if (!floor) return "no carriage " + std::to_string(id);
                // `act` must run before the balance is read, so that "cash" already includes what
                // it spent or earned. Its false is a refusal reported as "ok" false; just an
                // unknown carriage is a script error.
                out["ok"] = act(*floor, out);
                out["cash"] = CurrencyMgr::Instance().Gold();
                return std::string();
            },
            {}};
}

BoundCommand BindUnlock(const ScriptLine& line) {
    bool skip = false;
    bool ad = false;
    // The options follow the id in either order, and repeating one changes nothing: "unlock 12 ad
    // skip" equals "unlock 12 skip ad".
    for (size_t i = 1; i < ArgCount(line); ++i) {
        if (Arg(line, i) == "skip") {
            skip = true;
        } else if (Arg(line, i) == "ad") {
            ad = true;
        } else {
            return Fail("unlock takes \"skip\" and \"ad\", not: " + Arg(line, i));
        }
    }
    return OnFloor(Arg(line, 0), [skip, ad](FloorInfo& floor, Json& out) {
        // State and level are read after the attempt and reported even when it is refused, so a
        // script can see why nothing moved.
        const bool ok = floor.TryUnlock(skip, ad);
        out["state"] = FloorStateName(floor.State);
        out["level"] = floor.Level();
        return ok;
    });
}

BoundCommand BindUpgrade(const ScriptLine& line) {
    int64_t count = 1;
    if (ArgCount(line) == 2) {
        const std::optional<int64_t> n = ReadInt(Arg(line, 1));
        if (!n || *n < 1 || *n > kMaxRepeat) {
            return Fail("not a count from 1 to " + std::to_string(kMaxRepeat) + ": " +
                        Arg(line, 1));
        }
        count = *n;
    }
    return OnFloor(Arg(line, 0), [count](FloorInfo& floor, Json& out) {
        // Stops at the first refusal and keeps the upgrades already made. If "upgrade 12 10" gets
        // four accepted, "done" is 4, "level" shows the four steps and "ok" is false, since fewer
        // than asked were done.
        int64_t done = 0;
        while (done < count && floor.TryUpgrade()) ++done;
        out["done"] = done;
        out["level"] = floor.Level();
        return done == count;
    });
}

BoundCommand BindBuySeat(const ScriptLine& line) {
    // As the seat-row panel does: it stands only over a carriage in service and pays the price
    // straight from the balance.
    return OnFloor(Arg(line, 0), [](FloorInfo& floor, Json& out) {
        // Read before the purchase, so the answer holds the price asked for this row, also when
        // the row is refused. "seats" appears only after a successful purchase.
        out["price"] = floor.GetUnlockSitPrice();
        if (!FloorLockUIView::TryBuySitRow(floor)) return false;
        out["seats"] = floor.SitCount();
        return true;
    });
}

BoundCommand BindSkip(const ScriptLine& line) {
    const std::string& by = Arg(line, 1);
    // One of the two branches below replaces None or the command fails, so None never reaches
    // TrySkipUnlockTime.
    UnLockType type = UnLockType::None;
    if (by == "diamond" || by == "diamonds") {
        type = UnLockType::Diamond;
    } else if (by == "ad") {
        type = UnLockType::AD;
    } else {
        return Fail("skip by \"diamond\" or \"ad\", not: " + by);
    }
    return OnFloor(Arg(line, 0), [type](FloorInfo& floor, Json& out) {
        // Taken first because a successful skip changes the carriage's unlock state; the balance
        // and the state that follow show the result.
        out["skipCost"] = floor.GetSkipUnlockTimeCost();
        const bool ok = floor.TrySkipUnlockTime(type);
        out["diamonds"] = CurrencyMgr::Instance().Diamond();
        out["state"] = FloorStateName(floor.State);
        return ok;
    });
}

BoundCommand BindRebuild(const ScriptLine& line) {
    // What the rebuild window does: it starts the rebuild; the carriage view finishes it at the
    // train's next stop, once the last leaver is out (or when its line is next shown).
    return OnFloor(Arg(line, 0), [](FloorInfo& floor, Json& out) {
        // CanReset has to be asked first: Build is called without looking at any result, so this
        // test alone decides what "ok" says.
        if (!floor.CanReset()) return false;
        floor.Build();
        // No frame passes between Build and these reads, so they show a rebuild just started, not
        // a finished one. To see the end, a script has to let frames run and dump again.
        out["prestige"] = floor.PrestigeLv();
        out["building"] = floor.Building();
        return true;
    });
}

// The current line unless a line id is given.
std::optional<int> ReadLineArg(const ScriptLine& line, size_t i, std::string& error) {
    // A missing word gives 0 and leaves `error` alone; `error` is set only together with an empty
    // result.
    if (ArgCount(line) <= i) return 0;
    const std::optional<int> id = ReadId(Arg(line, i));
    if (!id) error = "not a line id: " + Arg(line, i);
    return id;
}

// Called from inside the lambdas, so "current" means the line at the moment the command runs, not
// when it was bound. An explicit 0 in the script therefore acts like no line at all.
int LineOrCurrent(int id) { return id != 0 ? id : FactoryMgr::Instance().CurFactoryID(); }

BoundCommand BindCollect(const ScriptLine& line) {
    std::string error;
    const std::optional<int> id = ReadLineArg(line, 0, error);
    if (!id) return Fail(error);
    return {[id = *id](ScriptSession&, Json& out) {
                // The resolved id goes into the answer before the lookup, so a failure still shows
                // which line was meant.
                const int lineId = LineOrCurrent(id);
                out["lineId"] = lineId;
                FactoryInfo* factory = FindLine(lineId);
                if (!factory) return "no line " + std::to_string(lineId);
                // The stash has to be read before CollectCoin to report the amount that was
                // waiting; "cash" is read after it and holds the new balance.
                out["stash"] = factory->Coin();
                factory->CollectCoin();
                out["cash"] = CurrencyMgr::Instance().Gold();
                return std::string();
            },
            {}};
}

BoundCommand BindLine(const ScriptLine& line) {
    const std::optional<int> id = ReadId(Arg(line, 0));
    if (!id) return Fail("not a line id: " + Arg(line, 0));
    return {[id = *id](ScriptSession&, Json& out) {
                out["lineId"] = id;
                // The result serves only as a test that the line exists. It comes before the
                // switch, so an unknown id leaves the current line unchanged.
                if (!FindLine(id)) return "no line " + std::to_string(id);
                FactoryMgr::Instance().SetCurFactoryID(id);
                return std::string();
            },
            {}};
}

// The row alone isn't enough: common research has a separate item for each line under the same
// row, so both numbers must match.
UpgradeInfo* FindResearch(int index, int lineId) {
    for (auto& [type, items] : UpgradeMgr::Instance().upgradeDic) {
        for (UpgradeInfo& item : items) {
            // `item` is a reference into the manager's own list, so the address stays good after
            // the loop and the caller upgrades the real item, not a copy.
            if (item.refUpgrade->Index == index && item.FactoryID() == lineId) return &item;
        }
    }
    return nullptr;
}

// The first item with this row decides, and its kind comes from the group it is stored under. An
// unknown row counts as not epic; FindResearch then finds nothing and the command reports it.
bool IsEpicRow(int index) {
    for (auto& [type, items] : UpgradeMgr::Instance().upgradeDic) {
        for (const UpgradeInfo& item : items) {
            if (item.refUpgrade->Index == index) return type == UpgradeType::Epic;
        }
    }
    return false;
}

BoundCommand BindResearch(const ScriptLine& line) {
    const std::optional<int> index = ReadId(Arg(line, 0));
    if (!index) return Fail("not a research row: " + Arg(line, 0));
    int lineArg = 0;
    bool free = false;
    // "free" is tested first and any other word must be a number, so the order is free: "research
    // 5 2 free" equals "research 5 free 2". Without a number `lineArg` stays 0, the current line.
    for (size_t i = 1; i < ArgCount(line); ++i) {
        if (Arg(line, i) == "free") {
            free = true;
        } else if (const std::optional<int> id = ReadId(Arg(line, i))) {
            lineArg = *id;
        } else {
            return Fail("research takes a line id and \"free\", not: " + Arg(line, i));
        }
    }
    return {[index = *index, lineArg, free](ScriptSession&, Json& out) {
                // Epic research belongs to the game (line 0); common research to a line.
                const int lineId = IsEpicRow(index) ? 0 : LineOrCurrent(lineArg);
                out["index"] = index;
                out["lineId"] = lineId;
                UpgradeInfo* item = FindResearch(index, lineId);
                if (!item) {
                    return "no research " + std::to_string(index) + " on line " +
                           std::to_string(lineId);
                }
                // Read before Upgrade, because it should be the price of this step; level and
                // balances are read after it.
                out["cost"] = item->GetCost();
                // The research window offers the paid upgrade only when affordable, and the
                // advert one below the maximum.
                const bool ok = !item->IsMax() && (free || item->CanUpgrade());
                // `free` passes over the affordability test but not over the maximum, and it is
                // handed on so that Upgrade knows which kind it is. When `ok` is false nothing is
                // called and the values below show the unchanged state.
                if (ok) item->Upgrade(free);
                out["ok"] = ok;
                out["level"] = item->Lv();
                out["cash"] = CurrencyMgr::Instance().Gold();
                out["diamonds"] = CurrencyMgr::Instance().Diamond();
                return std::string();
            },
            {}};
}

BoundCommand BindHire(const ScriptLine&) {
    return {[](ScriptSession&, Json& out) {
                CEOMgr& ceos = CEOMgr::Instance();
                out["cost"] = ceos.GetHireCost();
                // RandomHire's choice is found by comparing levels: with 0, 2, 1 before and 0, 3,
                // 1 after, the second CEO is the one hired.
                std::vector<int> before;
                for (const CEOInfo& ceo : ceos.infoList) before.push_back(ceo.Lv());
                // The CEO window tests the price first and shows "Not much diamonds".
                if (ceos.CanHire()) ceos.RandomHire(false);
                Json hired = nullptr;
                // Each saved level is matched by position, so hiring must leave the list's length
                // and order as they were.
                for (size_t i = 0; i < ceos.infoList.size(); ++i) {
                    if (ceos.infoList[i].Lv() != before[i]) hired = ceos.infoList[i].refCEO->Index;
                }
                // `hired` is still null when the price test failed or no level moved; the answer
                // is then "ok" false with a null "ceo".
                out["ok"] = !hired.is_null();
                out["ceo"] = hired;
                out["diamonds"] = CurrencyMgr::Instance().Diamond();
                return std::string();
            },
            {}};
}

BoundCommand BindCeoUpgrade(const ScriptLine& line) {
    const std::optional<int> index = ReadId(Arg(line, 0));
    if (!index) return Fail("not a CEO row: " + Arg(line, 0));
    bool free = false;
    // The second word can only be "free"; anything else is an error rather than being ignored, so
    // a typing slip never turns into a paid upgrade.
    if (ArgCount(line) == 2) {
        if (Arg(line, 1) != "free") return Fail("ceo-upgrade takes \"free\", not: " + Arg(line, 1));
        free = true;
    }
    return {[index = *index, free](ScriptSession&, Json& out) {
                out["index"] = index;
                CEOInfo* ceo = CEOMgr::Instance().GetInfo(index);
                if (!ceo) return "no CEO " + std::to_string(index);
                out["cost"] = ceo->GetCost();
                // Kept for two uses: 0 marks a CEO who isn't hired, and the comparison below tells
                // whether Upgrade did anything. An upgrade that leaves the level alone, for
                // whatever reason, thus answers "ok" false.
                const int before = ceo->Lv();
                // The windows stop offering upgrades at the maximum, and to a CEO not hired.
                if (before > 0 && !ceo->IsMax()) ceo->Upgrade(free);
                out["ok"] = ceo->Lv() != before;
                out["level"] = ceo->Lv();
                out["diamonds"] = CurrencyMgr::Instance().Diamond();
                return std::string();
            },
            {}};
}

BoundCommand BindBoost(const ScriptLine& line) {
    const std::optional<int> index = ReadId(Arg(line, 0));
    if (!index) return Fail("not a boost row: " + Arg(line, 0));
    return {[index = *index](ScriptSession&, Json& out) {
                out["index"] = index;
                BoostMgr& boosts = BoostMgr::Instance();
                // Looked up only to turn an unknown row into an error before AddBoost is called;
                // "totalMul" is read afterwards and includes its effect.
                if (!boosts.GetInfo(index)) return "no boost " + std::to_string(index);
                boosts.AddBoost(index, true, false);
                out["totalMul"] = boosts.GetTotalMul();
                return std::string();
            },
            {}};
}

BoundCommand BindEffect(const ScriptLine& line) {
    const std::string which = Arg(line, 0);
    if (which != "speed" && which != "collect" && which != "crew") {
        return Fail("effect \"speed\", \"collect\" or \"crew\", not: " + which);
    }
    return {[which](ScriptSession&, Json& out) {
                FactoryMgr& world = FactoryMgr::Instance();
                // The name was checked while binding, so the last branch can only be "crew". A new
                // effect needs both the check and a branch here.
                if (which == "speed") {
                    world.OpenBoost();
                } else if (which == "collect") {
                    world.OpenAutoCollect();
                } else {
                    world.StartCrewMember();
                }
                out["effect"] = which;
                return std::string();
            },
            {}};
}

BoundCommand BindGrant(const ScriptLine& line) {
    const std::string what = Arg(line, 0);
    const std::optional<double> amount = ReadNumber(Arg(line, 1));
    if (!amount) return Fail("not an amount: " + Arg(line, 1));
    // Tickets are kept as 32-bit integers, so the amount must be whole and small enough for the
    // cast below: 2.5 and 2e9 are refused, 1e9 passes. A negative amount passes as well.
    if (what == "tickets" && (*amount != std::floor(*amount) || std::fabs(*amount) > 1e9)) {
        return Fail("tickets are whole numbers: " + Arg(line, 1));
    }
    // Checking the name here lets the lambda treat whatever isn't cash or diamonds as tickets. The
    // amount is tested first, so with both words wrong the message is about the amount.
    if (what != "cash" && what != "diamonds" && what != "tickets") {
        return Fail("grant \"cash\", \"diamonds\" or \"tickets\", not: " + what);
    }
    return {
        [what, amount = *amount](ScriptSession&, Json& out) {
            CurrencyMgr& currency = CurrencyMgr::Instance();
            if (what == "cash") {
                currency.AddCoin(amount);
                out["cash"] = currency.Gold();
            } else if (what == "diamonds") {
                currency.AddDiamond(amount);
                out["diamonds"] = currency.Diamond();
            } else {
                // Tickets are set, not added, hence the sum with the current count: 5 tickets and
                // a grant of -3 set 2. The cast loses nothing, as the amount is known to be whole.
                currency.SetNotAdsTicket(currency.NotAdsTicket() + static_cast<int32_t>(amount));
                out["tickets"] = currency.NotAdsTicket();
            }
            return std::string();
        },
        {}};
}

}  // namespace

// The numbers are the fewest and most words after the name, and the binders lean on them: BindSkip
// and BindGrant read their second word without a test because two are required. A change of the
// usage text, the limits or a binder has to cover all three.
std::vector<CommandSpec> ModelCommands() {
    return {
        {"unlock", "unlock ID [skip] [ad]", 1, 3, false, BindUnlock},
        {"upgrade", "upgrade ID [COUNT]", 1, 2, false, BindUpgrade},
        {"buy-seat", "buy-seat ID", 1, 1, false, BindBuySeat},
        {"skip", "skip ID diamond|ad", 2, 2, false, BindSkip},
        {"rebuild", "rebuild ID", 1, 1, false, BindRebuild},
        {"collect", "collect [LINE]", 0, 1, false, BindCollect},
        {"line", "line ID", 1, 1, false, BindLine},
        {"research", "research ROW [LINE] [free]", 1, 3, false, BindResearch},
        {"hire", "hire", 0, 0, false, BindHire},
        {"ceo-upgrade", "ceo-upgrade ROW [free]", 1, 2, false, BindCeoUpgrade},
        {"boost", "boost ROW", 1, 1, false, BindBoost},
        {"effect", "effect speed|collect|crew", 1, 1, false, BindEffect},
        {"grant", "grant cash|diamonds|tickets AMOUNT", 2, 2, false, BindGrant},
    };
}

}  // namespace catline::driver
