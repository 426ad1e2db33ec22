// Behaviour: a component with per-frame steps and its own resumable routines.
// Depends on core and routine.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/routine/RoutineHost.h"

namespace engine {

// A component the scene steps every frame while it is active and enabled.
//
// The scene calls only the steps a behaviour has: the base versions of Update, LateUpdate and
// FixedUpdate do nothing, and once one of them runs the scene stops calling that step for this
// behaviour. So an override never calls the base version (there is nothing in it to call).
class Behaviour : public Component {
public:
    Behaviour() { isBehaviour_ = true; }
    Behaviour(const Behaviour& other) : Component(other) { isBehaviour_ = true; }
    ~Behaviour() override;

    virtual void Update();
    virtual void LateUpdate();
    // Called once per fixed step (Time::fixedDeltaTime), before the frame's Update.
    virtual void FixedUpdate();

    // Whether the scene calls Update each frame (true unless switched off). A behaviour with
    // nothing to do for a while, an effect waiting to be played, switches it off until it has
    // work again; either way it keeps its place in the order of the frame.
    void SetUpdateWanted(bool wanted);
    bool updateWanted() const { return (asleep_ & kStepUpdate) == 0; }

    // Routines hosted by this component; they stop when its object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine, std::string name = {});
    bool StopRoutine(RoutineHandle handle);
    int StopRoutine(std::string_view name);
    void StopAllRoutines();
    RoutineHost& Routines();
    bool HasRoutines() const { return routines_ != nullptr && routines_->RunningCount() > 0; }

private:
    friend class Scene;
    friend class Component;
    // The frame's steps, and the scene's lists that hold a behaviour.
    enum : uint8_t {
        kStepUpdate = 1,
        kStepLate = 2,
        kStepFixed = 4,
        kListStart = 8,
        kListRoutines = 16,
    };
    // The scene takes note of a change of the steps wanted or of a new routine host.
    void StepsChanged();

    std::unique_ptr<RoutineHost> routines_;
    uint64_t order_ = 0;    // when it joined its scene, 1 for the first; 0 before
    uint8_t noStep_ = 0;    // steps whose empty base version ran
    uint8_t asleep_ = 0;    // steps switched off for now
    uint8_t listed_ = 0;    // the scene's lists it is in
    bool leaving_ = false;  // destroyed: about to leave the lists
};

}  // namespace engine
