/*
 * Builds a Clipboard backend from two captureless functions over SDL's clipboard and installs it;
 * a failed write logs a warning and returns false.
 */
#include "engine/platform/sdl/SdlClipboard.h"

#include <SDL.h>

#include "engine/log/Log.h"
#include "engine/platform/Clipboard.h"

namespace engine {

void InstallSdlClipboard() {
    Clipboard::Backend backend;
    backend.set = [](const std::string& text) {
        if (SDL_SetClipboardText(text.c_str()) == 0) return true;
        Log::Warning(std::string("Clipboard: cannot place text: ") + SDL_GetError());
        return false;
    };
    backend.get = []() -> std::optional<std::string> {
        // Without text on the clipboard the result is nullopt, not an empty string.
        if (SDL_HasClipboardText() != SDL_TRUE) return std::nullopt;
        char* text = SDL_GetClipboardText();
        if (!text) return std::nullopt;
        // SDL allocates the text and the caller must release it with SDL_free, hence the copy
        // first.
        std::string copy(text);
        SDL_free(text);
        return copy;
    };
    Clipboard::Install(std::move(backend));
}

}  // namespace engine
