// CoDelegator: the scene component that hosts the game's resumable routines, so that routines
// outlive the windows and views that start them.
#pragma once

#include "framework/core/SingletonComponent.h"

namespace catline {

class CoDelegator : public SingletonComponent<CoDelegator> {
    ENGINE_COMPONENT(CoDelegator)
public:
    engine::RoutineHandle StartRoutine(engine::Routine routine, std::string name = {}) {
        return Routines().Start(std::move(routine), std::move(name));
    }
    bool StopRoutine(engine::RoutineHandle handle) { return Routines().Stop(handle); }
    int StopRoutine(std::string_view name) { return Routines().Stop(name); }
};

}  // namespace catline
