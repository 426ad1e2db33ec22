/*
 * Turns a safe-area rectangle into edge insets against the current size and back again on reading,
 * so the size must be set before the area.
 */
#include "engine/platform/Display.h"

#include <string>

#include "engine/log/Log.h"

namespace engine {

void Display::SetSize(int width, int height) {
    s_width = width > 0 ? width : 1;
    s_height = height > 0 ? height : 1;
    if (!s_hasSafeArea) return;
    const ScreenRect area = SafeArea();
    // Insets of 40 and 60 leave nothing of a height of 100; once dropped, the area stays off even
    // if the window grows again.
    if (area.width > 0 && area.height > 0) return;
    s_hasSafeArea = false;
    Log::Warning("The safe area no longer fits the window (" + std::to_string(s_width) + "x" +
                 std::to_string(s_height) + "); the whole window is used");
}

ScreenRect Display::SafeArea() {
    const float w = static_cast<float>(s_width), h = static_cast<float>(s_height);
    if (!s_hasSafeArea) return {0, 0, w, h};
    return {s_insets[0], s_insets[1], w - s_insets[0] - s_insets[2], h - s_insets[1] - s_insets[3]};
}

// Keep-awake and vsync stay as they are; old insets go unread while the flag is off.
void Display::Reset() {
    s_width = 540;
    s_height = 960;
    s_hasSafeArea = false;
    s_targetFps = 0;
    s_refreshHz = 60;
    s_fullscreen = false;
}

void Display::SetSafeArea(ScreenRect area) {
    s_hasSafeArea = true;
    s_insets[0] = area.x;
    s_insets[1] = area.y;
    // With a width of 540, x 20 and area width 500 give 20.
    s_insets[2] = static_cast<float>(s_width) - (area.x + area.width);
    s_insets[3] = static_cast<float>(s_height) - (area.y + area.height);
}

}  // namespace engine
