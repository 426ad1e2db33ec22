// WindowPlacement: the window's size and full-screen state, remembered between runs in
// "window.json" beside the save (not in it: export, import and backups of the save leave it be).
#pragma once

#include <optional>
#include <string>

namespace catline {

struct WindowPlacement {
    static constexpr const char* kFileName = "window.json";
    static constexpr int kMinSide = 200;
    static constexpr int kMaxSide = 8192;

    int width = 0;
    int height = 0;
    bool fullscreen = false;

    // What was stored in `folder`; nothing when there is none, or (with a warning line) when
    // the file does not hold a sane placement.
    static std::optional<WindowPlacement> Load(const std::string& folder);
    // Writes it to `folder`; false (with a warning line) when it cannot.
    bool Store(const std::string& folder) const;
};

}  // namespace catline
