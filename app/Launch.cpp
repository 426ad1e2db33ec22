#include "app/Launch.h"

#include <clocale>
#include <cmath>
#include <locale>

#include "app/SaveNotice.h"
#include "engine/log/Log.h"
#include "engine/platform/Display.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "framework/bus/Send.h"
#include "framework/core/CoDelegator.h"
#include "framework/core/GradeMgr.h"
#include "framework/lang/LanguageMgr.h"
#include "framework/save/LocalSave.h"
#include "framework/save/SaveTransferMgr.h"
#include "framework/state/GameStateMgr.h"
#include "framework/table/RefDataMgr.h"
#include "framework/tips/MsgTipWindow.h"
#include "framework/tips/SaveWarning.h"
#include "framework/tools/TimeMgr.h"
#include "framework/window/ObjectPool.h"
#include "framework/window/SoundMgr.h"
#include "framework/window/UIRootTwoD.h"
#include "model/achievement/AchievementMgr.h"
#include "model/battle/BattleMgr.h"
#include "model/boost/BoostMgr.h"
#include "model/ceo/CEOMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/factory/FactoryMgr.h"
#include "model/mission/MissionMgr.h"
#include "model/offline/OfflineMgr.h"
#include "model/offline/ResetWorldMgr.h"
#include "model/rate/RateMgr.h"
#include "model/settings/SettingsMgr.h"
#include "model/shop/ShopMgr.h"
#include "model/spin/SpinMgr.h"
#include "model/tip/TipMgr.h"
#include "model/upgrade/UpgradeMgr.h"
#include "scene/SceneTypes.h"
#include "scene/camera/CameraViewMgr.h"
#include "scene/factory/FactoryViewMgr.h"
#include "scene/fx/FxMgr.h"
#include "scene/light/LightProxy.h"
#include "services/ads/MyAdManager.h"
#include "services/publisher/VelmoRateMgr.h"
#include "ui/UiTypes.h"
#include "ui/main/HudKeepOut.h"

namespace catline {

// The order of the list is the start order, as InitLogic runs it from top to bottom; moving a line
// changes which managers are ready for the ones after it. The switch to Main stands last, so it
// happens once all the Init calls above have returned. Each call sits in a lambda, so building the
// list starts nothing by itself.
std::vector<Launch::InitStep> Launch::InitSteps() {
    return {
        {"LanguageMgr", [] { LanguageMgr::Instance().Init(); }},
        {"SettingsMgr", [] { SettingsMgr::Instance().Init(); }},
        {"ObjectPool", [] { ObjectPool::Instance().Init(); }},
        {"TimeMgr", [] { TimeMgr::Instance().Init(); }},
        {"MyAdManager", [] { MyAdManager::Instance().Init(); }},
        {"ResetWorldMgr", [] { ResetWorldMgr::Instance().Init(); }},
        {"BattleMgr", [] { BattleMgr::Instance().Init(); }},
        {"GradeMgr", [] { GradeMgr::Instance().Init(); }},
        {"CurrencyMgr", [] { CurrencyMgr::Instance().Init(); }},
        {"MissionMgr", [] { MissionMgr::Instance().Init(); }},
        {"RateMgr", [] { RateMgr::Instance().Init(); }},
        {"CEOMgr", [] { CEOMgr::Instance().Init(); }},
        {"UpgradeMgr", [] { UpgradeMgr::Instance().Init(); }},
        {"AchievementMgr",
         [] {
             AchievementMgr::Instance().InitDic();
             AchievementMgr::Instance().InitMsg();
         }},
        {"BoostMgr", [] { BoostMgr::Instance().Init(); }},
        {"SpinMgr", [] { SpinMgr::Instance().Init(); }},
        {"FxMgr", [] { FxMgr::Instance().Init(); }},
        {"OfflineMgr", [] { OfflineMgr::Instance().Init(); }},
        {"FactoryMgr", [] { FactoryMgr::Instance().Init(); }},
        {"TipMgr", [] { TipMgr::Instance().Init(); }},
        {"ShopMgr", [] { ShopMgr::Instance().Init(); }},
        {"InitView", [] { InitView(); }},
        {"CameraViewMgr", [] { CameraViewMgr::Instance().Init(); }},
        {"SwitchState(Main)", [] { GameStateMgr::Instance().SwitchState(GameState::Main); }},
    };
}

void Launch::Awake() {
    engine::Log::Info("==================== Catline start ====================");
    engine::Log::Info(kVersionLine);
    // Numbers are written and parsed with "." everywhere, whatever the device's language.
    std::setlocale(LC_ALL, "C");
    std::locale::global(std::locale::classic());
    RegisterUiTypes();
    RegisterSceneTypes();
    if (!gameObject().GetComponent<CoDelegator>()) gameObject().AddComponent<CoDelegator>();
    if (!gameObject().GetComponent<SoundMgr>()) gameObject().AddComponent<SoundMgr>();
    engine::Button::onAnyClick = &SoundMgr::OnButtonClick;
    engine::Button::onRefusedClick = &SoundMgr::OnRefusedClick;
    // The settings take effect: sound and music on the sound player, the interface size on the
    // 2D root.
    SettingsMgr::SetOutputs({
        [](float vol, bool close) { SoundMgr::Instance().SetMusicVol(vol, close); },
        [](float vol, bool close) { SoundMgr::Instance().SetSoundVo(vol, close); },
        {},
        [](float scale) { UIRootTwoD::Instance().SetUiScale(scale); },
    });
    engine::Display::SetKeepAwake(true);
    engine::Display::SetVsync(true);
    // There is one scene for the whole run, so Launch's object survives by construction.
    GameStateMgr::Instance().onMainEntered = [] { BattleMgr::Instance().StartBattle(); };
    RateMgr::SetStoreRating([] { VelmoRateMgr::Instance().ShowRate(); });
}

void Launch::OnEnable() {
    // The object can be enabled more than once; the flag keeps a second InitClient from running
    // all the init steps again.
    if (started_) return;
    started_ = true;
    CoDelegator::Instance().StartRoutine(InitClient(), "InitClient");
}

engine::Routine Launch::InitClient() {
    GameStateMgr::Instance().SwitchState(GameState::Loading);
    co_await CoDelegator::Instance().StartRoutine(RefDataMgr::Instance().Init(), "RefDataMgr.Init");
    try {
        InitLogic();
    } catch (const std::exception& e) {
        startFailed_ = true;
        engine::Log::Error(std::string("Start-up failed: ") + e.what() +
                           "; the game cannot start and nothing is saved");
    }
}

void Launch::InitLogic() {
    for (const InitStep& step : InitSteps()) step.run();
    // A prize the wheel drew before the last run ended is paid now, at today's income.
    double owed = 0.0;
    if (const SpinInfo* prize = SpinMgr::Instance().PayPending(owed)) {
        engine::Log::Info("Spin prize " + std::to_string(prize->refSpin->Index) +
                          " paid after a restart: " + std::to_string(std::llround(owed)));
        MsgTipWindow::ShowTip("Your last spin's prize has been paid");
    }
    // What opening the save found (a restore, a fresh start, a file that cannot be written).
    const SaveNotice notice = OpenNotice(engine::Prefs::Store().OpenReport());
    // A restart after an import from the settings says that instead (the store is the same).
    if (const std::string imported = SaveTransferMgr::TakeNotice(); !imported.empty()) {
        MsgTipWindow::ShowTip(imported);
    } else if (!notice.tip.empty()) {
        ShowSaveNotice(notice);
    }
    saveOk_ = engine::Prefs::Store().OpenReport().state == engine::PrefOpenReport::State::Ok ||
              engine::Prefs::Store().OpenReport().state == engine::PrefOpenReport::State::Restored;
    // While the save cannot be written a small line says so; it goes with the first good save.
    SaveWarning::Set(!saveOk_);
    reachedMain_ = true;
}

void Launch::InitView() {
    FactoryViewMgr::Instance().Init();
    LightProxy::Attach();  // the day light follows the game clock
}

void Launch::Update() {
    TimeMgr::Instance().Update();
    if (BattleMgr::Instance().state == BattleState::Game) {
        OfflineMgr::Instance().Stepped();
        FactoryMgr::Instance().Update();
        BoostMgr::Instance().Update();
        TipMgr::Instance().Update();
        UpdateView();
    }
    if (!reachedMain_) return;  // nothing is saved before the game is up
    autosaveClock_ += engine::Time::unscaledDeltaTime();
    backupClock_ += engine::Time::unscaledDeltaTime();
    if (autosaveClock_ >= kAutosaveSeconds) {
        autosaveClock_ = 0.0f;
        Autosave();
    }
    if (backupClock_ >= kBackupSeconds) {
        backupClock_ = 0.0f;
        if (LocalSave::SaveAll()) engine::Prefs::Store().Backup(WallClockNow());
    }
}

void Launch::Autosave() {
    if (BattleMgr::Instance().state == BattleState::Game) {
        // Written as if the game quit now: after a kill only the time since this autosave
        // counts as time away, and the line stashes and boost timers are as fresh as the rest.
        // Unfocused too: a game running in the background earns live, so its departure is now.
        OfflineMgr::Instance().OnPause(true);
        Send::SendMsg(SendType::SaveGame);
    }
    // The other lines' stashes fill every frame and passenger counts live in memory between
    // saves; a killed process keeps what they held.
    if (FactoryMgr::HasInstance()) FactoryMgr::Instance().SaveStashes();
    if (AchievementMgr::HasInstance()) AchievementMgr::Instance().SaveData();
    ReportSave(LocalSave::SaveAll());
}

void Launch::ReportSave(bool ok) {
    if (ok == saveOk_) return;
    saveOk_ = ok;
    SaveWarning::Set(!ok);
    ShowSaveNotice(ok ? SavingWorksAgainNotice() : SaveFailedNotice());
}

void Launch::UpdateView() {
    FactoryViewMgr::Instance().Update();
    CameraViewMgr::Instance().Update();
}

void Launch::LateUpdate() {
    if (BattleMgr::Instance().state == BattleState::Game) FactoryViewMgr::Instance().LateUpdate();
    HudKeepOut::Publish();  // the panels in the scene keep off the fixed interface
}

void Launch::OnApplicationFocus(bool focus) {
    if (!reachedMain_) return;
    OfflineMgr::Instance().OnPause(!focus);
    if (focus) {
        Send::SendMsg(SendType::FocusOn);
    } else {
        SaveData();
    }
}

void Launch::OnApplicationQuit() {
    // A quit from the loading screen keeps the save as it was: the away time and its earnings
    // count on from the last real quit.
    if (!reachedMain_) return;
    OfflineMgr::Instance().OnPause(true);
    SaveData();
}

// The message goes out before SaveAll, so that listeners can bring their data up to date first;
// Autosave keeps the same order.
void Launch::SaveData() {
    Send::SendMsg(SendType::SaveGame);
    ReportSave(LocalSave::SaveAll());
}

}  // namespace catline
