// Keeps the started routines and resumes those whose wait is over.
#pragma once

#include "engine/core/routine.h"

namespace Engine {

class Component;

class Routines {
 public:
  static RoutineId Start(Component& owner, Routine routine);
  static void Stop(RoutineId id);
  static void StopAllOf(const Component& owner);
  static bool IsRunning(RoutineId id);

  static void ResumeWaiting();
  static void ResumeAtEndOfFrame();

 private:
  static void resume(size_t index);
  template <class IsDue>
  static void resumeIf(IsDue isDue);
};

}  // namespace Engine
