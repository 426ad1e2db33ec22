#include "engine/core/Behaviour.h"

namespace engine {

Behaviour::~Behaviour() = default;

RoutineHost& Behaviour::Routines() {
    if (!routines_) routines_ = std::make_unique<RoutineHost>();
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
