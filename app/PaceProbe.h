// PaceProbe: what the windowed loop costs: frames stepped and drawn, wall time and processor
// time, apart for a window played, one focused but left alone, one in the background and one
// minimised. Logged at quit,
// so a player's log (and a measuring run) tells how quiet the game is while nothing happens.
#pragma once

#include <chrono>
#include <ctime>
#include <string>

namespace catline {

class PaceProbe {
public:
    enum class State { Focused = 0, Idle = 1, Background = 2, Minimised = 3 };

    // Counts the frame that just ended in `state` (drawn or not) and the time since the last.
    void Record(State state, bool drawn);
    // "Pace: focused 600 frames, 120 drawn, 30.0 s, 4.2% of one core; idle ..." (states seen).
    std::string Summary() const;

private:
    struct Tally {
        long frames = 0;
        long drawn = 0;
        double wall = 0;
        double cpu = 0;
    };
    Tally tallies_[4];
    bool started_ = false;
    std::chrono::steady_clock::time_point lastWall_;
    std::clock_t lastCpu_ = 0;
};

}  // namespace catline
