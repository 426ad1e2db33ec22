// UiTypes: registers every component type of the interface (engine controls, window
// framework, the game's windows) so that layouts can name them. Called once at start-up.
#pragma once

namespace catline {

void RegisterUiTypes();

}  // namespace catline
