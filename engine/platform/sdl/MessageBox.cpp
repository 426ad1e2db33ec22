/*
 * Shows SDL's blocking error box with no parent window, mapping SDL's zero to true.
 */
#include "engine/platform/sdl/MessageBox.h"

#include <SDL.h>

namespace engine {

bool ShowErrorBox(const std::string& title, const std::string& text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) ==
           0;
}

}  // namespace engine
