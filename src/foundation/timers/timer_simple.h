// A stopwatch on game time.
#pragma once

#include "engine/core/time.h"
#include "engine/math/scalars.h"
#include "foundation/prelude.h"

namespace Common {

// Runs from its construction. Reset moves the mark to now and keeps the duration.
class TimerSimple {
 public:
  TimerSimple() = default;
  explicit TimerSimple(float duration) : mfDuration(duration) {}

  void Reset() { mfTimeMark = Time::preciseTime(); }
  bool IsFinished(float timeToCheck) const { return elapsed() >= timeToCheck; }
  // With the default duration of 0 it is finished at once.
  bool IsFinished() const { return IsFinished(mfDuration); }
  // In [0, 1].
  float Progress(float timeToCheck) const { return timeToCheck == 0 ? 1 : Clamp01(elapsed() / timeToCheck); }
  float Progress() const { return Progress(mfDuration); }

 private:
  // Subtracts in double and narrows only the difference, so short spans stay precise late in a
  // long run.
  float elapsed() const { return float(Time::preciseTime() - mfTimeMark); }

  double mfTimeMark = Time::preciseTime();
  float mfDuration = 0;
};

}  // namespace Common
