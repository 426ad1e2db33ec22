// StationView: what the HUD reads from the station scene: whether the camera is at the last
// carriage and whether the train drives with its speed trail on.
#pragma once

#include "scene/camera/CameraViewMgr.h"
#include "scene/factory/FactoryView.h"
#include "scene/factory/FactoryViewMgr.h"

namespace catline {

struct StationView {
    // True while the camera stands near the highest carriage (the new-carriage button hides).
    static bool CameraIsClosest() { return CameraViewMgr::Instance().IsClosest(); }
    // True while the current train drives with its speed trail on.
    static bool TrainTrailOn() {
        const FactoryView* view = FactoryViewMgr::Instance().CurrentView();
        return view && view->TrailDriveOn();
    }
};

}  // namespace catline
