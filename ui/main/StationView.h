// StationView: what the HUD reads from the station scene: whether the camera is at the last
// carriage and whether the train drives with its speed trail on. The station has no train view
// with a trail yet, so the speed lines stay hidden until it has.
#pragma once

#include "scene/camera/CameraViewMgr.h"

namespace catline {

struct StationView {
    // True while the camera stands near the highest carriage (the new-carriage button hides).
    static bool CameraIsClosest() { return CameraViewMgr::Instance().IsClosest(); }
    // True while the current train drives with its speed trail on.
    static bool TrainTrailOn() { return false; }
};

}  // namespace catline
