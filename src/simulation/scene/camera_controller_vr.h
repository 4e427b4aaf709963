// The headset's camera rig: it keeps the free particles fading out just beyond the atom.
#pragma once

#include "engine/core/component.h"
#include "foundation/prelude.h"

namespace Zorvane {

class CameraControllerVR : public Component {
 public:
  static constexpr float FOG_START_DISTANCE_MIN = 70;
  static constexpr float FOG_RANGE = 30;

  void OnStart() override;
  void OnFrame() override;

  static float adjacentLength(float thetaDegrees, float oppositeLength);
};

}  // namespace Zorvane
