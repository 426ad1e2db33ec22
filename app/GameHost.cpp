#include "app/GameHost.h"

#include <filesystem>

#include "app/BackKey.h"
#include "app/BuildPlace.h"
#include "app/FrameFingerprint.h"
#include "app/Launch.h"
#include "app/SaveNotice.h"
#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/RandomSource.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/nav/Nav.h"
#include "engine/physics/ColliderInput.h"
#include "engine/physics/Physics.h"
#include "engine/platform/CrashHandler.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/sdl/SdlFonts.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/resources/Assets.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "framework/core/CrashCallBack.h"
#include "framework/core/Singleton.h"
#include "framework/save/LocalSave.h"
#include "framework/save/SaveExport.h"
#include "framework/save/SaveTransferMgr.h"
#include "framework/tools/ToolMgr.h"
#include "framework/window/WindowMgr.h"
#include "services/analytics/PublisherAnalytics.h"

namespace catline {

GameHost::GameHost(GameConfig config) : config_(std::move(config)) {
    if (config_.assetsDir.empty()) config_.assetsDir = build_place::SourceAssets();
    engine::Assets::SetRoot(config_.assetsDir);
    SetUpEngine();
    if (config_.clock) engine::DeviceClock::SetFixed(*config_.clock);
    if (config_.seed) ToolMgr::Seed(*config_.seed);
    engine::RandomSource::Install(&ToolMgr::Source());  // effects draw from the game's source
    if (config_.language.empty()) {
        engine::DeviceLanguage::ClearOverride();
    } else {
        engine::DeviceLanguage::SetOverride(engine::DeviceLanguage::FromLocale(config_.language));
    }
    OpenSave();
    engine::Scene::SetActive(&scene_);
    // An import from the settings restarts the game on the new save once the frame is over.
    SaveTransferMgr::SetHost(config_.saveDir,
                             [this](const engine::PrefMap& values) { pendingImport_ = values; });
}

void GameHost::SetUpEngine() {
    engine::Input::Reset();
    engine::EventSystem::Reset();
    engine::ColliderInput::Reset(false);
    engine::Physics::Reset();
    engine::Nav::Reset();
    engine::Physics::RegisterComponents();
    engine::Nav::RegisterComponents();
    engine::Animator::RegisterComponents();
    // Labels that shrink to fit measure their text from the first frame, headless too: a fit
    // first computed without the fonts would keep the full size on screen.
    engine::SdlFonts::InstallMetrics();
    // Presses on scene colliders go through the main camera of this game's scene.
    engine::ColliderInput::SetScreenRay([this](engine::Vec2 screen, engine::Ray& ray) {
        const engine::Camera* camera = engine::Camera::Main(&scene_);
        if (!camera) return false;
        ray = camera->ScreenPointToRay(screen);
        return true;
    });
    engine::ColliderInput::SetWorldToScreen([this](engine::Vec3 world, engine::Vec2& screen) {
        const engine::Camera* camera = engine::Camera::Main(&scene_);
        if (!camera) return false;
        const engine::Vec3 p = camera->WorldToScreenPoint(world);
        screen = {p.x, p.y};
        return p.z > camera->nearClipPlane;
    });
    engine::Time::Reset();
    engine::Tweener::ResetMain();
    // Repeated log lines are counted per second of the game's own clock, so a headless run
    // writes the same lines every time.
    engine::Log::FlushRepeats(true);
    engine::Log::SetClock([] { return engine::Time::unscaledTime(); });
}

void GameHost::OpenSave() {
    // The analytics channels write beside the save, and nowhere for an in-memory game.
    PublisherAnalytics::SetFolder(config_.saveDir);
    if (config_.saveDir.empty()) {
        engine::Prefs::Install(engine::PrefStore::InMemory());
    } else {
        std::filesystem::path dir(config_.saveDir);
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        engine::Log::OpenFile(dir / kLogName);
        if (const auto marker = engine::CrashHandler::TakeMarker(dir / kCrashMarkerName)) {
            engine::Log::Warning("The last run ended in a crash (" + *marker +
                                 "); the save is as of its last autosave");
        }
        engine::CrashHandler::SetMarkerPath(dir / kCrashMarkerName);
        engine::Prefs::Install(engine::PrefStore::OpenSqlite(dir / kDatabaseName));
    }
}

void GameHost::TearDownGame() {
    launch_ = nullptr;
    scene_.Clear();
    engine::ColliderInput::Reset(false);  // its camera hooks point into this host
    SingletonRegistry::DestroyAll();
    engine::Tweener::ResetMain();
}

void GameHost::RestartOnImport() {
    const engine::PrefMap values = std::move(*pendingImport_);
    pendingImport_.reset();
    TearDownGame();
    // Whatever the old managers wrote on their way out gives way to the imported save again.
    if (!SaveExport::Replace(engine::Prefs::Store(), values)) {
        engine::Log::Error("The imported save could not be written again after the restart");
    }
    SetUpEngine();
    booted_ = false;
    Boot();
}

GameHost::~GameHost() {
    SaveTransferMgr::SetHost({}, {});
    TearDownGame();
    if (engine::Scene::Active() == &scene_) engine::Scene::SetActive(nullptr);
    engine::Prefs::Install(engine::PrefStore::InMemory());
    engine::Log::CloseFile();
}

void GameHost::Boot() {
    if (booted_) return;
    booted_ = true;
    engine::GameObject& root = scene_.CreateGameObject("Launch");
    launch_ = &root.AddComponent<Launch>();
    if (!config_.saveDir.empty()) root.AddComponent<CrashCallBack>();
}

void GameHost::Step(float seconds) {
    if (quit_) return;
    engine::Time::BeginFrame(seconds);
    engine::UiSystem::ProcessInput();  // pointer events reach the interface first
    if (engine::Input::BackPressed()) PressBackKey();
    engine::ColliderInput::Process();  // then the scene colliders, with what the interface left
    for (int i = 0; i < engine::Time::fixedStepsThisFrame(); ++i) {
        scene_.FixedUpdate();
        engine::Physics::Step();  // trigger enter and exit
    }
    scene_.Update();                 // behaviours (Launch first), then their routines
    engine::Nav::Step();             // agents walk towards what the behaviours asked
    engine::Tweener::Main().Step();  // tweens and delayed calls
    scene_.LateUpdate();
    scene_.EndFrame();  // objects destroyed during the frame go now
    engine::Input::EndFrame();
    engine::Log::FlushRepeats();
    drewLast_ = false;
    if (renderer_ && drawing_) {
        BuildFrame(drawList_);
        const uint64_t frame = FrameFingerprint(drawList_);
        if (redraw_ || frame != lastFrame_) {
            renderer_->Draw(drawList_);
            drewLast_ = true;
            lastFrame_ = frame;
            redraw_ = false;
        }
    }
    if (pendingImport_) RestartOnImport();
}

void GameHost::BuildFrame(engine::DrawList& list) {
    engine::UiSystem::BuildDrawList(list);
    scenePass_.Build(scene_, list);  // the scene goes under the interface
}

bool GameHost::SaveScreenshot(const std::string& path) {
    engine::DrawList list;
    BuildFrame(list);
    if (engine::RenderToPng(list, path)) return true;
    engine::Log::Error("Screenshot could not be written: " + path);
    return false;
}

bool GameHost::UpdateUntil(int maxFrames, const std::function<bool()>& done) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Step();
    }
    return done();
}

void GameHost::RunSeconds(double seconds) {
    const auto frames = static_cast<int64_t>(seconds * 60.0 + 0.5);
    for (int64_t i = 0; i < frames && !quit_; ++i) Step();
}

void GameHost::LoseFocus() { scene_.SendApplicationFocus(false); }
void GameHost::RegainFocus() { scene_.SendApplicationFocus(true); }

bool GameHost::StartFailed() const {
    return Launch::HasInstance() && Launch::Instance().StartFailed();
}

void GameHost::Quit() {
    if (quit_) return;
    if (!launch_ || !launch_->ReachedMain()) {
        quit_ = true;
        engine::Log::Info("Quit before the game started: nothing saved");
        // What the start-up wrote into the store stays in memory.
        engine::Prefs::Install(engine::PrefStore::InMemory());
        return;
    }
    scene_.SendApplicationQuit();
    // Each quit leaves a consistent copy in the backups folder (a disk store only).
    if (LocalSave::SaveAll()) engine::Prefs::Store().Backup(WallClockNow());
    quit_ = true;
}

}  // namespace catline
