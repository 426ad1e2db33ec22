/*
 * Boots headless games from a private copy of the assets and checks the way from Loading to Main,
 * focus and quit handling, and what is on disk after a quit, a kill or a crash. The game is driven
 * through host, and results are read from the manager singletons, the broadcast messages, a
 * captured log or a reopened database. Tests that end the process badly fork first: the child
 * plays and dies by a signal, and the parent waits for it before opening the save folder they
 * share. Settings and message handlers that affect loading have to be in place before the boot.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "app/Launch.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/log/Log.h"
#include "engine/platform/DeviceClock.h"
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/TemplateLoader.h"
#include "framework/bus/Send.h"
#include "framework/core/GradeMgr.h"
#include "framework/save/LocalSave.h"
#include "framework/table/RefDataMgr.h"
#include "framework/tips/SaveWarning.h"
#include "framework/window/BaseWindowWrapper.h"
#include "framework/window/WindowMgr.h"
#include "model/battle/BattleMgr.h"
#include "model/boost/BoostMgr.h"
#include "model/factory/FactoryMgr.h"
#include "model/offline/OfflineMgr.h"
#include "support/BuildPaths.h"
#include "support/TempDir.h"

namespace catline::test {
namespace {

// Records the names of two broadcasts in arrival order, so a test can check both what was sent and
// how often.
struct MessageLog {
    std::vector<std::string> seen;
    void OnSave(MsgArgs) { seen.push_back("SaveGame"); }
    void OnFocus(MsgArgs) { seen.push_back("FocusOn"); }
    // The callbacks are bound to this object's address, so it must not be moved or destroyed while
    // these messages can still be sent.
    void Listen() {
        Send::RegisterMsg(SendType::SaveGame, BroadcastCallBack::Of<&MessageLog::OnSave>(this));
        Send::RegisterMsg(SendType::FocusOn, BroadcastCallBack::Of<&MessageLog::OnFocus>(this));
    }
};

// Stand-in for the currency bar, whose real layout comes with the first interface windows.
class TopDataWindow : public BaseWindowWrapper<TopDataWindow> {
    ENGINE_COMPONENT(TopDataWindow)
};

// Boots from a copy of the shipped assets with the currency bar's layout added.
class LaunchTest : public GameFixture {
protected:
    // The component is registered before any boot, so the type name in the layout can be resolved.
    // The template cache is cleared last, so that a template cached by an earlier test does not
    // stand in for one from this copy.
    void SetUp() override {
        engine::ComponentRegistry::Register<TopDataWindow>();
        std::filesystem::copy(CATLINE_ASSETS, assets.path(),
                              std::filesystem::copy_options::recursive);
        // The pieces join into ui/Win_TopDataWindow.json, whose components are a stretched
        // RectTransform, a WindowInfo and the window's own class. The name serves as file name,
        // object name and component type, so the three cannot drift apart. The temporary stream
        // closes the file at the end of the statement.
        for (const char* name : {"TopDataWindow"}) {
            std::ofstream(assets.path() / "ui" / (std::string("Win_") + name + ".json"))
                << R"({"name": ")" << name << R"(", "components": [{"type": "RectTransform",)"
                << R"( "stretch": true}, {"type": "WindowInfo"}, {"type": ")" << name << R"("}]})";
        }
        engine::TemplateLoader::ClearCache();
    }
    // With no saveDir the game keeps its preferences in memory. Tests that look at files or start
    // a second game pass a folder.
    GameConfig Config(std::string saveDir = {}) const {
        GameConfig config;
        config.assetsDir = assets.str();
        config.saveDir = std::move(saveDir);
        return config;
    }
    // TearDown resets host before the fixture's members are destroyed, so the game is gone before
    // its assets folder object is.
    TempDir assets;
};

TEST_F(LaunchTest, AFreshStartGoesThroughLoadingToMainAndOpensTheEconomyLast) {
    // Capturing starts before the boot, so the version line is caught and the zero error count
    // covers the whole start.
    engine::LogCapture log;
    Boot(Config());
    EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Loading);
    EXPECT_EQ(WindowMgr::Instance().OpenWindowNames(), (std::vector<std::string>{"LoadingWindow"}));
    EXPECT_EQ(BattleMgr::Instance().state, BattleState::Wait);

    // The economy gate opens only once both main windows are open.
    std::vector<std::string> openAtStart;
    // This handler takes the place of the one set at boot, so it has to call StartBattle itself
    // for the battle to reach Game. The window list is copied first, which shows what was open at
    // the moment the economy started.
    GameStateMgr::Instance().onMainEntered = [&] {
        openAtStart = WindowMgr::Instance().OpenWindowNames();
        BattleMgr::Instance().StartBattle();
    };
    ASSERT_TRUE(host->UpdateUntil(
        600, [] { return GameStateMgr::Instance().curState == GameState::Main; }));
    EXPECT_EQ(openAtStart, (std::vector<std::string>{"MainWindow", "TopDataWindow"}));
    EXPECT_EQ(GameStateMgr::Instance().PreState(), GameState::Loading);
    EXPECT_EQ(WindowMgr::Instance().OpenWindowNames(),
              (std::vector<std::string>{"MainWindow", "TopDataWindow"}));
    EXPECT_EQ(BattleMgr::Instance().state, BattleState::Game);
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Info, Launch::kVersionLine));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(LaunchTest, TheLoadingBarHearsTheProgressOfEveryTable) {
    struct Progress {
        std::vector<float> seen;
        void On(MsgArgs args) { seen.push_back(args[0].AsFloat()); }
    } progress;
    // Registered before the boot, because the messages are sent during loading.
    Send::RegisterMsg(SendType::LoadingProgress, BroadcastCallBack::Of<&Progress::On>(&progress));
    BootToMain(Config());
    // Sixteen messages mean steps of one sixteenth: the first carries 0.0625 and the last exactly
    // 1.
    ASSERT_EQ(progress.seen.size(), 16u);
    EXPECT_FLOAT_EQ(progress.seen.front(), 1.0f / 16.0f);
    EXPECT_FLOAT_EQ(progress.seen.back(), 1.0f);
}

TEST_F(LaunchTest, BeforeMainAFrameTicksOnlyTheClockManagers) {
    // No loading time to spend: the tables take a frame each, so loading frames are seen.
    const double budget = RefDataMgr::frameBudgetSeconds;
    RefDataMgr::frameBudgetSeconds = 0.0;
    Boot(Config());
    host->Step();
    host->Step();
    // The budget is static and would carry over into later tests. It is put back before the first
    // ASSERT, since a failing ASSERT leaves the test at once.
    RefDataMgr::frameBudgetSeconds = budget;
    ASSERT_EQ(GameStateMgr::Instance().curState, GameState::Loading);
    EXPECT_EQ(BattleMgr::Instance().state, BattleState::Wait);
    EXPECT_FALSE(FactoryMgr::HasInstance());
    EXPECT_FALSE(BoostMgr::HasInstance());
}

// Compares the whole list, so adding, removing or moving a step means changing it here too. The
// switch to Main comes last, after the managers and the view are set up. No game is booted: the
// steps' names are enough.
TEST_F(LaunchTest, InitLogicRunsTheManagersInTheirFixedOrder) {
    std::vector<std::string> names;
    for (const auto& step : Launch::InitSteps()) names.push_back(step.name);
    // Managers join this list at their step as they are built.
    const std::vector<std::string> order{
        "LanguageMgr",   "SettingsMgr", "ObjectPool",    "TimeMgr",          "MyAdManager",
        "ResetWorldMgr", "BattleMgr",   "GradeMgr",      "CurrencyMgr",      "MissionMgr",
        "RateMgr",       "CEOMgr",      "UpgradeMgr",    "AchievementMgr",   "BoostMgr",
        "SpinMgr",       "FxMgr",       "OfflineMgr",    "FactoryMgr",       "TipMgr",
        "ShopMgr",       "InitView",    "CameraViewMgr", "SwitchState(Main)"};
    EXPECT_EQ(names, order);
}

TEST_F(LaunchTest, FocusLossSavesFocusReturnAnnouncesAndQuitSavesOnce) {
    BootToMain(Config());
    MessageLog messages;
    // Listening starts once Main is reached, so nothing sent during start-up is in the list.
    messages.Listen();
    host->LoseFocus();
    EXPECT_EQ(messages.seen, (std::vector<std::string>{"SaveGame"}));
    messages.seen.clear();
    host->RegainFocus();
    EXPECT_EQ(messages.seen, (std::vector<std::string>{"FocusOn"}));
    messages.seen.clear();
    host->Quit();
    // The second Quit must send nothing: one SaveGame is expected for the two calls.
    host->Quit();
    EXPECT_EQ(messages.seen, (std::vector<std::string>{"SaveGame"}));
}

TEST_F(LaunchTest, SwitchingToTheCurrentStateLogsAndReopensItsWindows) {
    BootToMain(Config());
    engine::LogCapture log;
    // Set back to Wait by hand, so that finding Game below proves the repeated switch ran the
    // entry into Main again and not just the log line.
    BattleMgr::Instance().state = BattleState::Wait;
    GameStateMgr::Instance().SwitchState(GameState::Main);
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Error, "The Same State, Please Check Code"));
    EXPECT_EQ(WindowMgr::Instance().OpenWindowNames(),
              (std::vector<std::string>{"MainWindow", "TopDataWindow"}));
    EXPECT_EQ(BattleMgr::Instance().state, BattleState::Game);

    // A value with no state behind it is logged with its number, and the windows of the state
    // being left are closed all the same.
    GameStateMgr::Instance().SwitchState(static_cast<GameState>(9));
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Error, "Undefined:9"));
    EXPECT_TRUE(WindowMgr::Instance().OpenWindowNames().empty());
}

TEST_F(LaunchTest, GradeIsReadOnceAtStartUp) {
    TempDir dir;
    {
        // The inner scope lets go of this store before the game opens the same database file.
        auto store = engine::PrefStore::OpenSqlite(dir.path() / GameHost::kDatabaseName);
        store->SetInt("Grade", 3);
        ASSERT_TRUE(store->Save());
    }
    BootToMain(Config(dir.str()));
    EXPECT_EQ(GradeMgr::Instance().m_curGrade, 3);
    EXPECT_EQ(GradeMgr::Instance().m_maxExp, 400);
    EXPECT_EQ(GradeMgr::Instance().m_curExp, 0);
}

TEST_F(LaunchTest, PlayIsFlushedEveryFewSecondsSoAKilledProcessKeepsIt) {
    TempDir dir;
    // The child dies by SIGKILL, which cannot be caught: no destructor, exit handler or final save
    // runs. So the values found afterwards can have come only from the periodic flush, and the
    // child's copy of dir does not clean up the folder the parent still reads.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        GameConfig config;
        config.saveDir = dir.str();
        GameHost game(config);
        game.Boot();
        game.RunSeconds(0.5);
        LocalSave::SetString("Gold", "12345");
        LocalSave::SetInt("CurLanguage", 7);
        // Running half a second longer than the interval makes sure a flush falls after the two
        // writes above, wherever the timer stood.
        game.RunSeconds(Launch::kAutosaveSeconds + 0.5);
        LocalSave::SetInt("AfterFlush", 1);  // never flushed
        raise(SIGKILL);
        // Not reached when the signal does its work. It keeps a surviving child from returning
        // into the test runner as a second copy.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    auto store = engine::PrefStore::OpenSqlite(dir.path() / GameHost::kDatabaseName);
    EXPECT_EQ(store->GetString("Gold"), "12345");
    EXPECT_EQ(store->GetInt("CurLanguage"), 7);
    EXPECT_FALSE(store->HasKey("AfterFlush"));
}

TEST_F(LaunchTest, ACrashFlushesTheStoredPreferencesBeforeTheProcessEnds) {
    TempDir dir;
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        engine::Log::SetStderrEnabled(false);
        GameHost game(Config(dir.str()));
        game.Boot();
        game.Step();
        LocalSave::SetString("Gold", "777");  // not flushed by anything but the crash
        // Goes through the terminate handler, where flushing is still possible, unlike the fatal
        // signal tested further down.
        std::terminate();
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    auto store = engine::PrefStore::OpenSqlite(dir.path() / GameHost::kDatabaseName);
    EXPECT_EQ(store->GetString("Gold"), "777");
    std::ifstream logFile(dir.path() / GameHost::kLogName);
    // The extra parentheses round the first iterator keep this from being parsed as a function
    // declaration.
    std::string log((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("【CrashCallBack :InitCarshCallBack"), std::string::npos);
    EXPECT_NE(log.find("【CrashCallBack :CarshCallBack"), std::string::npos);
}

TEST_F(LaunchTest, TheAutosaveStampsTheDepartureWhileTheGameSteps) {
    TempDir dir;
    GameConfig config = Config(dir.str());
    config.clock = 1767225600.0;
    BootToMain(config);
    const auto stored = [] { return LocalSave::GetLong(OfflineMgr::OFFLINE_DATE_KEY); };
    // Moves the device clock by hand while the frames go on at their own pace. The next autosave
    // must therefore stamp 1767226600, the fixed time, and not the start plus the few seconds
    // played.
    engine::DeviceClock::SetFixed(1767225600.0 + 1000);
    host->RunSeconds(Launch::kAutosaveSeconds + 0.1);
    // A kill now counts only the time since this autosave as time away.
    EXPECT_EQ(stored(), 1767225600 + 1000);

    host->LoseFocus();
    EXPECT_EQ(stored(), 1767225600 + 1000);
    engine::DeviceClock::SetFixed(1767225600.0 + 2000);
    host->RunSeconds(Launch::kAutosaveSeconds + 0.1);
    // A game running unfocused earns live: it is not away, and a kill now counts from here.
    EXPECT_EQ(stored(), 1767225600 + 2000);
}

TEST_F(LaunchTest, TheAutosaveStoresTheStashesTheOtherLinesFill) {
    BootToMain(Config());
    FactoryInfo* other = FactoryMgr::Instance().GetFacotryInfoFromID(2);
    ASSERT_NE(other, nullptr);
    // Nothing here asks for a save, so the stored text can only come from the autosave. The line's
    // id, 2, ends the key, and 1234.0 is written without a fraction.
    other->FillStash(1234.0);
    host->RunSeconds(Launch::kAutosaveSeconds + 0.1);
    EXPECT_EQ(LocalSave::GetString("Factory_FACTORY_COIN_KEY2"), "1234");
}

TEST_F(LaunchTest, AFatalSignalLeavesOnlyAMarkerAndTheNextStartSaysSo) {
    TempDir dir;
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        engine::Log::SetStderrEnabled(false);
        GameHost game(Config(dir.str()));
        game.Boot();
        // Lets one autosave pass first, so the parent finds a complete save that lacks the later
        // Gold value.
        game.RunSeconds(Launch::kAutosaveSeconds + 0.5);
        LocalSave::SetString("Gold", "999");  // not autosaved yet
        raise(SIGSEGV);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGSEGV);
    const std::filesystem::path marker = dir.path() / GameHost::kCrashMarkerName;
    std::ifstream markerFile(marker);
    std::string text((std::istreambuf_iterator<char>(markerFile)),
                     std::istreambuf_iterator<char>());
    // The status above shows the process still died of SIGSEGV, so the handler wrote this line and
    // then let the signal take its course.
    EXPECT_EQ(text, "catline crashed with signal " + std::to_string(SIGSEGV) + "\n");
    {
        // Nothing ran SQLite in the signal handler: the save is the last autosave.
        auto store = engine::PrefStore::OpenSqlite(dir.path() / GameHost::kDatabaseName);
        EXPECT_NE(store->GetString("Gold"), "999");
        EXPECT_EQ(store->OpenReport().state, engine::PrefOpenReport::State::Ok);
    }
    engine::LogCapture log;
    // The same folder again: this start reads the marker, warns and deletes it, so one crash is
    // reported once.
    Boot(Config(dir.str()));
    EXPECT_TRUE(
        log.Has(engine::LogLevel::Warning, "The last run ended in a crash (catline crashed"));
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST_F(LaunchTest, ASaveThatCannotBeWrittenIsToldToThePlayer) {
    TempDir dir;
    // A plain file in the path makes creating the folder below it fail whatever the user's rights,
    // which removing write permission would not do for root.
    std::ofstream(dir.path() / "blocker") << "a file where the save folder should be";
    engine::LogCapture log;
    BootToMain(Config((dir.path() / "blocker" / "save").string()));
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Save: The game cannot save right now"));
    // The line stays while saving fails, long after the tip has closed...
    host->RunSeconds(12.0);
    EXPECT_TRUE(SaveWarning::Shown());
    // ...and goes with the first save that reaches the disk.
    std::filesystem::remove(dir.path() / "blocker");
    // With a real folder in place the running game recovers at its next autosave, without a
    // restart.
    std::filesystem::create_directories(dir.path() / "blocker" / "save");
    host->RunSeconds(Launch::kAutosaveSeconds + 1.0);
    EXPECT_FALSE(SaveWarning::Shown());
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "Saving works again"));
    host->Quit();
    EXPECT_TRUE(engine::Prefs::Store().LastSaveOk());
}

TEST_F(LaunchTest, ARestartAfterAQuitKeepsEveryValue) {
    TempDir dir;
    GameConfig config = Config(dir.str());
    BootToMain(config);
    LocalSave::SetDouble("Diamond", 250);
    LocalSave::SetBool("OpenMusic", false);
    host->Quit();
    // Destroying the host tears the managers down, so the second boot has to read its values from
    // disk.
    host.reset();

    BootToMain(config);
    EXPECT_EQ(LocalSave::GetDouble("Diamond"), 250);
    // The default is true, so false can only be the stored value and not a missing key.
    EXPECT_FALSE(LocalSave::GetBool("OpenMusic", true));
}

}  // namespace
}  // namespace catline::test
