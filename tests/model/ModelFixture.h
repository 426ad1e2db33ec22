// A test base for the economy model: a fresh game with the model fixture tables, recording
// fakes for the interstitial and analytics seams, and a journal of bus messages and events in
// the order they happened.
#pragma once

#include "support/BuildPaths.h"
#include "support/ModelBoot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/bus/Send.h"
#include "framework/services/GameServices.h"
#include "framework/table/BaseRefDataMgr.h"
#include "framework/table/RefBoost.h"
#include "framework/table/RefCEO.h"
#include "framework/table/RefCEOSkill.h"
#include "framework/table/RefDataMgr.h"
#include "framework/table/RefFloor.h"
#include "framework/table/RefMap.h"
#include "framework/table/RefProduct.h"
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
#include "support/FreshGame.h"

namespace catline::testing {

// One entry of the journal: a bus message or a recorded service call, with its values.
struct JournalEntry {
    std::string
        name;  // "msg:FloorUpgrade", "event:FloorUnlock", "level_Total_Count", "interstitial"
    std::vector<MsgValue> values;
};

// Records the interstitial requests and analytics events into the journal.
class RecordingServices final : public IAdRequests, public IAnalytics {
public:
    explicit RecordingServices(std::vector<JournalEntry>& journal) : journal_(journal) {}
    void ShowInterstitialAD(std::function<void()> doneCallBack) override {
        journal_.push_back({"interstitial", {}});
        if (doneCallBack) doneCallBack();
    }
    void TrackCustomEvent(std::string_view eventName,
                          const std::vector<MsgValue>& values) override {
        journal_.push_back({"event:" + std::string(eventName), values});
    }
    void TrackLevelTotalCount() override { journal_.push_back({"level_Total_Count", {}}); }

private:
    std::vector<JournalEntry>& journal_;
};

// Appends every send of one identifier to the journal while it lives.
class JournalListener {
public:
    JournalListener(SendType type, std::vector<JournalEntry>& journal)
        : type_(type), journal_(journal) {
        Send::RegisterMsg(type_, BroadcastCallBack::Of<&JournalListener::On>(this));
    }
    ~JournalListener() {
        Send::UnregisterMsg(type_, BroadcastCallBack::Of<&JournalListener::On>(this));
    }
    JournalListener(const JournalListener&) = delete;
    JournalListener& operator=(const JournalListener&) = delete;

private:
    void On(MsgArgs args) {
        JournalEntry entry{"msg:" + std::string(SendTypeName(type_)), {}};
        for (size_t i = 0; i < args.size(); ++i) entry.values.push_back(args[i]);
        journal_.push_back(std::move(entry));
    }
    SendType type_;
    std::vector<JournalEntry>& journal_;
};

class ModelFixture : public FreshGame {
protected:
    ModelFixture() {
        engine::Assets::SetRoot(std::string(CATLINE_FIXTURES) + "/model");
        GameServices::InstallAds(&services_);
        GameServices::InstallAnalytics(&services_);
    }
    ~ModelFixture() override {
        listeners_.clear();
        GameServices::InstallAds(nullptr);
        GameServices::InstallAnalytics(nullptr);
    }

    // Loads the model tables from tests/fixtures/model/refdata, synchronously.
    static void LoadModelTables() { catline::LoadModelTables(); }

    // Initialises the economy managers in start-up order, up to the world manager.
    static void BootModel() { BootModelManagers(); }

    // Moves the device clock `seconds` past the fixture's noon.
    static void ClockAt(double seconds) { engine::DeviceClock::SetFixed(kNoon + seconds); }
    static int64_t NoonStamp() { return static_cast<int64_t>(kNoon); }

    // Starts journalling every send of `type`.
    void Journal(SendType type) {
        listeners_.push_back(std::make_unique<JournalListener>(type, journal));
    }
    // Names of the journal entries, in order.
    std::vector<std::string> JournalNames() const {
        std::vector<std::string> names;
        for (const JournalEntry& e : journal) names.push_back(e.name);
        return names;
    }

    std::vector<JournalEntry> journal;

private:
    RecordingServices services_{journal};
    std::vector<std::unique_ptr<JournalListener>> listeners_;
};

}  // namespace catline::testing
