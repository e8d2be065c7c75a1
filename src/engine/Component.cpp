/*
 * Forwards a component's enabling, routines and change notes to its world, reached through the
 * owner. Apart from the change note, these methods use the owner without a null test, so they
 * belong after attaching.
 */
#include "engine/Component.h"

#include "engine/Routine.h"
#include "engine/RoutineScheduler.h"
#include "engine/World.h"

namespace Engine {

World& Component::GetWorld() const {
    return owner_->GetWorld();
}

void Component::NoteDrawnChange() const {
    // Not attached yet: attaching notes the change.
    if (owner_) owner_->GetWorld().NoteDrawnChange();
}

void Component::SetEnabled(bool enabled) {
    GetWorld().SetComponentEnabled(*this, enabled);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !IsDestroyed() && owner_->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return GetWorld().Routines().Start(*this, std::move(routine));
}

bool Component::StopRoutine(RoutineHandle routine) {
    // The handle alone picks the routine; StopAllRoutines passes this component instead.
    return GetWorld().Routines().Stop(routine);
}

void Component::StopAllRoutines() {
    GetWorld().Routines().StopAll(*this);
}

}  // namespace Engine
