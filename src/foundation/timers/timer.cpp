/*
 * Runs each timer as a routine hosted by TimerManager, which therefore has to have started before
 * a timer does.
 */
#include "foundation/timers/timer.h"

namespace Common {
namespace {

Routine waitAndCall(float duration, Action callback, bool repeat) {
  do {
    co_await Seconds{duration};
    if (callback) callback();
  } while (repeat);
}

}  // namespace

Timer Timer::Start(float duration, Action callback, bool repeat) {
  Timer timer{duration, std::move(callback), repeat};
  timer.Start();
  return timer;
}

void Timer::Start() {
  Stop();
  mfStartTime = Time::unscaledTime();
  // The routine takes its own copies of the duration and callback, so it needs nothing from this
  // object.
  mRoutine = TimerManager::StartTimer(waitAndCall(mfDuration, mCallback, mbRepeat));
}

}  // namespace Common
