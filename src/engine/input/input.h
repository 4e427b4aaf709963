// The pointer, keys and motion sensors in this frame. The mouse and the first finger are the same pointer.
#pragma once

#include <string_view>

#include "engine/core/run_statics.h"
#include "engine/host/device_state.h"

namespace Engine {

class Input {
 public:
  static Vec2 pointerPosition() { return now().pointer; }
  // A finger is still present in the frame in which it lifts.
  static bool pointerPresent() { return now().pointerPresent; }
  static bool pointerHeld() { return now().pointerHeld; }
  static bool pointerWentDown() { return now().pointerHeld && !before().pointerHeld; }
  static bool pointerWentUp() { return !now().pointerHeld && before().pointerHeld; }

  static bool KeyHeld(Key key) { return now().keys[size_t(key)]; }
  static bool KeyWentDown(Key key) { return KeyHeld(key) && !before().keys[size_t(key)]; }
  // The one named button, "Fire1", is the pointer.
  static bool ButtonHeld(std::string_view name) { return name == "Fire1" && pointerHeld(); }

  static bool hasAccelerometer() { return DeviceState::sCurrent.facts.hasAccelerometer; }
  static Vec3 acceleration() { return now().acceleration; }
  static bool hasGyroscope() { return DeviceState::sCurrent.facts.hasGyroscope; }
  static void setGyroscopeEnabled(bool enabled) { sbGyroscopeEnabled = enabled; }
  // The identity until the gyroscope is switched on.
  static Quat gyroscopeAttitude() { return sbGyroscopeEnabled ? now().attitude : Quat{}; }

 private:
  static const InputState& now() { return DeviceState::sCurrent.input; }
  static const InputState& before() { return DeviceState::sPrevious.input; }

  static inline bool sbGyroscopeEnabled = false;
  static inline const bool sbSetPerRun = RunStatics::ResetBy([] { sbGyroscopeEnabled = false; });
};

}  // namespace Engine
