// MessageBox: a plain error box for what the player must see although the game never opens its
// window. Depends on SDL2.
#pragma once

#include <string>

namespace engine {

// Shows the box and waits for the player; false when no box can be shown (no display).
bool ShowErrorBox(const std::string& title, const std::string& text);

}  // namespace engine
