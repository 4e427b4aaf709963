// The one writer of the engine's time scale. Held slow motion, the slow moment after a decay and the popups
// each ask for a scale, and the slowest of them holds. The static operations act on the scene's manager.
#pragma once

#include "engine/core/component.h"
#include "foundation/prelude.h"

namespace Zorvane {

class TimeManager : public Component {
 public:
  static constexpr float DEFAULT_PHYSICS_TIMESTEP_FRACTION = 0.02f;
  static constexpr float SLOW_MOTION_RATE = 0.25f;
  static constexpr float ACTIVE_SLOW_MOTION_RATE = 0.1f;
  static constexpr float SLOW_MOTION_RETURN_THRESHOLD = 0.5f;
  static constexpr float TRIGGERED_SLOW_MOTION_TRANSITION_DURATION = 1.0f;

  void OnCreate() override { sInstance = this; }
  void OnFrame() override;

  // While active the scale falls by 1 per real second; afterwards it rises likewise.
  static void SetSlowMotionActive(bool active);
  // Slows the second half of the given game time, unless held slow motion is under way.
  static void SlowMotion(float durationSeconds);
  // The scale that the popups allow: 1 when there is none. It also works in a scene without a manager.
  static void SetPopupScale(float scale);

 private:
  Routine slowMotionForDuration(float durationSeconds);
  void applySlowest() const;
  static void setTimeScale(float timeScale);

  static inline Ref<TimeManager> sInstance;

  bool mbSlowMotionActive = false;
  bool mbIsRealtime = true;
  float mfHeldScale = 1;
  float mfTimedScale = 1;
  float mfPopupScale = 1;
};

}  // namespace Zorvane
