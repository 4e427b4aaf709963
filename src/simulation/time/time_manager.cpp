/*
 * Merges three scale requests by taking their minimum. The held scale moves each frame in real
 * time, a timed routine eases its own scale back to 1, and popups set theirs at once. With a
 * manager present each of these ends in applySlowest(), so no request overwrites another.
 */
#include "simulation/time/time_manager.h"

#include <algorithm>

#include "engine/core/ramp.h"

namespace Zorvane {

void TimeManager::OnFrame() {
  if (mbIsRealtime) return;
  const float change = mbSlowMotionActive ? -Time::unscaledDeltaTime() : Time::unscaledDeltaTime();
  mfHeldScale = Clamp(mfHeldScale + change, ACTIVE_SLOW_MOTION_RATE, 1);
  // Rest needs full scale and a released hold. Rising from 0.1 takes 0.9 real seconds, and
  // SlowMotion() does nothing until then.
  mbIsRealtime = mfHeldScale == 1 && !mbSlowMotionActive;
  applySlowest();
}

void TimeManager::SetSlowMotionActive(bool active) {
  if (!sInstance) return;
  sInstance->mbSlowMotionActive = active;
  // Wakes OnFrame(). Releasing leaves the flag down, because OnFrame() still has to raise the
  // scale.
  if (active) sInstance->mbIsRealtime = false;
}

void TimeManager::SlowMotion(float durationSeconds) {
  if (!sInstance || !sInstance->mbIsRealtime) return;
  sInstance->StartRoutine(sInstance->slowMotionForDuration(durationSeconds));
}

void TimeManager::SetPopupScale(float scale) {
  if (!sInstance) return setTimeScale(scale);
  sInstance->mfPopupScale = scale;
  sInstance->applySlowest();
}

Routine TimeManager::slowMotionForDuration(float durationSeconds) {
  const float atFullSpeed = durationSeconds * SLOW_MOTION_RETURN_THRESHOLD;
  co_await Seconds{atFullSpeed};
  for (const float mu : Ramp::GameTime(durationSeconds - atFullSpeed)) {
    // For a duration of 2, one second passes first, then this scale drops to 0.25 and climbs to 1
    // over another second of game time.
    mfTimedScale = Lerp(SLOW_MOTION_RATE, 1, mu);
    applySlowest();
    co_await NextFrame{};
  }
}

void TimeManager::applySlowest() const { setTimeScale(std::min({mfHeldScale, mfTimedScale, mfPopupScale})); }

// The physics step shrinks with the scale, so that slow motion stays smooth.
void TimeManager::setTimeScale(float timeScale) {
  Time::setTimeScale(timeScale);
  Time::setFixedDeltaTime(DEFAULT_PHYSICS_TIMESTEP_FRACTION * timeScale);
}

}  // namespace Zorvane
