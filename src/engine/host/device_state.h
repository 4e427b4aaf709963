// Everything that the engine knows about the hardware. The device updates it before each frame.
#pragma once

#include <array>
#include <bitset>
#include <string>

#include "engine/math/shapes.h"

namespace Engine {

enum class ScreenOrientation {
  Unknown = 0,
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  AutoRotation = 5,
};

enum class DeviceOrientation {
  Unknown = 0,
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  FaceUp = 5,
  FaceDown = 6,
};

enum class DeviceLanguage {
  Chinese = 6,
  Danish = 8,
  English = 10,
  French = 14,
  German = 15,
  Italian = 21,
  Japanese = 22,
  Korean = 23,
  Norwegian = 26,
  Russian = 30,
  Spanish = 34,
  ChineseSimplified = 40,
  ChineseTraditional = 41,
  Unknown = 42,
};

struct DeviceFacts {
  std::string model;
  DeviceLanguage language = DeviceLanguage::English;
  bool isEditor = false;
  bool hasAccelerometer = false;
  bool hasGyroscope = false;

  // The screen as it is fixed to the device: turning the device changes neither size nor orientation,
  // but a window can be resized to any shape.
  glm::ivec2 screenSize{1, 1};
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
  float dpi = 96;
  float pixelsPerPoint = 1;  // 2 in a high-density window.
};

enum class Key { Escape, P, S, Count };

struct InputState {
  Vec2 pointer;                 // Screen pixels from the bottom left.
  bool pointerPresent = false;  // The mouse is over the window, or a finger is on it.
  bool pointerHeld = false;
  std::bitset<size_t(Key::Count)> keys;
  // In the axes of a landscape-left screen: x right, y up, z out of the glass.
  Vec3 acceleration;  // Gravity, in g.
  Quat attitude;      // Right-handed, from a frame whose z points up.
};

enum class Hand { Left, Right };

// Flags.
enum class Controller { None = 0, LeftTouch = 1, RightTouch = 2, LeftRemote = 4, RightRemote = 8 };

struct ControllerState {
  Controller kind = Controller::None;
  Pose pose;  // The position is relative to the head; both are in the room's axes.
  float trigger = 0;
  bool back = false;
  bool two = false;

  bool triggerIsPulled() const { return trigger > 0.5f; }
};

struct HeadsetState {
  bool present = false;
  bool active = false;
  std::string productName;
  Pose head;
  float fieldOfView = 90;  // Vertical, in degrees.
  std::array<ControllerState, 2> hands;
  bool back = false;  // The button on the headset itself.
};

struct DeviceState {
  DeviceFacts facts;
  InputState input;
  HeadsetState headset;

  static DeviceState sCurrent;
  static DeviceState sPrevious;
};

inline DeviceState DeviceState::sCurrent;
inline DeviceState DeviceState::sPrevious;

}  // namespace Engine
