// AppIcon: the program's icon for the desktop and the window: the loading screen's cat on a
// sky-blue tile above a stretch of rail, drawn at any size.
#pragma once

#include <string>

namespace tools {

// Writes "<assets>/icons/catline_<N>.png" for N = 64, 128 and 256.
bool WriteAppIcons(const std::string& assetsFolder);

}  // namespace tools
