/*
 * Keeps the window's size and full-screen flag in a small JSON file. Load accepts a file only when
 * both sides are present and in range, while Store overwrites the file with the current values.
 * Either one logs a warning and reports failure to its caller rather than throwing on bad content.
 */
#include "app/WindowPlacement.h"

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
    // With exceptions turned off, bad JSON gives a discarded value, which is not an object, so the
    // size check below refuses it.
    const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
    WindowPlacement placement;
    const auto side = [&](const char* key, int& out) {
        if (!json.is_object() || !json.contains(key) || !json[key].is_number_integer()) {
            return false;
        }
        // The range is checked at 64 bits before narrowing: 4294967496 is refused here, but cut to
        // 32 bits it would pass as 200.
        const int64_t value = json[key].get<int64_t>();
        if (value < kMinSide || value > kMaxSide) return false;
        out = static_cast<int>(value);
        return true;
    };
    if (!side("width", placement.width) || !side("height", placement.height)) {
        engine::Log::Warning("Window: ignoring " + path.string() + ", it holds no window size");
        return std::nullopt;
    }
    // The flag is optional: without it, or with another type, the size still counts and the window
    // starts windowed.
    if (json.contains("fullscreen") && json["fullscreen"].is_boolean()) {
        placement.fullscreen = json["fullscreen"].get<bool>();
    }
    return placement;
}

bool WindowPlacement::Store(const std::string& folder) const {
    const std::filesystem::path path = std::filesystem::path(folder) / kFileName;
    const nlohmann::json json = {{"width", width}, {"height", height}, {"fullscreen", fullscreen}};
    std::ofstream out(path, std::ios::trunc);
    out << json.dump() << "\n";
    if (!out) {
        engine::Log::Warning("Window: could not store the window size in " + path.string());
        return false;
    }
    return true;
}

}  // namespace catline
