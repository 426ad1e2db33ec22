// The commands of the meta game: passengers the station would report, mission and achievement
// claims and shop purchases, through the managers' own operations.
#include <string>

#include "app/driver/DriverCommand.h"
#include "app/driver/MetaDump.h"
#include "framework/bus/Send.h"
#include "model/achievement/AchievementMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/mission/MissionMgr.h"
#include "model/shop/ShopMgr.h"

namespace catline::driver {
namespace {

// Also the ceiling for line ids, product ids, achievement rows and shop items below, which keeps
// each of them well inside an int.
constexpr int64_t kMaxPassengers = 1'000'000;

// The range is tested on the 64-bit value before it is narrowed, so a huge number is refused
// rather than wrapped. 0 is accepted, as a count and as an id.
std::optional<int> ReadCount(const std::string& word, int64_t max) {
    const std::optional<int64_t> n = ReadInt(word);
    if (!n || *n < 0 || *n > max) return std::nullopt;
    return static_cast<int>(*n);
}

// One AddAchievement per passenger, as seated cats send it.
BoundCommand BindPassengers(const ScriptLine& line) {
    const std::optional<int> lineId = ReadCount(Arg(line, 0), kMaxPassengers);
    if (!lineId) return Fail("not a line id: " + Arg(line, 0));
    const std::optional<int> count = ReadCount(Arg(line, 1), kMaxPassengers);
    if (!count) return Fail("not a passenger count: " + Arg(line, 1));
    // Stays 0 when the script gives no PRODUCT, and is sent as such.
    int product = 0;
    if (ArgCount(line) == 3) {
        const std::optional<int> p = ReadCount(Arg(line, 2), kMaxPassengers);
        if (!p) return Fail("not a product id: " + Arg(line, 2));
        product = *p;
    }
    // The words are checked while binding; the lambda holds plain copies and touches the game only
    // when the command runs. An empty string means success, any other text is the error.
    return {[lineId = *lineId, count = *count, product](ScriptSession&, Json& out) {
                for (int i = 0; i < count; ++i) {
                    Send::SendMsg(SendType::AddAchievement,
                                  {MsgValue(AchievementType::Product), MsgValue(product),
                                   MsgValue(1), MsgValue(lineId)});
                }
                out["lineId"] = lineId;  // "line" is the script line
                out["passengers"] = count;
                // These are the rows of the current line, which need not be the line named in the
                // command.
                out["achievements"] = DumpAchievements();
                return std::string();
            },
            {}};
}

BoundCommand BindClaimMission(const ScriptLine& line) {
    // Slots count from 0, so the highest one accepted is one below the number of slots.
    const std::optional<int> slot = ReadCount(Arg(line, 0), MissionMgr::maxSelectMission - 1);
    if (!slot) return Fail("not a mission slot (0 to 2): " + Arg(line, 0));
    return {[slot = *slot](ScriptSession&, Json& out) {
                // A refused claim is an answer with "ok" false, not a script error. Diamonds and
                // missions are read afterwards, so they show what the claim changed.
                out["ok"] = MissionMgr::Instance().TryComplete(slot);
                out["diamonds"] = CurrencyMgr::Instance().Diamond();
                out["missions"] = DumpMissions();
                return std::string();
            },
            {}};
}

BoundCommand BindClaimAchievement(const ScriptLine& line) {
    const std::optional<int> row = ReadCount(Arg(line, 0), kMaxPassengers);
    if (!row) return Fail("not an achievement row: " + Arg(line, 0));
    return {[row = *row](ScriptSession&, Json& out) {
                bool ok = false;
                for (AchievementData* data : AchievementMgr::Instance().GetDataList()) {
                    // ROW is the table's Index, the same key DumpAchievements uses, and not a
                    // position in the list. Without a match `ok` stays false, so an unknown row
                    // looks the same as a refused claim.
                    if (data->refAchievement->Index == row) {
                        ok = AchievementMgr::Instance().Complete(*data);
                    }
                }
                out["ok"] = ok;
                out["achievements"] = DumpAchievements();
                return std::string();
            },
            {}};
}

BoundCommand BindShop(const ScriptLine& line) {
    const std::optional<int> item = ReadCount(Arg(line, 0), kMaxPassengers);
    if (!item) return Fail("not a shop item: " + Arg(line, 0));
    return {[item = *item](ScriptSession&, Json& out) {
                ShopItemInfo* info = ShopMgr::Instance().GetItemInfo(item);
                // An unknown item stops the command here, before `info` is dereferenced; a
                // purchase the shop refuses goes on and answers "ok" false.
                if (info == nullptr) return "no shop item " + std::to_string(item);
                out["ok"] = ShopMgr::Instance().Buy(*info);
                out["cash"] = CurrencyMgr::Instance().Gold();
                out["diamonds"] = CurrencyMgr::Instance().Diamond();
                return std::string();
            },
            {}};
}

}  // namespace

// The two numbers are the fewest and the most words a command takes. The binders rely on the
// first: they read their required words without testing the count.
std::vector<CommandSpec> MetaCommands() {
    return {
        {"passengers", "passengers LINE N [PRODUCT]", 2, 3, false, BindPassengers},
        {"claim-mission", "claim-mission SLOT", 1, 1, false, BindClaimMission},
        {"claim-achievement", "claim-achievement ROW", 1, 1, false, BindClaimAchievement},
        {"shop", "shop ITEM", 1, 1, false, BindShop},
    };
}

}  // namespace catline::driver
