// VolumeSliders: the settings window's Sound and Music volume sliders (0 to 100 per cent in
// steps of five) with their figures; a change is stored and heard at once.
#pragma once

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {
class Transform;
}

namespace catline {

class VolumeSliders {
public:
    // Finds the sliders under the window ("Root/BG/Layout/Volume/...") and binds them.
    void Bind(engine::Transform& window);
    // Shows the stored volumes.
    void Refresh();

private:
    engine::Weak<engine::Slider> sound_, music_;
    engine::Weak<engine::Text> soundFigure_, musicFigure_;
};

}  // namespace catline
