// SdlWindow: the game's window (portrait, resizable, F11 for full screen) and its events: pointer
// input goes to engine::Input, size changes to Display, and focus changes, minimising and the
// quit request come back to the caller. Depends on input, platform/Display, SDL2 and SDL2_image.
#pragma once

#include <string>

struct SDL_Window;

namespace engine {

// What happened since the last poll, besides pointer input.
struct WindowEvents {
    bool quit = false;
    bool focusLost = false;
    bool focusGained = false;
    bool resized = false;
    bool minimized = false;
    bool restored = false;  // shown again after being minimised
};

class SdlWindow {
public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // The name of the invisible video driver (SDL's "offscreen" or "dummy") that SDL fell back to
    // on its own, for a display it could not reach; empty when a real display is there, or when
    // SDL_VIDEODRIVER asked for that driver by name (tests do).
    static std::string InvisibleFallback();
    // Opens the window at this size (pixels); false, with an error line, when there is no video.
    bool Open(const std::string& title, int width, int height);
    void Close();
    // The window's icon from a PNG file; false (with a warning line) when it cannot be read.
    bool SetIcon(const std::string& pngPath);
    // Full screen at the desktop's resolution, or back to the window.
    void SetFullscreen(bool on);
    bool fullscreen() const { return fullscreen_; }
    // The size of the window when not full screen, in pixels.
    int windowedWidth() const { return windowedWidth_; }
    int windowedHeight() const { return windowedHeight_; }
    // Drains the event queue.
    WindowEvents Poll();
    SDL_Window* handle() const { return window_; }
    bool focused() const { return focused_; }

private:
    SDL_Window* window_ = nullptr;
    bool focused_ = true;
    bool minimized_ = false;
    bool fullscreen_ = false;
    int windowedWidth_ = 0;
    int windowedHeight_ = 0;
    bool videoStarted_ = false;
};

}  // namespace engine
