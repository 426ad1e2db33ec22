// SdlWindow: the game's window (portrait, resizable) and its events: pointer input goes to
// engine::Input, size changes to Display, and focus changes and the quit request come back to
// the caller. Depends on input, platform/Display and SDL2.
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
};

class SdlWindow {
public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Opens the window at this size (pixels); false, with an error line, when there is no video.
    bool Open(const std::string& title, int width, int height);
    void Close();
    // Drains the event queue.
    WindowEvents Poll();
    SDL_Window* handle() const { return window_; }
    bool focused() const { return focused_; }

private:
    SDL_Window* window_ = nullptr;
    bool focused_ = true;
    bool videoStarted_ = false;
};

}  // namespace engine
