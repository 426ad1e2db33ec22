// SdlWindow: the game's window (resizable, at least 360 x 640, full screen by F11, Alt+Enter or
// Display::SetFullscreen) and its events: pointer input, the wheel and the zoom keys go to
// engine::Input, Escape to the back key, size changes to Display; focus changes, minimising,
// exposure and the quit request (the close button, Ctrl+Q) come back to the caller.
// Depends on input, platform/Display, SDL2 and SDL2_image.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Display.h"

struct SDL_Window;
struct SDL_KeyboardEvent;

namespace engine {

// What happened since the last poll, besides pointer input.
struct WindowEvents {
    bool quit = false;
    bool focusLost = false;
    bool focusGained = false;
    bool resized = false;
    bool minimized = false;
    bool restored = false;  // shown again after being minimised
    bool exposed = false;   // the window's picture must be drawn again
    bool input = false;     // the player pressed, moved, turned the wheel or typed
};

// Where a window stands: its inner area in desktop pixels (y down from the desktop's top).
struct WindowRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const WindowRect&) const = default;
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

    static constexpr int kMinWidth = 360;
    static constexpr int kMinHeight = 640;

    // Starts the video system (also done by Open); false, with an error line, without video.
    bool StartVideo();
    // The usable area of each screen (without panels and docks), the first the primary one.
    // Empty before StartVideo.
    std::vector<WindowRect> UsableAreas() const;
    // Opens the window at this size (pixels), at `position` (centred on the primary screen
    // without one), maximised when asked; false, with an error line, when there is no video.
    bool Open(const std::string& title, int width, int height,
              std::optional<WindowRect> position = {}, bool maximized = false);
    void Close();
    // The window's icon from a PNG file; false (with a warning line) when it cannot be read.
    bool SetIcon(const std::string& pngPath);
    // Full screen at the desktop's resolution, or back to the window.
    void SetFullscreen(bool on);
    bool fullscreen() const { return fullscreen_; }
    // The size of the window when not full screen, in pixels.
    int windowedWidth() const { return windowedWidth_; }
    int windowedHeight() const { return windowedHeight_; }
    // The window's inner area when neither maximised nor full screen.
    WindowRect windowedRect() const {
        return {windowedX_, windowedY_, windowedWidth_, windowedHeight_};
    }
    bool maximized() const { return maximized_; }
    bool minimized() const { return minimized_; }
    // Drains the event queue.
    WindowEvents Poll();
    SDL_Window* handle() const { return window_; }
    bool focused() const { return focused_; }

private:
    // Follows the window's size, place and state after an event.
    void TrackPlacement();
    void HandleKey(const SDL_KeyboardEvent& key, WindowEvents& out);

    SDL_Window* window_ = nullptr;
    bool focused_ = true;
    bool minimized_ = false;
    bool fullscreen_ = false;
    int windowedWidth_ = 0;
    int windowedHeight_ = 0;
    int windowedX_ = 0;
    int windowedY_ = 0;
    bool maximized_ = false;
    bool videoStarted_ = false;
};

}  // namespace engine
