// Watches how the device is held, and announces a new orientation once it has been kept for half a second.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/host/device_state.h"
#include "foundation/prelude.h"

namespace Common::inline UI {

using OrientationChangedEventHandler = Event<ScreenOrientation>::Listener;

class OrientationEventHandler : public Component {
 public:
  static constexpr float DELAY_TIME = 0.5f;  // Real seconds.
  static constexpr int CIRCLE = 360;
  static constexpr int SEGMENTS = 4;
  static constexpr float ROTATION_ANGLE_THRESHOLD = 45;
  static constexpr float SCREEN_ROTATION_PITCH_ANGLE_THRESHOLD = 60;

  // The device has been turned; and the interface has followed it, or has changed between wide and tall.
  static inline Event<ScreenOrientation> OrientationWillChange, OrientationHasChanged;
  static void TriggerOrientationHasChanged(ScreenOrientation screenOrientation) {
    OrientationHasChanged.Invoke(screenOrientation);
  }

  void OnStart() override;
  void UpdateFromOrientation(Quat orientation);
  // Euler degrees, with the pitch in [-90, 90].
  Vec3 orientationAngles() const { return mvOrientationAngles; }

  static DeviceOrientation determineDeviceOrientation(Vec3 eulerAngles);
  // A device that lies flat, or between two orientations, keeps the one announced.
  ScreenOrientation convertDeviceToScreenOrientation(DeviceOrientation deviceOrientation) const;
  static DeviceOrientation convertScreenToDeviceOrientation(ScreenOrientation screenOrientation);

 private:
  void updateScreenOrientation(ScreenOrientation screenOrientation);

  Vec3 mvOrientationAngles;
  ScreenOrientation meScreenOrientation{}, mePotentialScreenOrientationCache{};
  bool mbDelayTimerStarted = false;
  double mfRotationChangedStartTime = 0;
};

class AccelerometerOrientation : public OrientationEventHandler {
 public:
  void OnStart() override;
  void OnFrame() override;

  bool mbOverrideAccelVector = false;  // Uses mvAcceleration as it is set, in place of the sensor.
  Vec3 mvAcceleration;
};

class GyroOrientation : public OrientationEventHandler {
 public:
  // From the sensor's right-handed axes.
  static Quat convertGyroAttitudeToOrientation(Quat attitude) {
    return {-attitude.w, attitude.x, attitude.y, -attitude.z};
  }

  void OnStart() override;
  void OnFrame() override;
};

}  // namespace Common::inline UI
