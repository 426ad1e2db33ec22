// WindowedRun: the game in its window (SDL): events to input, focus and quit to the game,
// a frame drawn after each step, paced to the display; and the screen options (--size,
// --safe-area) that both windowed and headless runs use.
#pragma once

#include <atomic>
#include <string>

#include "app/CommandLine.h"
#include "app/GameHost.h"

namespace catline {

// A window in the background, and one the player has left alone for kIdleSeconds, draws at
// most this many frames a second.
constexpr int kBackgroundFps = 30;
constexpr double kIdleSeconds = 2.0;

// What the window's loop knows of the player at one frame.
struct PaceState {
    bool minimized = false;
    bool focused = true;
    bool idle = false;  // no input for kIdleSeconds
};

// Frames a second the loop aims at: the target rate (60 without one) while the player plays,
// at most 30 in the background or idle, 60 game steps while minimised (nothing drawn then).
int FramePace(int target, PaceState state);

// Sets the screen size and safe area from the options; an error text for a bad safe area.
std::string ApplyScreenOptions(const Options& options);

// Why a window would show nothing, though a display is named: SDL fell back on its own to a
// driver that draws nowhere (a stale DISPLAY). Empty when a window can be seen.
std::string InvisibleWindowText();

// Runs the game in a window until it is closed, `stop` is set or --seconds have passed; then
// writes --screenshot and quits. -1 when no window could be opened (the caller goes headless).
int RunWindowed(const Options& options, const GameConfig& config, const std::atomic<bool>& stop);

}  // namespace catline
