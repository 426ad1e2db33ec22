// catline: the game. Opens the window when a display is there; runs headless otherwise.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "app/AssetManifest.h"
#include "app/AssetsLookup.h"
#include "app/BuildPlace.h"
#include "app/CommandLine.h"
#include "app/GameHost.h"
#include "app/SaveTransfer.h"
#include "app/WindowedRun.h"
#include "app/driver/DriverMain.h"
#include "engine/log/Log.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/sdl/MessageBox.h"
#include "engine/prefs/Prefs.h"

namespace {

// Set from the signal handler and polled by the run loops, so a signal ends the run between steps
// and the normal shutdown still follows.
std::atomic<bool> g_stop{false};
void OnStopSignal(int) { g_stop = true; }

bool HasDisplay() {
    // A variable that is set but empty counts as no display.
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// One copy of the game at a time on a save: a second one would mix its play into the first's.
// False (said to the player, in a box when windowed) when another copy holds the folder.
bool LockSave(const std::string& saveDir, bool windowed, engine::FolderLock& lock) {
    std::error_code ec;
    std::filesystem::create_directories(saveDir, ec);
    switch (lock.Acquire(saveDir)) {
        case engine::FolderLock::Result::Taken:
            return true;
        case engine::FolderLock::Result::Failed:
            // A folder that cannot be written is played read-only; nothing there to guard.
            std::cerr << "catline: cannot lock the save (" << lock.error() << ")\n";
            return true;
        case engine::FolderLock::Result::Held:
            break;
    }
    const std::string message =
        "Catline is already running with this save (pid " + std::to_string(lock.holderPid()) + ")";
    std::cerr << "catline: " << message << "\n";
    if (windowed) engine::ShowErrorBox("Catline", message + ".");
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    catline::ParseResult parsed = catline::ParseCommandLine(args);
    if (!parsed.error.empty()) {
        std::cerr << "catline: " << parsed.error << "\n" << catline::Usage();
        return 2;
    }
    catline::Options& options = parsed.options;
    if (options.help) {
        std::cout << catline::Usage();
        return 0;
    }
    if (options.version) {
        std::cout << catline::VersionText() << "\n";
        return 0;
    }

    catline::GameConfig config;
    config.saveDir = options.saveDir.empty() ? catline::DefaultSaveDir() : options.saveDir;
    // Before anything opens the save: without assets the game cannot start.
    const catline::AssetsSearch lookup =
        catline::FindAssets(options.assetsDir, catline::ExecutablePath(argv[0]));
    if (lookup.found.empty()) {
        std::cerr << catline::AssetsNotFoundText(lookup) << "\n";
        return 2;
    }
    config.assetsDir = lookup.found;
    config.seed = options.seed;
    config.clock = options.clock;
    config.language = options.language;
    if (const std::string bad = catline::ApplyScreenOptions(options); !bad.empty()) {
        std::cerr << "catline: " << bad << "\n";
        return 2;
    }

    // The save goes out without the game's assets, so a broken install can still rescue it; an
    // export only reads, so it needs no lock.
    if (!options.exportSave.empty()) return catline::ExportSaveMain(config, options.exportSave);

    // Anything else may write the save. A script without --save-dir plays in memory only.
    const bool scripted = !options.script.empty();
    const bool windowed = !scripted && !options.headless && HasDisplay();
    // A window nobody can see is worse than none: refused before the save is touched.
    if (windowed) {
        if (const std::string invisible = catline::InvisibleWindowText(); !invisible.empty()) {
            std::cerr << "catline: " << invisible << "\n";
            return 2;
        }
    }
    engine::FolderLock lock;
    if ((!scripted || !options.saveDir.empty()) && !LockSave(config.saveDir, windowed, lock)) {
        return 1;
    }
    if (!options.importSave.empty()) {
        return catline::ImportSaveMain(config, options.importSave, options.force);
    }

    // Missing or altered assets stop the game before it opens the save.
    if (!options.skipAssetCheck) {
        std::string error;
        const std::string assets =
            config.assetsDir.empty() ? catline::build_place::SourceAssets() : config.assetsDir;
        // Files unchanged since the last start (same size and time) are not hashed again.
        const std::filesystem::path stamp =
            config.saveDir.empty()
                ? std::filesystem::path()
                : std::filesystem::path(config.saveDir) / catline::AssetManifest::kStampName;
        if (!catline::AssetManifest::Verify(assets, error, stamp)) {
            std::cerr << "catline: " << error << "\n";
            engine::Log::SetStderrEnabled(false);
            if (engine::Log::OpenFile(std::filesystem::path(config.saveDir) /
                                      catline::GameHost::kLogName)) {
                engine::Log::Error(error);
                engine::Log::CloseFile();
            }
            return 3;
        }
    }

    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    // A script runs headless: it needs no display.
    if (scripted) return catline::driver::RunScriptMain(options, config, g_stop);
    if (!options.headless && !HasDisplay()) {
        std::cerr << "catline: no display found, running headless\n";
        options.headless = true;
    }

    if (!options.headless) {
        const int rc = catline::RunWindowed(options, config, g_stop);
        if (rc >= 0) return rc;
        std::cerr << "catline: the window could not be opened, running headless\n";
    }

    catline::GameHost host(config);
    host.Boot();
    const double limit = options.seconds.value_or(-1.0);
    const int64_t frames = limit < 0 ? -1 : static_cast<int64_t>(limit * 60.0 + 0.5);
    // A bounded run goes as fast as it can; an open-ended one keeps pace with the wall clock.
    auto next = std::chrono::steady_clock::now();
    const auto step = std::chrono::microseconds(16667);
    for (int64_t i = 0;
         (frames < 0 || i < frames) && !g_stop && !host.HasQuit() && !host.StartFailed(); ++i) {
        host.Step();
        if (frames < 0) {
            next += step;
            std::this_thread::sleep_until(next);
        }
    }
    const bool shot = options.screenshot.empty() || host.SaveScreenshot(options.screenshot);
    host.Quit();
    if (host.StartFailed()) {
        std::cerr << "catline: the game could not start (see the log); nothing was saved\n";
        return 1;
    }
    if (!engine::Prefs::Store().LastSaveOk()) {
        std::cerr << "catline: the game could not be saved (see the log)\n";
        return 1;
    }
    if (!shot) {
        std::cerr << "catline: the screenshot could not be written: " << options.screenshot << "\n";
        return 1;
    }
    return 0;
}
