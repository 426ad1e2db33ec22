#include "app/driver/DriverMain.h"

#include <iostream>
#include <limits>
#include <random>

#include "app/driver/ScriptRunner.h"
#include "framework/table/RefDataMgr.h"

namespace catline::driver {

int RunScriptMain(const Options& options, GameConfig config, const std::atomic<bool>& stop) {
    std::string script;
    std::string error;
    if (!ReadScript(options.script, script, error)) {
        Json line = {{"line", 0}, {"cmd", "read"}, {"error", error}};
        std::cout << line.dump() << std::endl;
        return ScriptRunner::kFailed;
    }
    ScriptRunner runner;
    // A bad script stops before the game opens its save.
    if (!runner.Load(script, std::cout)) return ScriptRunner::kFailed;

    if (options.saveDir.empty()) config.saveDir.clear();
    // Without --seed one is drawn and printed, so the run can still be replayed.
    const uint64_t seed = options.seed ? *options.seed : std::random_device{}();
    config.seed = seed;
    config.clock = options.clock.value_or(ScriptRunner::kDefaultClock);
    // A script's frames must not depend on how fast this machine reads the tables (a slow or
    // instrumented build took one loading frame more): they all load in the first one.
    RefDataMgr::frameBudgetSeconds = std::numeric_limits<double>::infinity();
    GameHost host(config);
    host.Boot();
    const int code = runner.Run(host, *config.clock, seed, std::cout, &stop);
    // --screenshot still means the last frame, as in a plain headless run.
    if (code == 0 && !options.screenshot.empty() && !host.SaveScreenshot(options.screenshot)) {
        std::cerr << "catline: the screenshot could not be written: " << options.screenshot << "\n";
        return 1;
    }
    return code;
}

}  // namespace catline::driver
