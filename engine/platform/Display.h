// Display: what the game asks of the screen (keep awake, vsync, frame-rate cap, size, safe
// area, orientation). The window backend reads and sets these; headless runs keep the values
// only. Depends on core math.
#pragma once

#include "engine/core/Math.h"

namespace engine {

// A rectangle in screen pixels, origin at the bottom left.
struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ScreenRect&) const = default;
};

enum class ScreenOrientation { Portrait, Landscape };

// Process-wide screen state.
class Display {
public:
    static void SetKeepAwake(bool on) { s_keepAwake = on; }
    static bool KeepAwake() { return s_keepAwake; }
    static void SetVsync(bool on) { s_vsync = on; }
    static bool Vsync() { return s_vsync; }

    // Frames per second the loop aims at when the display does not pace it (0: no cap).
    static void SetTargetFrameRate(int fps) { s_targetFps = fps < 0 ? 0 : fps; }
    static int TargetFrameRate() { return s_targetFps; }
    static void SetRefreshRate(int hz) { s_refreshHz = hz > 0 ? hz : 60; }
    static int RefreshRate() { return s_refreshHz; }

    static int width() { return s_width; }
    static int height() { return s_height; }
    static void SetSize(int width, int height);
    // The area free of notches and rounded corners; the whole screen unless set. It is kept as
    // its distances from the four edges, so a resized window keeps its edges clear; a size
    // those distances no longer fit drops it with a log line.
    static ScreenRect SafeArea();
    static void SetSafeArea(ScreenRect area);
    static void ClearSafeArea() { s_hasSafeArea = false; }
    static ScreenOrientation Orientation() {
        return s_width > s_height ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
    }
    // Full screen as the game wants it (F11, Alt+Enter, the settings' switch); the window
    // backend follows it and reports back what it managed.
    static void SetFullscreen(bool on) { s_fullscreen = on; }
    static bool Fullscreen() { return s_fullscreen; }

    // Back to the defaults: 540 x 960, no safe area, no cap, windowed (tests).
    static void Reset();

private:
    static inline bool s_keepAwake = false;
    static inline bool s_vsync = false;
    static inline int s_targetFps = 0;
    static inline int s_refreshHz = 60;
    static inline int s_width = 540;
    static inline int s_height = 960;
    static inline bool s_hasSafeArea = false;
    static inline bool s_fullscreen = false;
    // Left, bottom, right and top insets of the safe area, in pixels.
    static inline float s_insets[4] = {0, 0, 0, 0};
};

}  // namespace engine
