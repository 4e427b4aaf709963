// Progress from 0 to 1 over a stretch of time, for a routine that waits a frame in each round:
//   for (const float mu : Ramp::RealTime(0.8f)) { ...; co_await NextFrame{}; }
// The first value is 0 (1 for an empty stretch) and the last is exactly 1.
#pragma once

#include "engine/core/time.h"
#include "engine/math/scalars.h"

namespace Engine {

class Ramp {
 public:
  static Ramp RealTime(float seconds) { return {&Time::preciseUnscaledTime, seconds}; }
  static Ramp GameTime(float seconds) { return {&Time::preciseTime, seconds}; }

  struct End {};
  Ramp begin() const { return *this; }
  static End end() { return {}; }
  float operator*() const { return mfMu; }
  bool operator!=(End) const { return !mbDone; }
  void operator++() {
    mbDone = mfMu >= 1;
    if (!mbDone) mfMu = Clamp01(float(mClock() - mdStart) / mfSeconds);
  }

 private:
  Ramp(double (*clock)(), float seconds)
      : mClock(clock), mdStart(clock()), mfSeconds(seconds), mfMu(seconds > 0 ? 0 : 1) {}

  double (*mClock)();
  double mdStart;
  float mfSeconds;
  float mfMu;
  bool mbDone = false;
};

}  // namespace Engine
