#include "engine/platform/Display.h"

namespace engine {

void Display::SetSize(int width, int height) {
    s_width = width > 0 ? width : 1;
    s_height = height > 0 ? height : 1;
}

ScreenRect Display::SafeArea() {
    if (s_hasSafeArea) return s_safeArea;
    return {0, 0, static_cast<float>(s_width), static_cast<float>(s_height)};
}

void Display::Reset() {
    s_width = 540;
    s_height = 960;
    s_hasSafeArea = false;
    s_safeArea = {};
    s_targetFps = 0;
    s_refreshHz = 60;
    s_fullscreen = false;
}

void Display::SetSafeArea(ScreenRect area) {
    s_hasSafeArea = true;
    s_safeArea = area;
}

}  // namespace engine
