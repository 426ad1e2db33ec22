// GameHost: boots one game (stored preferences, log, scene, Launch) and steps its frames.
// Used by the program, the automation driver, the tests and the benchmarks.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Scene.h"
#include "engine/prefs/PrefValue.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScenePass.h"

namespace catline {

class Launch;

struct GameConfig {
    std::string saveDir;    // database and log live here; empty: in-memory store, no log file
    std::string assetsDir;  // empty: the source tree's assets
    std::optional<uint64_t> seed;
    std::optional<double> clock;  // fixed device clock start (Unix seconds)
    std::string language;         // empty: the system language
};

class GameHost {
public:
    static constexpr const char* kDatabaseName = "catline.db";
    static constexpr const char* kLogName = "catline.log";
    // Left by a fatal signal; the next start logs it and removes it.
    static constexpr const char* kCrashMarkerName = "crash.marker";

    explicit GameHost(GameConfig config);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // Creates Launch; the start routine runs from here and over the next frames.
    void Boot();
    // One frame of `seconds` (default: the fixed 60 fps step). The frame's order, top to bottom.
    void Step(float seconds = 1.0f / 60.0f);
    // Steps until `done` holds or `maxFrames` have run; whether it held.
    bool UpdateUntil(int maxFrames, const std::function<bool()>& done);
    void RunSeconds(double seconds);

    void LoseFocus();
    void RegainFocus();
    // A real quit: the game saves and the stored preferences are flushed. Before the game has
    // reached its main state nothing is saved: the save stays as the last real quit left it.
    void Quit();
    // The start-up could not finish (logged): the game cannot be played and must quit.
    bool StartFailed() const;
    bool HasQuit() const { return quit_; }

    // Draws each frame with this renderer once the frame's steps are done (null: not drawn).
    // A frame that would look exactly as the last one drawn is left undrawn.
    void SetRenderer(engine::Renderer* renderer) {
        renderer_ = renderer;
        RequestRedraw();
    }
    // Off: the frames are stepped but not drawn (a minimised window).
    void SetDrawing(bool on) { drawing_ = on; }
    // The next frame is drawn even when it looks as the last one (the window was uncovered).
    void RequestRedraw() { redraw_ = true; }
    // Whether the last Step reached the renderer.
    bool drewLastFrame() const { return drewLast_; }
    // Writes the current frame as PNG, drawn by the software renderer; false when it cannot.
    bool SaveScreenshot(const std::string& path);

    // The frame's draw list: the scene seen by the main camera, the interface over it.
    void BuildFrame(engine::DrawList& list);

    engine::Scene& scene() { return scene_; }
    const GameConfig& config() const { return config_; }

private:
    // The engine's per-game state and the hooks into this host's scene.
    void SetUpEngine();
    void OpenSave();
    void TearDownGame();
    // After an import: the old game goes without saving and a new one boots on the new save.
    void RestartOnImport();

    GameConfig config_;
    Launch* launch_ = nullptr;  // this game's start-up component, owned by the scene
    std::optional<engine::PrefMap> pendingImport_;
    engine::Scene scene_;
    bool booted_ = false;
    bool quit_ = false;
    engine::Renderer* renderer_ = nullptr;
    bool drawing_ = true;
    bool redraw_ = true;
    bool drewLast_ = false;
    uint64_t lastFrame_ = 0;  // fingerprint of the frame on screen
    engine::DrawList drawList_;
    engine::ScenePass scenePass_;
};

}  // namespace catline
