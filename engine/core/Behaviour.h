// Behaviour: a component with per-frame steps and its own resumable routines.
// Depends on core and routine.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/routine/RoutineHost.h"

namespace engine {

// A component the scene steps every frame while it is active and enabled.
class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other) {}
    ~Behaviour() override;

    virtual void Update() {}
    virtual void LateUpdate() {}
    // Called once per fixed step (Time::fixedDeltaTime), before the frame's Update.
    virtual void FixedUpdate() {}

    // Routines hosted by this component; they stop when its object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine, std::string name = {});
    bool StopRoutine(RoutineHandle handle);
    int StopRoutine(std::string_view name);
    void StopAllRoutines();
    RoutineHost& Routines();
    bool HasRoutines() const { return routines_ != nullptr && routines_->RunningCount() > 0; }

private:
    friend class Scene;
    std::unique_ptr<RoutineHost> routines_;
};

}  // namespace engine
