// Assets: reads files from the assets folder by a path relative to it, never outside it.
// Depends on engine/log.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The assets root and confined reads below it.
class Assets {
public:
    // The folder all relative paths are resolved against ("assets" until set).
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();

    // The whole file as text; nothing when it is missing, not a regular file, or the path leaves
    // the root (absolute paths and ".." steps are refused with an error line).
    static std::optional<std::string> ReadText(std::string_view relativePath);

    // Whether a relative path stays inside the root (no absolute path, no ".." step).
    static bool IsConfined(std::string_view relativePath);
};

}  // namespace engine
