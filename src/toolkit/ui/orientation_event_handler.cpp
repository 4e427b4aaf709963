/*
 * A rotation from a sensor is reduced to pitch and roll, these to a device orientation, and that
 * to a candidate for the screen. A candidate that differs from the announced orientation starts a
 * timer, and is announced if it is still the same when the delay has passed. The timer is only
 * looked at during updates, which the two sensor classes supply from OnFrame. Their OnStart runs
 * the base version first, so that the current screen orientation counts as announced.
 */
#include "toolkit/ui/orientation_event_handler.h"

#include "engine/input/input.h"
#include "foundation/platform/platform.h"

namespace Common::inline UI {
namespace {

constexpr int kiSegment = OrientationEventHandler::CIRCLE / OrientationEventHandler::SEGMENTS;
// A segment is 360 / 4 = 90 degrees, so the rolls are 0, 90, 180 and 270. Each belongs to the
// orientation at the same index in the next array, so the two must stay in step.
constexpr std::array<float, 4> saRollAngles{0, kiSegment, 2 * kiSegment, 3 * kiSegment};
constexpr std::array saDeviceRollOrientations{DeviceOrientation::LandscapeRight,
                                              DeviceOrientation::PortraitUpsideDown,
                                              DeviceOrientation::LandscapeLeft, DeviceOrientation::Portrait};

// The two enumerations give these four the same numbers.
template <class Orientation>
bool isQuarterTurn(Orientation orientation) {
  return orientation >= Orientation::Portrait && orientation <= Orientation::LandscapeRight;
}

}  // namespace

void OrientationEventHandler::OnStart() {
  meScreenOrientation = mePotentialScreenOrientationCache = Screen::orientation();
  mbDelayTimerStarted = false;
}

void OrientationEventHandler::UpdateFromOrientation(Quat orientation) {
  mvOrientationAngles = EulerAngles(orientation);
  // A pitch of 350 becomes -10, so that one threshold can serve both directions.
  if (mvOrientationAngles.x > kiSegment) mvOrientationAngles.x -= CIRCLE;
  const ScreenOrientation candidate =
      convertDeviceToScreenOrientation(determineDeviceOrientation(mvOrientationAngles));
  // Turning back drops the wait, and the next turn has to last the full delay again.
  if (candidate == meScreenOrientation) {
    mbDelayTimerStarted = false;
    return;
  }
  // A new candidate restarts the clock. If LandscapeLeft gives way to PortraitUpsideDown after 0.3
  // seconds, the latter still needs its own half second.
  if (!mbDelayTimerStarted || candidate != mePotentialScreenOrientationCache) {
    mePotentialScreenOrientationCache = candidate;
    mbDelayTimerStarted = true;
    mfRotationChangedStartTime = Time::preciseUnscaledTime();
  }
  if (Time::preciseUnscaledTime() - mfRotationChangedStartTime > DELAY_TIME) {
    mbDelayTimerStarted = false;
    updateScreenOrientation(candidate);
  }
}

DeviceOrientation OrientationEventHandler::determineDeviceOrientation(Vec3 eulerAngles) {
  // Pitch is checked before roll, which means little when the device lies nearly flat.
  if (eulerAngles.x > SCREEN_ROTATION_PITCH_ANGLE_THRESHOLD) return DeviceOrientation::FaceDown;
  if (eulerAngles.x < -SCREEN_ROTATION_PITCH_ANGLE_THRESHOLD) return DeviceOrientation::FaceUp;
  for (size_t i = 0; i < saRollAngles.size(); ++i) {
    // The difference is taken the short way round: a roll of 350 is 10 from 0 and gives
    // LandscapeRight, and 280 gives Portrait. Exactly 45 is within reach of neither neighbour and
    // ends as Unknown.
    if (std::abs(DeltaAngle(eulerAngles.z, saRollAngles[i])) < ROTATION_ANGLE_THRESHOLD) {
      return saDeviceRollOrientations[i];
    }
  }
  return DeviceOrientation::Unknown;
}

ScreenOrientation OrientationEventHandler::convertDeviceToScreenOrientation(
    DeviceOrientation deviceOrientation) const {
  // Falling back on the announced orientation also makes UpdateFromOrientation drop a wait that is
  // running.
  return isQuarterTurn(deviceOrientation) ? ScreenOrientation(deviceOrientation) : meScreenOrientation;
}

DeviceOrientation OrientationEventHandler::convertScreenToDeviceOrientation(
    ScreenOrientation screenOrientation) {
  // The cast relies on the matching numbers, so other values must not reach it.
  return isQuarterTurn(screenOrientation) ? DeviceOrientation(screenOrientation)
                                          : DeviceOrientation::LandscapeLeft;
}

void OrientationEventHandler::updateScreenOrientation(ScreenOrientation screenOrientation) {
  // Stored before the event, so that an update made by a listener already compares with the new
  // orientation.
  meScreenOrientation = screenOrientation;
  OrientationWillChange.Invoke(screenOrientation);
}

void AccelerometerOrientation::OnStart() {
  OrientationEventHandler::OnStart();
  setEnabled(Input::hasAccelerometer());
}

void AccelerometerOrientation::OnFrame() {
  if (!mbOverrideAccelVector) mvAcceleration = Input::acceleration();
  // Gravity straight through the glass says nothing about the roll.
  if (Vec2{mvAcceleration} != Vec2{}) UpdateFromOrientation(LookRotation(kvForward, mvAcceleration));
}

void GyroOrientation::OnStart() {
  OrientationEventHandler::OnStart();
  if (!Input::hasGyroscope() || Platform::isVR()) return setEnabled(false);
  Input::setGyroscopeEnabled(true);
}

void GyroOrientation::OnFrame() {
  // The order of the factors matters, since quaternion products don't commute: one quarter turn is
  // applied outside the attitude and the other inside it.
  UpdateFromOrientation(AngleAxis(90, kvRight) *
                        convertGyroAttitudeToOrientation(Input::gyroscopeAttitude()) *
                        AngleAxis(-90, kvForward));
}

}  // namespace Common::inline UI
