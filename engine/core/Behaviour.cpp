#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

Behaviour::~Behaviour() = default;

// The empty steps: once one has run, the scene calls it no more for this behaviour.
void Behaviour::Update() {
    noStep_ |= kStepUpdate;
    StepsChanged();
}

void Behaviour::LateUpdate() {
    noStep_ |= kStepLate;
    StepsChanged();
}

void Behaviour::FixedUpdate() {
    noStep_ |= kStepFixed;
    StepsChanged();
}

void Behaviour::SetUpdateWanted(bool wanted) {
    if (wanted == updateWanted()) return;
    if (wanted) {
        asleep_ &= static_cast<uint8_t>(~kStepUpdate);
    } else {
        asleep_ |= kStepUpdate;
    }
    StepsChanged();
}

void Behaviour::StepsChanged() {
    if (order_ == 0 || !HasOwner()) return;  // the scene reads the flags when it takes it in
    if (Scene* scene = gameObject().scene()) scene->StepsChanged(*this);
}

RoutineHost& Behaviour::Routines() {
    if (!routines_) {
        routines_ = std::make_unique<RoutineHost>();
        StepsChanged();
    }
    return *routines_;
}

RoutineHandle Behaviour::StartRoutine(Routine routine, std::string name) {
    return Routines().Start(std::move(routine), std::move(name));
}

bool Behaviour::StopRoutine(RoutineHandle handle) {
    return routines_ ? routines_->Stop(handle) : false;
}

int Behaviour::StopRoutine(std::string_view name) { return routines_ ? routines_->Stop(name) : 0; }

void Behaviour::StopAllRoutines() {
    if (routines_) routines_->StopAll();
}

}  // namespace engine
