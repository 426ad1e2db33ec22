// Display: what the game asks of the screen (keep awake, vsync, size, safe area). The window
// backend reads these; headless runs keep the values only. Depends on core math.
#pragma once

#include "engine/core/Math.h"

namespace engine {

// A rectangle in screen pixels, origin at the bottom left.
struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ScreenRect&) const = default;
};

class Display {
public:
    static void SetKeepAwake(bool on) { s_keepAwake = on; }
    static bool KeepAwake() { return s_keepAwake; }
    static void SetVsync(bool on) { s_vsync = on; }
    static bool Vsync() { return s_vsync; }

    static int width() { return s_width; }
    static int height() { return s_height; }
    static void SetSize(int width, int height);
    // The area free of notches and rounded corners; the whole screen unless set.
    static ScreenRect SafeArea();
    static void SetSafeArea(ScreenRect area);
    static void ClearSafeArea() { s_hasSafeArea = false; }

private:
    static inline bool s_keepAwake = false;
    static inline bool s_vsync = false;
    static inline int s_width = 540;
    static inline int s_height = 960;
    static inline bool s_hasSafeArea = false;
    static inline ScreenRect s_safeArea{};
};

}  // namespace engine
