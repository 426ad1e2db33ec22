/*
 * Remembers a window's size, place and state as JSON in the save folder, and works out where a
 * window may stand. Loading checks only that each number is in range; it knows nothing of the
 * current screens, so a loaded placement has to go through KeepOnScreen before a window is opened
 * with it. Both fitting rules treat the first area in the list as the fallback screen.
 */
#include "app/WindowPlacement.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/log/Log.h"

namespace catline {

std::optional<WindowPlacement> WindowPlacement::Load(const std::string& folder) {
    const std::filesystem::path path = std::filesystem::path(folder) / kFileName;
    std::ifstream in(path);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, malformed text gives a discarded value, which fails the is_object test
    // in `side` and so ends in the warning below.
    const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
    WindowPlacement placement;
    const auto side = [&](const char* key, int& out) {
        if (!json.is_object() || !json.contains(key) || !json[key].is_number_integer()) {
            return false;
        }
        const int64_t value = json[key].get<int64_t>();
        if (value < kMinSide || value > kMaxSide) return false;
        out = static_cast<int>(value);
        return true;
    };
    if (!side("width", placement.width) || !side("height", placement.height)) {
        engine::Log::Warning("Window: ignoring " + path.string() + ", it holds no window size");
        return std::nullopt;
    }
    // The size check has already proved that `json` is an object, so a missing or mistyped flag
    // just keeps its default.
    const auto flag = [&](const char* key, bool& out) {
        if (json.contains(key) && json[key].is_boolean()) out = json[key].get<bool>();
    };
    flag("fullscreen", placement.fullscreen);
    flag("maximized", placement.maximized);
    const auto coordinate = [&](const char* key, int& out) {
        if (!json.contains(key) || !json[key].is_number_integer()) return false;
        const int64_t value = json[key].get<int64_t>();
        if (value < -kMaxSide * 4 || value > kMaxSide * 4) return false;
        out = static_cast<int>(value);
        return true;
    };
    // Both coordinates must pass; a bad one costs only the position, not the size.
    placement.hasPosition = coordinate("x", placement.x) && coordinate("y", placement.y);
    return placement;
}

WindowPlacement WindowPlacement::FirstStart(const DesktopRect& usable) {
    WindowPlacement p;
    double h = usable.height * kFirstStartShare;
    double w = h * 9.0 / 16.0;
    // On a narrow area the width decides instead: 500x1000 first gives 506x900, wider than 450, so
    // it becomes 450x800.
    if (w > usable.width * kFirstStartShare) {
        w = usable.width * kFirstStartShare;
        h = w * 16.0 / 9.0;
    }
    p.width = static_cast<int>(w);
    p.height = static_cast<int>(h);
    p.hasPosition = true;
    p.x = usable.x + (usable.width - p.width) / 2;
    p.y = usable.y + (usable.height - p.height) / 2;
    return p;
}

void WindowPlacement::CapToArea(int& width, int& height, const DesktopRect& usable) {
    if (width <= 0 || height <= 0 || usable.width <= 0 || usable.height <= 0) return;
    // The 1.0 keeps a small window from being enlarged; 2000x1000 in a 1000x800 area gives 0.5, so
    // 1000x500.
    const double fit = std::min({1.0, static_cast<double>(usable.width) / width,
                                 static_cast<double>(usable.height) / height});
    width = static_cast<int>(width * fit);
    height = static_cast<int>(height * fit);
}

void WindowPlacement::KeepOnScreen(const std::vector<DesktopRect>& areas) {
    if (areas.empty()) return;
    const DesktopRect& first = areas.front();
    bool fitsSomewhere = false;
    for (const DesktopRect& a : areas) {
        fitsSomewhere = fitsSomewhere || (width <= a.width && height <= a.height);
    }
    if (!fitsSomewhere) {
        CapToArea(width, height, first);
        // The old corner belonged to the larger window, so dropping it forces the centring below.
        hasPosition = false;
    }
    // The top strip where the title bar is grabbed.
    bool reachable = false;
    for (const DesktopRect& a : areas) {
        const int left = std::max(x, a.x), right = std::min(x + width, a.x + a.width);
        const int top = std::max(y, a.y), bottom = std::min(y + kGripHeight, a.y + a.height);
        // One screen must hold enough of the strip by itself: a 500 wide window at x 1850 shows 70
        // of a 1920 wide screen, under 120, and is centred.
        reachable = reachable ||
                    (right - left >= std::min(kGripWidth, width) && bottom - top > 0 && y >= a.y);
    }
    if (!hasPosition || !reachable) {
        hasPosition = true;
        x = first.x + (first.width - width) / 2;
        // A window that fits only another screen may be taller than the first; the clamp keeps its
        // top edge visible.
        y = first.y + std::max(0, (first.height - height) / 2);
    }
}

bool WindowPlacement::Store(const std::string& folder) const {
    const std::filesystem::path path = std::filesystem::path(folder) / kFileName;
    nlohmann::json json = {
        {"width", width}, {"height", height}, {"maximized", maximized}, {"fullscreen", fullscreen}};
    if (hasPosition) {
        json["x"] = x;
        json["y"] = y;
    }
    std::ofstream out(path, std::ios::trunc);
    out << json.dump() << "\n";
    // A failed open also leaves the stream in a failed state, so this one test covers opening and
    // writing.
    if (!out) {
        engine::Log::Warning("Window: could not store the window size in " + path.string());
        return false;
    }
    return true;
}

}  // namespace catline
