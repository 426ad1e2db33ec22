#include "engine/resources/Assets.h"

#include <fstream>
#include <system_error>

#include "engine/log/Log.h"

namespace engine {

namespace {

std::filesystem::path& RootPath() {
    // Built on first use, so it is ready even for static initialisers in other files.
    static std::filesystem::path root = "assets";
    return root;
}

}  // namespace

void Assets::SetRoot(const std::filesystem::path& root) { RootPath() = root; }

const std::filesystem::path& Assets::Root() { return RootPath(); }

bool Assets::IsConfined(std::string_view relativePath) {
    if (relativePath.empty()) return false;
    if (relativePath.find('\0') != std::string_view::npos) return false;
    std::filesystem::path path{std::string(relativePath)};
    // On Windows "C:name" is not absolute but has a root name, and joining it could replace the
    // root, so each form is tested.
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
    // Backslashes are not separators here, but refuse them so a path means the same everywhere.
    if (relativePath.find('\\') != std::string_view::npos) return false;
    // Any such step is refused, even in "a/../b", which would end up inside.
    for (const auto& part : path) {
        if (part == "..") return false;
    }
    return true;
}

std::optional<std::string> Assets::ReadText(std::string_view relativePath) {
    if (!IsConfined(relativePath)) {
        Log::Error("Assets: refused path outside the assets folder: " + std::string(relativePath));
        return std::nullopt;
    }
    const std::filesystem::path full = RootPath() / std::string(relativePath);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(full, ec)) return std::nullopt;
    std::ifstream in(full, std::ios::binary);
    if (!in) return std::nullopt;
    // Read into a string sized for the file: growing it byte by byte leaves up to twice the
    // file's size allocated, and clips keep their bytes for as long as they play.
    std::string text;
    if (const auto size = std::filesystem::file_size(full, ec); !ec) text.reserve(size);
    char chunk[1 << 16];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        text.append(chunk, static_cast<size_t>(in.gcount()));
    }
    if (in.bad()) return std::nullopt;
    return text;
}

}  // namespace engine
