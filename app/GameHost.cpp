#include "app/GameHost.h"

#include <filesystem>

#include "app/Launch.h"
#include "engine/log/Log.h"
#include "engine/platform/DeviceClock.h"
#include "engine/prefs/PrefStore.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweener.h"
#include "framework/core/CrashCallBack.h"
#include "framework/core/Singleton.h"
#include "framework/save/LocalSave.h"
#include "services/analytics/PublisherAnalytics.h"

namespace catline {

#ifndef CATLINE_SOURCE_ASSETS
#define CATLINE_SOURCE_ASSETS "assets"
#endif

GameHost::GameHost(GameConfig config) : config_(std::move(config)) {
    if (config_.assetsDir.empty()) config_.assetsDir = CATLINE_SOURCE_ASSETS;
    engine::Time::Reset();
    engine::Tweener::ResetMain();
    if (config_.clock) engine::DeviceClock::SetFixed(*config_.clock);
    // The analytics channels write beside the save, and nowhere for an in-memory game.
    PublisherAnalytics::SetFolder(config_.saveDir);
    if (config_.saveDir.empty()) {
        engine::Prefs::Install(engine::PrefStore::InMemory());
    } else {
        std::filesystem::path dir(config_.saveDir);
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        engine::Log::OpenFile(dir / kLogName);
        engine::Prefs::Install(engine::PrefStore::OpenSqlite(dir / kDatabaseName));
    }
    engine::Scene::SetActive(&scene_);
}

GameHost::~GameHost() {
    scene_.Clear();
    SingletonRegistry::DestroyAll();
    engine::Tweener::ResetMain();
    if (engine::Scene::Active() == &scene_) engine::Scene::SetActive(nullptr);
    engine::Prefs::Install(engine::PrefStore::InMemory());
    engine::Log::CloseFile();
}

void GameHost::Boot() {
    if (booted_) return;
    booted_ = true;
    engine::GameObject& root = scene_.CreateGameObject("Launch");
    root.AddComponent<Launch>();
    if (!config_.saveDir.empty()) root.AddComponent<CrashCallBack>();
}

void GameHost::Step(float seconds) {
    if (quit_) return;
    engine::Time::BeginFrame(seconds);
    scene_.Update();                // behaviours (Launch first), then their routines
    engine::Tweener::Main().Step();  // tweens and delayed calls
    scene_.LateUpdate();
    scene_.EndFrame();              // objects destroyed during the frame go now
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

void GameHost::Quit() {
    if (quit_) return;
    scene_.SendApplicationQuit();
    LocalSave::SaveAll();
    quit_ = true;
}

}  // namespace catline
