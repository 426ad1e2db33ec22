// Clipboard: the system clipboard's text. A window backend installs the real one; without it
// (headless runs, tests) the text stays inside the process. Depends on nothing.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Clipboard {
public:
    struct Backend {
        // False when the text could not be placed.
        std::function<bool(const std::string&)> set;
        // Nothing when the clipboard holds no text (or cannot be read).
        std::function<std::optional<std::string>()> get;
    };

    static bool SetText(std::string_view text);
    static std::optional<std::string> GetText();

    // Replaces the backend; an empty one goes back to the in-process text.
    static void Install(Backend backend);
    // The in-process text, emptied (tests).
    static void Reset();
};

}  // namespace engine
