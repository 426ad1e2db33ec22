// EconomySim: boots the economy model headless on an assets folder (in-memory store, fixed
// device clock), runs a SimplePlayer on the fixed step and records when things happen.
#pragma once

#include <string>
#include <vector>

namespace catline::report {

struct UnlockEvent {
    int floor = 0;
    double permitStart = -1.0;  // seconds; -1 without a permit
    double time = 0.0;          // seconds of play when the carriage entered service
};

struct RebuildEvent {
    int floor = 0;
    int prestige = 0;  // the level reached
    double time = 0.0;
};

struct LineEvent {
    int line = 0;
    double time = 0.0;  // every carriage of the line unlocked
};

struct IncomeSample {
    double time = 0.0;
    double income = 0.0;  // cash per second
};

struct SimResult {
    std::vector<UnlockEvent> unlocks;
    std::vector<RebuildEvent> rebuilds;
    std::vector<LineEvent> lines;
    std::vector<IncomeSample> samples;
    double firstUpgrade = -1.0;
    int upgrades = 0;
    int researches = 0;
    int seats = 0;
    int carriageCount = 0;
    int lineCount = 0;
    double horizon = 0.0;      // seconds played
    double worldReset = -1.0;  // seconds played when the world reset came due; -1 never
    double largestCost = 0.0;
    bool allFinite = true;
    int tableErrors = 0;
};

struct SimOptions {
    std::string assets;
    double hours = 200.0;
    // Stop early once every carriage is unlocked and fully rebuilt, or the world reset is due.
    bool stopWhenDone = true;
    // Play the real game (its station scene and passengers) on steps of `step` seconds, rather
    // than the model alone crediting the line's income each frame.
    bool station = false;
    double step = 1.0 / 60.0;
    // A line on standard error for every hour played.
    bool progress = false;
};

SimResult RunEconomy(const SimOptions& options);

}  // namespace catline::report
