// BackKey: what Escape (a phone's back button) does. It closes the newest window that lets the
// player close it; with no such window open it closes an open carriage panel; with nothing
// open it opens the settings.
#pragma once

namespace catline {

void PressBackKey();

}  // namespace catline
