// AppIcon: the program's icon for the desktop and the window: the loading screen's cat on a
// sky-blue tile above a stretch of rail, drawn at any size and written as SVG from one drawing.
#pragma once

#include <string>

namespace tools {

// Writes the window's "<assets>/icons/catline_64.png", and the desktop's icons
// "<packaging>/icons/catline_<N>.png" for N = 16, 24, 32, 48, 64, 128 and 256 with the
// scalable "<packaging>/icons/catline.svg".
bool WriteAppIcons(const std::string& assetsFolder, const std::string& packagingFolder);

}  // namespace tools
