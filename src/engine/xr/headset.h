// The head-mounted display and its controllers in this frame, and its settings.
#pragma once

#include <optional>

#include "engine/core/run_statics.h"
#include "engine/host/device_state.h"

namespace Engine {

enum class ControllerButton { IndexTrigger, Back, Two, Any };

class Headset {
 public:
  static bool isPresent() { return state().present; }
  static bool isActive() { return state().active; }
  static const std::string& productName() { return state().productName; }

  static Controller connectedControllers();  // A set of flags.
  // The position is relative to the head, in the room's axes.
  static Pose HandPose(Hand hand) { return state().hands[size_t(hand)].pose; }
  static float IndexTrigger(Controller controller);  // 0 to 1.
  // Without a controller named: whichever is active, the headset's own Back button included.
  static bool WentDown(ControllerButton button, std::optional<Controller> controller = {});
  static bool WentUp(ControllerButton button, std::optional<Controller> controller = {});

  // Asks the player whether to quit, in the device's own dialog.
  static void ShowConfirmQuit();

  static inline float sfEyeTextureScale = 1;
  static inline std::optional<float> sfDisplayFrequency;  // Hertz; unset leaves the device's own.
  static inline const bool sbSetPerRun = RunStatics::ResetBy([] {
    sfEyeTextureScale = 1;
    sfDisplayFrequency.reset();
  });

 private:
  static const HeadsetState& state() { return DeviceState::sCurrent.headset; }
};

}  // namespace Engine
