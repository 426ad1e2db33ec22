// SpinArt: the prize wheel's own atlas "SpinUI": one white segment wedge (tinted per segment by
// the layout), the rim with its lamps, the hub and the pointer.
#pragma once

#include <string>

namespace tools {

// Writes "<folder>/SpinUI.png" and "<folder>/SpinUI.json"; false on a write failure.
bool WriteSpinAtlas(const std::string& folder);

}  // namespace tools
