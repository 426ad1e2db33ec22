/*
 * Charges the wall and processor time between two Record calls to the state passed with the later
 * one, and Summary turns the totals into one line. The first call only sets the starting clocks,
 * so its frame is not counted. State values index both the tallies and Summary's names, so their
 * orders must match.
 */
#include "app/PaceProbe.h"

#include <cstdio>

namespace catline {

void PaceProbe::Record(State state, bool drawn) {
    const auto wall = std::chrono::steady_clock::now();
    const std::clock_t cpu = std::clock();
    if (started_) {
        Tally& t = tallies_[static_cast<int>(state)];
        ++t.frames;
        if (drawn) ++t.drawn;
        t.wall += std::chrono::duration<double>(wall - lastWall_).count();
        // Processor time covers the whole process, so several busy threads can push the share past
        // 100%.
        t.cpu += static_cast<double>(cpu - lastCpu_) / CLOCKS_PER_SEC;
    }
    started_ = true;
    lastWall_ = wall;
    lastCpu_ = cpu;
}

std::string PaceProbe::Summary() const {
    static constexpr const char* kNames[] = {"focused", "idle", "background", "minimised"};
    std::string out = "Pace:";
    bool any = false;
    for (int i = 0; i < 4; ++i) {
        const Tally& t = tallies_[i];
        if (t.frames == 0) continue;
        char line[160];
        std::snprintf(line, sizeof line, "%s %s %ld frames, %ld drawn, %.1f s, %.1f%% of one core",
                      any ? ";" : "", kNames[i], t.frames, t.drawn, t.wall,
                      t.wall > 0 ? 100.0 * t.cpu / t.wall : 0.0);
        out += line;
        any = true;
    }
    if (!any) out += " no frames";
    return out;
}

}  // namespace catline
