// StationView: what the HUD reads from the station scene: whether the camera is at the last
// carriage and whether the train drives with its speed trail on. Until the station scene
// exists the answers keep the new-carriage button and the speed lines hidden.
#pragma once

namespace catline {

struct StationView {
    // True while the camera stands at the highest carriage (the new-carriage button hides).
    static bool CameraIsClosest() { return true; }
    // True while the current train drives with its speed trail on.
    static bool TrainTrailOn() { return false; }
};

}  // namespace catline
