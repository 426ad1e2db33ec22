// ScriptRunner: runs an automation script against a headless game and prints one JSON line per
// command. The whole script is checked before the game boots, so a bad line costs nothing.
#pragma once

#include <atomic>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameHost.h"
#include "app/driver/DriverCommand.h"

namespace catline::driver {

class ScriptRunner {
public:
    // Where the device clock starts when the command line names no time (2026-01-01 00:00 UTC).
    static constexpr double kDefaultClock = 1767225600.0;
    static constexpr int kFailed = 1;

    // Reads and checks every line; false after printing the first bad one.
    bool Load(std::string_view script, std::ostream& out);
    // Runs the loaded commands on a booted game. 0 when all passed, kFailed when one failed
    // (its line is printed and nothing more is saved: the game's own saves stay as they were).
    // A script that ends without "quit" or "kill" quits as the program does at its end.
    // A set `stop` (a signal) ends the run after the frame it came in: the game quits and saves.
    int Run(GameHost& host, double clockStart, uint64_t seed, std::ostream& out,
            const std::atomic<bool>* stop = nullptr);

    // Every command the driver knows, in the order docs/driver.md lists them.
    static const std::vector<CommandSpec>& Commands();

private:
    struct Step {
        int line = 0;
        std::string verb;
        bool afterQuit = false;
        RunCommand run;
    };
    std::vector<Step> steps_;
};

// Reads a script file ("-" for standard input); false with the reason when it cannot.
bool ReadScript(const std::string& path, std::string& text, std::string& error);

}  // namespace catline::driver
