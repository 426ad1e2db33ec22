// SpinArt: the prize wheel's own atlas "SpinUI": the rim with its lamps, the hub and the
// pointer (the coloured face is drawn by the game as triangles).
#pragma once

#include <string>

namespace tools {

// Writes "<folder>/SpinUI.png" and "<folder>/SpinUI.json"; false on a write failure.
bool WriteSpinAtlas(const std::string& folder);

}  // namespace tools
