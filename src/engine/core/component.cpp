/*
 * Turns a component's switches into OnEnable and OnDisable calls, and ties its routines to their
 * owner.
 */
#include "engine/core/component.h"

#include "engine/core/routines.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace Engine {

const std::string& Component::name() const { return mSceneObject->name(); }

void Component::setEnabled(bool enabled) {
  mbEnabled = enabled;
  updateRunning();
}

void Component::updateRunning() {
  const bool shouldRun = mbMayRun && mbEnabled && mSceneObject->activeInHierarchy();
  if (shouldRun == mbRunning) return;
  // Set before the hook runs, so that a hook which calls setEnabled compares against the new
  // state.
  mbRunning = shouldRun;
  if (shouldRun && !mbStarted) World::requestStart(*this);
  Guarded([&] { shouldRun ? OnEnable() : OnDisable(); });
}

RoutineId Component::StartRoutine(Routine routine) {
  if (mbDestroyed || !mSceneObject->activeInHierarchy()) return {};
  // Set before Start, which already runs the first step: that step may call StopAllRoutines.
  mbHasRoutines = true;
  return Routines::Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
  if (mbHasRoutines) Routines::Stop(id);
}

void Component::StopAllRoutines() {
  if (std::exchange(mbHasRoutines, false)) Routines::StopAllOf(*this);
}

}  // namespace Engine
