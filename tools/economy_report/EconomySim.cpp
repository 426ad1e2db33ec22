/*
 * Plays the game's economy on a simulated clock with an automatic player and records when
 * carriages, lines and rebuilds were reached. A run either steps the whole headless game or starts
 * just the tables and managers and credits the current line's nominal income itself. Both ways
 * share one loop that advances time, collects stashes, takes samples, lets the player choose a
 * purchase and carries it out once the balance covers it. The managers are singletons shared by
 * the whole process, so runs must follow one another, and the model run clears them before and
 * after itself.
 */
#include "EconomySim.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <memory>
#include <string>

#include "SimplePlayer.h"
#include "app/GameHost.h"
#include "engine/log/Log.h"
#include "engine/platform/DeviceClock.h"
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Assets.h"
#include "engine/time/Time.h"
#include "framework/bus/Send.h"
#include "framework/core/Singleton.h"
#include "framework/state/GameStateMgr.h"
#include "framework/table/BaseRefDataMgr.h"
#include "framework/table/RefAchievement.h"
#include "framework/table/RefBoost.h"
#include "framework/table/RefCEO.h"
#include "framework/table/RefCEOSkill.h"
#include "framework/table/RefDataMgr.h"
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
#include "framework/tools/TimeMgr.h"
#include "model/boost/BoostMgr.h"
#include "model/ceo/CEOMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/factory/FactoryMgr.h"
#include "model/offline/OfflineMgr.h"
#include "model/offline/ResetWorldMgr.h"
#include "model/upgrade/UpgradeMgr.h"

namespace catline::report {
namespace {

// 2024-03-10 12:00:00 UTC: any fixed start serves, permits count from it.
constexpr double kStartClock = 1710072000.0;
// This is both the time between samples and the divisor that turns a station sample's credited
// cash into cash per second, so the two always agree.
constexpr double kSampleEvery = 60.0;
constexpr double kDecideEvery = 1.0;
constexpr double kCreditEvery = 1.0;
// The player goes round the lines and empties their stashes this often.
constexpr double kCollectEvery = 60.0;
// As the price in view, infinity can never be reached, so Earn then credits by its timer alone.
constexpr double kNever = std::numeric_limits<double>::infinity();

// Fractions are cut off and hours are not wrapped into days: 3725.9 seconds gives 1:02:05, and 100
// hours gives 100:00:00.
std::string FormatClock(double seconds) {
    const auto s = static_cast<long long>(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
    return text;
}

int LoadTables() {
    // The capture has to exist before the first table is read, because the returned count covers
    // only errors logged during its lifetime.
    engine::LogCapture capture;
    using Loader = BaseRefDataMgr<RefDataMgr>;
    Loader::LoadGeneric(RefFloor::cacheMap);
    Loader::LoadGeneric(RefProduct::cacheMap);
    Loader::LoadGeneric(RefUnits::cacheMap);
    Loader::LoadGeneric(RefWorld::cacheMap);
    Loader::LoadGeneric(RefMap::cacheMap);
    Loader::LoadGeneric(RefCEO::cacheMap);
    Loader::LoadGeneric(RefCEOSkill::cacheMap);
    Loader::LoadGeneric(RefBoost::cacheMap);
    Loader::LoadGeneric(RefShop::cacheMap);
    Loader::LoadGeneric(RefMission::cacheMap);
    Loader::LoadGeneric(RefSpin::cacheMap);
    Loader::LoadGeneric(RefUpgrade::cacheMap);
    Loader::LoadGeneric(RefAchievement::cacheMap);
    Loader::LoadGeneric(RefTipGift::cacheMap);
    Loader::LoadGeneric(RefTipGuide::cacheMap);
    Loader::LoadGeneric(RefLanguage::cacheMap);
    return capture.Count(engine::LogLevel::Error);
}

// The managers the economy needs, in start-up order.
void BootModel() {
    TimeMgr::Instance().Init();
    ResetWorldMgr::Instance().Init();
    CurrencyMgr::Instance().Init();
    CEOMgr::Instance().Init();
    UpgradeMgr::Instance().Init();
    BoostMgr::Instance().Init();
    OfflineMgr::Instance().Init();
    FactoryMgr::Instance().Init();
}

// Holds the state of a single run. The totals are never reset, so Run is good for one call per
// object, and the object must stay where it is while its message handlers are registered.
class Session {
public:
    explicit Session(const SimOptions& options) : options_(options) {}

    SimResult Run() {
        if (options_.station) {
            // The whole game headless: its station scene and passengers earn the current line's
            // cash, the world manager fills the other lines' stashes.
            engine::LogCapture capture;
            GameConfig config;
            config.assetsDir = options_.assets;
            // A fixed seed and start time let repeated runs begin from the same conditions.
            config.seed = 1;
            config.clock = kStartClock;
            host_ = std::make_unique<GameHost>(config);
            host_->Boot();
            // Steps the game through loading until it reaches its main state, so that the lines
            // exist before they are counted below.
            host_->UpdateUntil(1200,
                               [] { return GameStateMgr::Instance().curState == GameState::Main; });
            // Every error logged during the boot counts here, whether or not a table caused it.
            result_.tableErrors = capture.Count(engine::LogLevel::Error);
            // The tutorial's first check is the player's taps; the run starts after it.
            FactoryMgr::Instance().SetGuideLineClick(true);
            // Registered after the boot, so balance changes made while the game was starting are
            // left out of the samples.
            Send::RegisterMsg(SendType::GoldChange,
                              BroadcastCallBack::Of<&Session::OnGoldChange>(this));
        } else {
            result_.tableErrors = LoadTables();
            BootModel();
        }
        // The run ends where the world reset would wipe the cycle: the sim takes the message
        // in place of the reset manager.
        ResetWorldMgr::Instance().ClearMsg();
        Send::RegisterMsg(SendType::TryResetWorld,
                          BroadcastCallBack::Of<&Session::OnTryResetWorld>(this));
        FactoryMgr& factories = FactoryMgr::Instance();
        result_.lineCount = static_cast<int>(factories.FactoryDic().size());
        for (const auto& line : factories.FactoryDic()) {
            result_.carriageCount += static_cast<int>(line->FloorDic().size());
        }
        const double horizon = options_.hours * 3600.0;
        // The step option applies to the station only; the model alone runs on the engine's fixed
        // step.
        const double dt = options_.station ? options_.step : engine::Time::kFixedStep;
        // Progress, decisions and samples are due from the start and so happen on the first pass,
        // while collecting waits for its first full interval.
        double nextProgress = 0.0;
        double nextDecide = 0.0;
        double nextSample = 0.0;
        double nextCollect = kCollectEvery;
        // The choice is kept between frames: it is renewed about once a second, but its price is
        // compared with the balance on every frame.
        Purchase target;
        while (now_ < horizon) {
            if (host_) {
                host_->Step(static_cast<float>(dt));
                // The device clock was set to a fixed time, so it is moved by the same step as the
                // run's own time to keep permits in pace with it.
                engine::DeviceClock::Advance(dt);
                now_ += dt;
                Track(factories.FactorysPerSecondIncome);
            } else {
                Earn(dt, target.kind == Purchase::Kind::None ? kNever : target.cost);
                engine::DeviceClock::Advance(dt);
                now_ += dt;
                // The world manager's frame: running permits, and the other lines filling
                // their stashes (no boost or timer runs).
                factories.Update(static_cast<float>(dt));
            }
            if (options_.progress && now_ >= nextProgress) {
                nextProgress += 3600.0;
                std::fprintf(stderr, "%s %s: %zu carriages, %zu lines complete\n",
                             options_.station ? "station" : "model", FormatClock(now_).c_str(),
                             unlocked_.size(), completed_.size());
            }
            // Collecting comes before sampling. When both fall due at 60 seconds, the stashes just
            // collected still belong to that minute's figure.
            if (now_ >= nextCollect) {
                factories.TotalCollect();
                nextCollect += kCollectEvery;
            }
            if (now_ >= nextSample) {
                // On the station: what was credited over the last minute (fares and the
                // stashes collected), which is what the player gets.
                const double figure = host_ && now_ > 0.0 ? credited_ / kSampleEvery
                                                          : factories.FactorysPerSecondIncome;
                // On the station, 6000 credited in a minute is recorded as 100 per second. The
                // model records the nominal income instead.
                result_.samples.push_back({now_, figure});
                credited_ = 0.0;
                nextSample += kSampleEvery;
            }
            if (now_ >= nextDecide) {
                // Observe goes first so that the player chooses with new unlocks, the current line
                // and rebuilds already brought up to date.
                Observe();
                target = player_.Choose();
                nextDecide = now_ + kDecideEvery;
                // With nothing to buy and no permit running, nothing more can open, so the run
                // ends early. While a permit runs, having no target only means waiting.
                if (target.kind == Purchase::Kind::None && permits_.empty()) break;
                if (options_.stopWhenDone && (Done() || result_.worldReset >= 0.0)) break;
            }
            // One frame may pay for several purchases. The target is chosen anew after each one,
            // and buying stops for good once the world reset has been asked for.
            while (target.kind != Purchase::Kind::None &&
                   CurrencyMgr::Instance().Gold() >= target.cost && result_.worldReset < 0.0) {
                // A refused purchase leaves the loop instead of being tried again at once, which
                // would never end; the next decision looks again.
                if (!Carry(target)) break;
                Observe();
                target = player_.Choose();
            }
            // Without stopWhenDone the run goes on to its horizon after a reset, only without
            // further purchases.
            if (options_.stopWhenDone && result_.worldReset >= 0.0) break;
        }
        // The handler points at this object, so it has to be removed before the session is
        // destroyed.
        Send::UnregisterMsg(SendType::TryResetWorld,
                            BroadcastCallBack::Of<&Session::OnTryResetWorld>(this));
        // This is the time actually played, which is shorter than the hours asked for when the
        // loop ended early.
        result_.horizon = now_;
        result_.samples.push_back({now_, factories.FactorysPerSecondIncome});
        if (host_) {
            Send::UnregisterMsg(SendType::GoldChange,
                                BroadcastCallBack::Of<&Session::OnGoldChange>(this));
        }
        // The host goes last, after the final income was read and the handlers were removed,
        // because the managers used above belong to the running game.
        host_.reset();
        return result_;
    }

private:
    // The current line earns at its nominal income per second on every step, in place of its
    // passengers (the other lines fill their stashes in the world manager's frame). The
    // balance holds whole numbers and each write stores it, so the earnings are held back and
    // credited once a second, or as soon as they pay for the purchase in view.
    void Earn(double dt, double due) {
        // Without a current line the income is zero, and only what is already held back can still
        // be credited.
        const FactoryInfo* current = FactoryMgr::Instance().GetCurrentFactory();
        const double income =
            current != nullptr ? current->FloorsPerSecondIncome * BoostMgr::Instance().GetTotalMul()
                               : 0.0;
        Track(income);
        pending_ += income * dt;
        CurrencyMgr& currency = CurrencyMgr::Instance();
        // Earnings wait only while the second is not over and the price is out of reach. With a
        // balance of 90, 12 held back and a price of 100, the sum is 102 and is credited at once.
        if (now_ < nextCredit_ && currency.Gold() + pending_ < due) return;
        nextCredit_ = now_ + kCreditEvery;
        // Only whole units are paid out: of 12.7 held back, 12 are credited and 0.7 stays for
        // later, so slow income is not lost to rounding.
        const double whole = std::floor(pending_);
        if (whole < 1.0) return;
        pending_ -= whole;
        currency.SetGold(currency.Gold() + whole);
    }

    // Takes incomes as well as prices, so the largest figure may be either. A NaN clears the
    // finite flag but fails the comparison, so it never becomes the largest.
    void Track(double figure) {
        if (!std::isfinite(figure)) result_.allFinite = false;
        if (figure > result_.largestCost) result_.largestCost = figure;
    }

    bool Carry(const Purchase& purchase) {
        Track(purchase.cost);
        FactoryMgr& factories = FactoryMgr::Instance();
        // A paid carriage on another line makes that line current before the purchase. A free one
        // is taken without switching.
        if (purchase.line != factories.CurFactoryID() && purchase.floor != nullptr &&
            !purchase.floor->IsFreeFloor()) {
            factories.SetCurFactoryID(purchase.line);
        }
        // Purchases that are not tied to a carriage have no floor and get 0 here; only the unlock
        // case uses the number.
        const int floorID = purchase.floor ? purchase.floor->GetRefFloor()->FloorID : 0;
        if (!player_.Buy(purchase)) return false;
        switch (purchase.kind) {
            case Purchase::Kind::Unlock:
                // The unlock may have started a waiting time instead of opening the carriage. The
                // start is noted so that Observe can pair it with the opening later.
                if (purchase.floor->State == FloorState::WaitCutDown) {
                    permits_[floorID] = now_;
                }
                break;
            case Purchase::Kind::Upgrade:
                ++result_.upgrades;
                // A negative time means that no upgrade has happened yet, so only the first one is
                // recorded.
                if (result_.firstUpgrade < 0.0) result_.firstUpgrade = now_;
                break;
            case Purchase::Kind::Seat:
                ++result_.seats;
                break;
            case Purchase::Kind::Research:
                ++result_.researches;
                // Research does not recompute the lines' income by itself.
                for (const auto& line : factories.FactoryDic()) line->RefreshSecondIncome();
                factories.RefreshTotalPerSecondIncome();
                break;
            case Purchase::Kind::None:
                break;
        }
        return true;
    }

    // Records unlocks and finished lines, moves on to a line whose first carriage runs, and
    // rebuilds what can be rebuilt on the current line.
    void Observe() {
        FactoryMgr& factories = FactoryMgr::Instance();
        for (const auto& line : factories.FactoryDic()) {
            bool any = false;
            for (const auto& floor : line->FloorDic()) {
                const int id = floor->GetRefFloor()->FloorID;
                // Each carriage is recorded once, at the time it is first seen open. As this runs
                // at decisions and after purchases, that can be about a second after a permit ran
                // out.
                if (floor->IsUnlock() && !unlocked_.contains(id)) {
                    unlocked_[id] = now_;
                    const auto permit = permits_.find(id);
                    result_.unlocks.push_back(
                        {id, permit == permits_.end() ? -1.0 : permit->second, now_});
                    // A finished permit must leave the map, because the main loop takes an empty
                    // map to mean that nothing is pending.
                    if (permit != permits_.end()) permits_.erase(permit);
                }
                any = any || floor->IsUnlock();
            }
            if (!any) break;  // lines unlock in order
            if (line->IsCompleted() && !completed_.contains(line->FactoryID)) {
                completed_[line->FactoryID] = now_;
                result_.lines.push_back({line->FactoryID, now_});
            }
        }
        const int nextLine = factories.GetNextFactoryID(true);
        FactoryInfo* next = nextLine != 0 ? factories.GetFacotryInfoFromID(nextLine) : nullptr;
        // A next line of 0 means there is none. The switch waits until the next line is open, so
        // the current line keeps earning until then.
        if (next != nullptr && next->IsUnlock()) factories.SetCurFactoryID(nextLine);
        if (FactoryInfo* current = factories.GetCurrentFactory()) {
            for (const auto& floor : current->FloorDic()) {
                const int id = floor->GetRefFloor()->FloorID;
                if (host_) {
                    // On the station the carriage finishes its rebuild at the next stop.
                    if (floor->CanReset() && !floor->Building()) floor->Build();
                    // The map holds the levels already reported and starts at 0. If it holds 1 and
                    // the carriage is at 3, rebuilds 2 and 3 are both added with the present time.
                    while (prestige_[id] < floor->PrestigeLv()) {
                        result_.rebuilds.push_back({id, ++prestige_[id], now_});
                    }
                    continue;
                }
                // The model has no station stop to wait for, so the rebuild is finished in the
                // same step, and repeated for as long as another is possible.
                while (floor->CanReset()) {
                    floor->Build();
                    floor->BuildFinish();
                    result_.rebuilds.push_back({id, floor->PrestigeLv(), now_});
                }
            }
        }
    }

    // Only a positive number in the first argument counts as income, so spending does not lower
    // the minute's figure.
    void OnGoldChange(MsgArgs args) {
        if (!args.empty() && args[0].kind() == MsgKind::Double && args[0].AsDouble() > 0.0) {
            credited_ += args[0].AsDouble();
        }
    }

    void OnTryResetWorld(MsgArgs) {
        // Only the first request is recorded. The loop reads this time to stop buying and, if
        // asked, to end the run.
        if (result_.worldReset < 0.0) result_.worldReset = now_;
    }

    // True only when every carriage of every line has both its highest prestige and its highest
    // level; the first one that falls short settles it.
    bool Done() const {
        for (const auto& line : FactoryMgr::Instance().FactoryDic()) {
            for (const auto& floor : line->FloorDic()) {
                if (!floor->IsPrestigeMax() || !floor->IsMax()) return false;
            }
        }
        return true;
    }

    SimOptions options_;
    SimResult result_;
    SimplePlayer player_;
    // Seconds played since the run began, not the time of day; the recorded times are on this
    // scale.
    double now_ = 0.0;
    double pending_ = 0.0;
    double nextCredit_ = 0.0;
    // Maps a carriage to the time its permit started, and holds only permits that are still
    // running.
    std::map<int, double> permits_;
    std::map<int, double> unlocked_;
    std::map<int, double> completed_;
    std::map<int, int> prestige_;
    // Cash received since the last station sample, set back to zero when a sample is taken.
    double credited_ = 0.0;
    // Set on the station run only, so testing it also tells the two ways of playing apart.
    std::unique_ptr<GameHost> host_;
};

}  // namespace

SimResult RunEconomy(const SimOptions& options) {
    if (options.station) {
        // The game host owns the engine's state and tears it down itself.
        engine::DeviceClock::SetFixed(kStartClock);
        return Session(options).Run();
    }
    // Managers and tables left from an earlier run are dropped first. The preferences in memory
    // are installed before any manager starts, so the run neither reads nor changes a stored save.
    SingletonRegistry::DestroyAll();
    RefDataMgr::ClearAll();
    engine::Prefs::Install(engine::PrefStore::InMemory());
    engine::Assets::SetRoot(options.assets);
    engine::DeviceClock::SetFixed(kStartClock);
    SimResult result = Session(options).Run();
    // The session has ended by now, so nothing still uses the managers, and the next run starts
    // without this one's balances.
    SingletonRegistry::DestroyAll();
    return result;
}

}  // namespace catline::report
