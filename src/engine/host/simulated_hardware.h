// A phone, tablet or headset made out of one pointer and a few buttons. The window and the script both
// drive it. Its pixels count from the top left of the picture as the player sees it.
#pragma once

#include <deque>
#include <optional>
#include <string_view>

#include "engine/host/device_state.h"

namespace Engine {

enum class HardwareKind {
  Phone,
  Tablet,
  Headset,      // Two hand controllers.
  HeadsetGo,    // One remote.
  HeadsetGaze,  // Phone-based, no remote.
};

std::optional<HardwareKind> HardwareKindNamed(std::string_view name);

class SimulatedHardware {
 public:
  explicit SimulatedHardware(HardwareKind kind, std::optional<glm::ivec2> pictureSize = {});

  bool isHeadset() const { return meKind != HardwareKind::Phone && meKind != HardwareKind::Tablet; }
  glm::ivec2 pictureSize() const { return mvPictureSize; }
  void Resize(glm::ivec2 pictureSize, float pixelsPerPoint = 1);

  // Each press and release gets a frame of its own, so the quickest tap is still seen.
  void MovePointer(Vec2 pixel);
  void SetPressed(bool pressed);
  void RemovePointer();
  // Held for at least one frame.
  void SetKey(Key key, bool held);
  void PressBack();

  // Degrees; yaw to the right, pitch upwards.
  void Look(Vec2 yawAndPitch);
  Vec2 look() const { return mvLook; }

  // Gives the device a quarter turn, or takes it back. The screen stays fixed to the device, so the
  // picture lies on its side until the game has noticed the sensors.
  void Turn();
  // How far the screen is turned anticlockwise, as the player sees it: -1, 0 or 1.
  int quarterTurns() const;
  Vec2 PictureToScreen(Vec2 pixel) const;
  Vec2 ScreenToPicture(Vec2 point) const;

  void Describe(DeviceState& state) const;
  void Update(DeviceState& state);

 private:
  struct Pointer {
    Vec2 pixel;
    bool present = false;
    bool held = false;
  };

  bool isFixedPortrait() const { return meKind == HardwareKind::Phone; }
  glm::ivec2 screenSize() const;
  void queue(Pointer pointer);
  void updateSensors(InputState& input) const;
  void updateHeadset(HeadsetState& headset, bool back);
  Pose aimingHand(Quat head) const;

  HardwareKind meKind;
  glm::ivec2 mvPictureSize;
  float mfPixelsPerPoint = 1;
  bool mbTurned = false;
  Vec2 mvLook;
  Pointer mPointer;              // As the game sees it.
  Pointer mLatest;               // As it will be once the queue is empty.
  std::deque<Pointer> maQueued;  // One entry a frame.
  bool mbLastQueuedIsMove = false;
  std::bitset<size_t(Key::Count)> maKeysHeld, maKeysTapped;
};

}  // namespace Engine
