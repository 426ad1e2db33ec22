#include "app/WindowedRun.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <optional>
#include <thread>

#include "app/PaceProbe.h"
#include "app/WindowPlacement.h"
#include "engine/audio/sdl/SdlAudioDevice.h"
#include "engine/log/Log.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Display.h"
#include "engine/platform/sdl/MessageBox.h"
#include "engine/platform/sdl/SdlClipboard.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/resources/Assets.h"
#include "engine/time/Time.h"
#include "framework/state/GameStateMgr.h"

namespace catline {
namespace {

constexpr const char* kWindowIcon = "icons/catline_64.png";

// Loading the tables and the line's templates leaves megabytes of freed blocks inside the
// heap; once the game has run a second in Main they are handed back to the system.
void ReturnLoadingMemory(long frames, long& mainSince) {
#if defined(__GLIBC__)
    if (mainSince < 0 && GameStateMgr::Instance().curState == GameState::Main) mainSince = frames;
    if (mainSince >= 0 && frames == mainSince + 60) malloc_trim(0);
#else
    (void)frames;
    (void)mainSince;
#endif
}

}  // namespace

int FramePace(int target, PaceState state) {
    const int fps = target > 0 ? target : 60;
    // Put away, the game steps at its own rate and draws nothing.
    if (state.minimized) return 60;
    return state.focused && !state.idle ? fps : std::min(fps, kBackgroundFps);
}

std::string ApplyScreenOptions(const Options& options) {
    engine::Display::SetSize(options.width, options.height);
    engine::Display::ClearSafeArea();
    if (options.safeArea.empty()) return {};
    float x = 0, y = 0, w = 0, h = 0;
    char tail = 0;
    if (std::sscanf(options.safeArea.c_str(), "%f,%f,%f,%f%c", &x, &y, &w, &h, &tail) != 4 ||
        !std::isfinite(x + y + w + h) || x < 0 || y < 0 || w <= 0 || h <= 0 ||
        x + w > options.width || y + h > options.height) {
        return "bad --safe-area (X,Y,W,H inside the screen): " + options.safeArea;
    }
    engine::Display::SetSafeArea({x, y, w, h});
    return {};
}

std::string InvisibleWindowText() {
    const std::string driver = engine::SdlWindow::InvisibleFallback();
    if (driver.empty()) return {};
    return "no usable display (SDL could only offer its " + driver +
           " video driver, which shows nothing); check DISPLAY, or run with --headless";
}

int RunWindowed(const Options& options, const GameConfig& config, const std::atomic<bool>& stop) {
    GameHost host(config);
    host.Boot();  // Launch asks for keep-awake and vsync before the window opens
    engine::SdlWindow window;
    if (!window.StartVideo()) return -1;
    std::vector<DesktopRect> areas;
    for (const engine::WindowRect& r : window.UsableAreas()) {
        areas.push_back({r.x, r.y, r.width, r.height});
    }
    // The window comes back as the player left it; a first start fits the screen; --size is
    // for this run only, shrunk to what the screen can show.
    WindowPlacement placement;
    std::optional<WindowPlacement> stored;
    if (!options.sizeGiven && !config.saveDir.empty())
        stored = WindowPlacement::Load(config.saveDir);
    if (stored) {
        placement = *stored;
        placement.KeepOnScreen(areas);
    } else if (!options.sizeGiven && !areas.empty()) {
        placement = WindowPlacement::FirstStart(areas.front());
    } else {
        placement.width = options.width;
        placement.height = options.height;
        if (!areas.empty())
            WindowPlacement::CapToArea(placement.width, placement.height, areas.front());
    }
    std::optional<engine::WindowRect> position;
    if (placement.hasPosition) {
        position = engine::WindowRect{placement.x, placement.y, placement.width, placement.height};
    }
    if (!window.Open("Catline", placement.width, placement.height, position, placement.maximized)) {
        return -1;
    }
    window.SetIcon((engine::Assets::Root() / kWindowIcon).string());
    engine::InstallSdlClipboard();  // the settings' export and import
    if (placement.fullscreen) window.SetFullscreen(true);
    std::unique_ptr<engine::SdlRenderer> renderer =
        engine::SdlRenderer::ForWindow(window.handle(), engine::Display::Vsync(), options.renderer);
    if (!renderer) return -1;
    host.SetRenderer(renderer.get());
    engine::SdlAudioDevice audio;
    audio.Open();
    engine::Log::Info("Window open " + std::to_string(engine::Display::width()) + "x" +
                      std::to_string(engine::Display::height()) + ", " + renderer->Name() +
                      " renderer");

    using Clock = std::chrono::steady_clock;
    const double limit = options.seconds.value_or(-1.0);
    double elapsed = 0;
    long frames = 0;
    long mainSince = -1;  // the frame the game reached Main
    bool minimized = false;
    PaceProbe probe;
    auto last = Clock::now();
    auto lastInput = last;
    while (!stop && !host.StartFailed()) {
        const engine::WindowEvents events = window.Poll();
        if (events.focusLost) host.LoseFocus();
        if (events.focusGained) host.RegainFocus();
        // Nothing to hear or see from a window put away; the game itself goes on.
        if (events.minimized) {
            audio.Pause(true);
            minimized = true;
        }
        if (events.restored) {
            audio.Pause(false);
            minimized = false;
        }
        if (events.exposed || events.resized) host.RequestRedraw();
        if (events.input || events.focusGained) lastInput = Clock::now();
        if (events.quit) break;
        host.SetDrawing(!minimized);
        const auto now = Clock::now();
        const double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        // The first frame has no past: count it as one fixed step.
        host.Step(frames == 0 ? engine::Time::kFixedStep : static_cast<float>(dt));
        ++frames;
        ReturnLoadingMemory(frames, mainSince);
        elapsed += frames == 1 ? engine::Time::kFixedStep : dt;
        if (limit >= 0 && elapsed >= limit) break;
        // Keep to the target rate even where presenting does not wait for the display; a
        // window in the background or left alone draws at most 30 frames a second.
        const PaceState pace{
            minimized, window.focused(),
            std::chrono::duration<double>(now - lastInput).count() >= kIdleSeconds};
        probe.Record(pace.minimized  ? PaceProbe::State::Minimised
                     : !pace.focused ? PaceProbe::State::Background
                     : pace.idle     ? PaceProbe::State::Idle
                                     : PaceProbe::State::Focused,
                     host.drewLastFrame());
        const int fps = FramePace(engine::Display::TargetFrameRate(), pace);
        std::this_thread::sleep_until(now + std::chrono::microseconds(1000000 / fps));
    }
    const bool shot = options.screenshot.empty() || host.SaveScreenshot(options.screenshot);
    if (!config.saveDir.empty() && !options.sizeGiven) {
        const engine::WindowRect r = window.windowedRect();
        WindowPlacement left;
        left.width = r.width;
        left.height = r.height;
        left.hasPosition = true;
        left.x = r.x;
        left.y = r.y;
        left.maximized = window.maximized();
        left.fullscreen = window.fullscreen();
        left.Store(config.saveDir);
    }
    engine::Log::Info(probe.Summary());
    host.SetRenderer(nullptr);
    host.Quit();
    engine::Clipboard::Install({});
    const char* state = GameStateName(GameStateMgr::Instance().curState);
    engine::Log::Info(std::string("Quit in state ") + (state ? state : "?") + " after " +
                      std::to_string(frames) + " frames");
    if (host.StartFailed()) {
        const std::string message = "The game could not start (see the log); nothing was saved.";
        std::cerr << "catline: " << message << "\n";
        engine::ShowErrorBox("Catline", message);
        return 1;
    }
    if (!shot) {
        std::cerr << "catline: the screenshot could not be written: " << options.screenshot << "\n";
        return 1;
    }
    return 0;
}

}  // namespace catline
