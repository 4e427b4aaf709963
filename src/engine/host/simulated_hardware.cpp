/*
 * Turns pointer, key and look commands into the device state that a phone, tablet or headset would
 * report. Commands may come at any time between frames: pointer changes wait in a queue, key taps
 * in a set, and Update takes one pointer entry and all the taps per frame. Two coordinate systems
 * meet here: the picture counts down from its top left as the player sees it, the screen up from
 * its bottom left as the game sees it. A quarter turn changes the picture's shape but not the
 * screen's.
 */
#include "engine/host/simulated_hardware.h"

#include <utility>

#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace Engine {
namespace {

constexpr glm::ivec2 kvLandscapeSize{1280, 720};
constexpr glm::ivec2 kvPhoneSize{414, 800};
constexpr float kfPhoneDpi = 160, kfTabletDpi = 96;

constexpr float kfHeadsetFieldOfView = 64;
constexpr float kfSteepestPitch = 85;
// In view, yet clear of what the player looks at.
constexpr Vec3 kvHandFromHead{0.26f, -0.165f, 0.36f};
// Anything nearer is aimed at as if it were this far off, which keeps the hand from swinging
// sharply inwards: a hit at 0.5 counts as 2.
constexpr float kfNearestAim = 2;
constexpr float kfOpenAim = 32;

// How far along the line of sight the hand's ray should meet it: at whatever solid thing is seen there.
float aimDistance(Vec3 sight) {
  const Ref<Camera> eye = Camera::main();
  const auto hit = eye ? Physics::Raycast({eye->transform().position(), sight}) : std::nullopt;
  return hit ? std::max(hit->distance, kfNearestAim) : kfOpenAim;
}

}  // namespace

// Names must match exactly, case included; anything else gives nullopt.
std::optional<HardwareKind> HardwareKindNamed(std::string_view name) {
  if (name == "phone") return HardwareKind::Phone;
  if (name == "tablet") return HardwareKind::Tablet;
  if (name == "headset") return HardwareKind::Headset;
  if (name == "headset-go") return HardwareKind::HeadsetGo;
  if (name == "headset-gaze") return HardwareKind::HeadsetGaze;
  return std::nullopt;
}

SimulatedHardware::SimulatedHardware(HardwareKind kind, std::optional<glm::ivec2> pictureSize)
    : meKind(kind) {
  // The size has to be settled before the pointer is put in its middle, (207, 400) for a phone of
  // default size.
  Resize(pictureSize.value_or(isFixedPortrait() ? kvPhoneSize : kvLandscapeSize));
  mPointer.pixel = mLatest.pixel = Vec2{mvPictureSize} / 2.0f;
}

void SimulatedHardware::Resize(glm::ivec2 pictureSize, float pixelsPerPoint) {
  mvPictureSize = glm::max(pictureSize, 1);
  mfPixelsPerPoint = pixelsPerPoint;
}

void SimulatedHardware::MovePointer(Vec2 pixel) { queue({pixel, true, mLatest.held}); }

void SimulatedHardware::SetPressed(bool pressed) {
  // A repeated state is dropped, since queue would take it for a move.
  if (pressed != mLatest.held) queue({mLatest.pixel, true, pressed});
}

void SimulatedHardware::RemovePointer() { queue({mLatest.pixel, false, false}); }

// An entry that leaves the button as it was counts as a move and is replaced by whatever comes
// next, so moves never pile up. Entries that change the button stay. Move, move, press, release
// within one frame leaves two entries, the press and the release, each carrying the latest
// position.
void SimulatedHardware::queue(Pointer pointer) {
  if (mbLastQueuedIsMove && !maQueued.empty()) maQueued.pop_back();
  maQueued.push_back(pointer);
  mbLastQueuedIsMove = pointer.held == mLatest.held;
  mLatest = pointer;
}

void SimulatedHardware::SetKey(Key key, bool held) {
  maKeysHeld[size_t(key)] = held;
  // Remembered apart from the held state, so a key pressed and let go between two updates still
  // shows for one frame.
  if (held) maKeysTapped.set(size_t(key));
}

void SimulatedHardware::PressBack() { maKeysTapped.set(size_t(Key::Escape)); }

void SimulatedHardware::Look(Vec2 yawAndPitch) {
  // Pitch stops short of straight up or down; yaw may grow without limit.
  mvLook = {yawAndPitch.x, Clamp(yawAndPitch.y, -kfSteepestPitch, kfSteepestPitch)};
}

void SimulatedHardware::Turn() {
  if (isHeadset()) return;
  mbTurned = !mbTurned;
  std::swap(mvPictureSize.x, mvPictureSize.y);
}

int SimulatedHardware::quarterTurns() const {
  if (!mbTurned) return 0;
  return isFixedPortrait() ? -1 : 1;
}

glm::ivec2 SimulatedHardware::screenSize() const {
  // Undoes the swap made by Turn, so the game sees the same screen size before and after.
  return mbTurned ? glm::ivec2{mvPictureSize.y, mvPictureSize.x} : mvPictureSize;
}

// Works from the centre, flipping y and then undoing the quarter turn. On a 1280 by 720 tablet
// pixel (0, 0) becomes (0, 720). Once turned, the picture is 720 by 1280 and the same pixel
// becomes (1280, 720). ScreenToPicture takes the same steps backwards, so the two must change
// together.
Vec2 SimulatedHardware::PictureToScreen(Vec2 pixel) const {
  Vec2 offset = (pixel - Vec2{mvPictureSize} / 2.0f) * Vec2{1, -1};
  if (mbTurned) offset = Vec2{offset.y, -offset.x} * float(quarterTurns());
  return offset + Vec2{screenSize()} / 2.0f;
}

Vec2 SimulatedHardware::ScreenToPicture(Vec2 point) const {
  Vec2 offset = point - Vec2{screenSize()} / 2.0f;
  if (mbTurned) offset = Vec2{-offset.y, offset.x} * float(quarterTurns());
  return offset * Vec2{1, -1} + Vec2{mvPictureSize} / 2.0f;
}

void SimulatedHardware::Describe(DeviceState& state) const {
  DeviceFacts& facts = state.facts;
  facts.screenSize = screenSize();
  facts.orientation = isFixedPortrait() ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
  facts.pixelsPerPoint = mfPixelsPerPoint;
  // Density grows with the pixels per point, so physical size stays the same: a phone at 2 pixels
  // per point reports 320.
  facts.dpi = (isFixedPortrait() ? kfPhoneDpi : kfTabletDpi) * mfPixelsPerPoint;
  facts.hasAccelerometer = facts.hasGyroscope = !isHeadset();
  facts.model = meKind == HardwareKind::Headset ? "Oculus Quest" : "Desktop";

  HeadsetState& headset = state.headset;
  headset.present = headset.active = isHeadset();
  headset.fieldOfView = kfHeadsetFieldOfView;
  if (meKind == HardwareKind::Headset) {
    headset.productName = "Oculus Quest";
    headset.hands[size_t(Hand::Left)].kind = Controller::LeftTouch;
    headset.hands[size_t(Hand::Right)].kind = Controller::RightTouch;
  } else if (meKind == HardwareKind::HeadsetGo) {
    headset.productName = "Oculus Go";
    headset.hands[size_t(Hand::Right)].kind = Controller::RightRemote;
  }
}

void SimulatedHardware::Update(DeviceState& state) {
  // Repeated each frame so that a resized picture reaches the game, and done first because the
  // headset's fields are filled in further below.
  Describe(state);
  if (!maQueued.empty()) {
    mPointer = maQueued.front();
    maQueued.pop_front();
  }
  InputState& input = state.input;
  // Taps are emptied as they are read, so each lasts a single frame unless the key is still held.
  input.keys = maKeysHeld | std::exchange(maKeysTapped, {});
  input.pointer = PictureToScreen(mPointer.pixel);
  input.pointerPresent = mPointer.present && !isHeadset();
  // Without a remote, a tap on the headset's touch surface arrives as the pointer's button.
  input.pointerHeld = mPointer.held && (!isHeadset() || meKind == HardwareKind::HeadsetGaze);
  if (isHeadset()) {
    updateHeadset(state.headset, input.keys[size_t(Key::Escape)]);
  } else {
    updateSensors(input);
  }
}

void SimulatedHardware::updateSensors(InputState& input) const {
  // What an upright device reads in landscape-left or in portrait. quarterTurns turns the screen the way
  // that the interface undoes for these readings.
  const Quat roll = AngleAxis(isFixedPortrait() != mbTurned ? -90 : 0, kvForward);
  input.acceleration = Inverse(roll) * -kvUp;
  input.attitude = AngleAxis(90, kvRight) * Inverse(roll) * AngleAxis(-90, kvForward);
}

void SimulatedHardware::updateHeadset(HeadsetState& headset, bool back) {
  // Look counts pitch upwards, while a positive turn about x tips the view down, hence the sign.
  headset.head.rotation = Euler(-mvLook.y, mvLook.x, 0);
  if (meKind == HardwareKind::HeadsetGaze) {
    headset.back = back;
    return;
  }
  ControllerState& right = headset.hands[size_t(Hand::Right)];
  right.pose = aimingHand(headset.head.rotation);
  // With hand controllers or a remote the pointer's button arrives here, not as pointerHeld.
  right.trigger = mPointer.held ? 1 : 0;
  right.back = back;
  headset.hands[size_t(Hand::Left)].pose = {headset.head.rotation * (kvHandFromHead * Vec3{-1, 1, 1}),
                                            headset.head.rotation};
}

Pose SimulatedHardware::aimingHand(Quat head) const {
  // The distance in pixels at which half the picture's height spans half the field of view. For
  // 720 pixels and 64 degrees it is 360 / tan 32, about 576, so a pixel on the top edge lies 32
  // degrees above the centre.
  const float focalLength = float(mvPictureSize.y) / 2 / std::tan(kfHeadsetFieldOfView * kfDegToRad / 2);
  const Vec2 offset = PictureToScreen(mPointer.pixel) - Vec2{mvPictureSize} / 2.0f;
  const Vec3 sight = head * Normalised(Vec3{offset, focalLength});
  const Vec3 position = head * kvHandFromHead;
  // The hand sits beside the head, so its ray is turned to the point where the line of sight ends.
  // Parallel to that line, it would miss what lies under the pointer.
  return {position, LookRotation(sight * aimDistance(sight) - position)};
}

}  // namespace Engine
