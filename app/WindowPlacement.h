// WindowPlacement: the window's size, place, and maximised and full-screen states, remembered
// between runs in "window.json" beside the save (not in it: export, import and backups of the
// save leave it be), and the rules that fit a window to the screens it may stand on.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace catline {

// A rectangle in desktop pixels (y down from the desktop's top).
struct DesktopRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const DesktopRect&) const = default;
};

struct WindowPlacement {
    static constexpr const char* kFileName = "window.json";
    static constexpr int kMinSide = 200;
    static constexpr int kMaxSide = 8192;
    // The smallest window the game is laid out for.
    static constexpr int kMinWidth = 360;
    static constexpr int kMinHeight = 640;
    // On a first start the window takes at most this share of the usable height.
    static constexpr double kFirstStartShare = 0.9;
    // Of a window's top strip (its title bar's neighbourhood) at least this much must lie on
    // a screen for the window to count as reachable.
    static constexpr int kGripWidth = 120;
    static constexpr int kGripHeight = 40;

    int width = 0;
    int height = 0;
    bool hasPosition = false;  // x and y hold where it stood
    int x = 0;
    int y = 0;
    bool maximized = false;
    bool fullscreen = false;

    DesktopRect rect() const { return {x, y, width, height}; }

    // What was stored in `folder`; nothing when there is none, or (with a warning line) when
    // the file does not hold a sane placement.
    static std::optional<WindowPlacement> Load(const std::string& folder);
    // Writes it to `folder`; false (with a warning line) when it cannot.
    bool Store(const std::string& folder) const;

    // The first start: portrait 9:16, at most 90% of the usable height (and of its width),
    // centred on the usable area.
    static WindowPlacement FirstStart(const DesktopRect& usable);
    // Shrinks `width` x `height`, keeping its shape, until it fits the usable area (a window
    // asked for on the command line).
    static void CapToArea(int& width, int& height, const DesktopRect& usable);
    // Kept on a visible screen: a window larger than every screen is brought down to the first
    // one's size, and one whose top strip lies on no screen is centred on the first one.
    // `areas` empty: left as it is.
    void KeepOnScreen(const std::vector<DesktopRect>& areas);
};

}  // namespace catline
