// HudKeepOut: where the fixed interface over the station is drawn (the currency bar, the clock,
// the side, collect and bottom buttons), handed to the panels in the scene to keep off.
#pragma once

namespace catline {

class HudKeepOut {
public:
    // The keep-out source of the fixed interface (the scene's markers are another).
    static constexpr int kSource = 1;
    // Publishes the rectangles of the shown HUD windows as of their last layout; once a frame.
    static void Publish();
};

}  // namespace catline
