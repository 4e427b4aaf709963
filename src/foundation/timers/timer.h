// Calls back after a stretch of game time, once or repeatedly.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "foundation/prelude.h"

namespace Common {

// Hosts every timer's routine, so the timers stop with it.
class TimerManager : public Component {
 public:
  void OnStart() override { sInstance = this; }

  static RoutineId StartTimer(Routine routine) { return sInstance->StartRoutine(std::move(routine)); }
  static void StopTimer(RoutineId routine) { sInstance->StopRoutine(routine); }

 private:
  static inline Ref<TimerManager> sInstance;
};

// A started timer runs on even if this object is dropped.
class Timer {
 public:
  Timer(float duration, Action callback, bool repeat)
      : mfDuration(duration), mbRepeat(repeat), mCallback(std::move(callback)) {}
  static Timer Start(float duration, Action callback, bool repeat);

  // Starting a running timer starts it afresh.
  void Start();
  void Stop() { TimerManager::StopTimer(mRoutine); }
  // Periods of real time since the start; it grows past 1.
  float progress() const { return (Time::unscaledTime() - mfStartTime) / mfDuration; }

 private:
  float mfStartTime = 0;
  float mfDuration;
  bool mbRepeat;
  Action mCallback;
  RoutineId mRoutine{};
};

}  // namespace Common
