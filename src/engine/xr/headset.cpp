/*
 * Answers questions about the headset and its controllers from device snapshots. Presses and
 * releases come from asking the same isHeld of the current and the previous state, so they depend
 * on both being moved on once per frame.
 */
#include "engine/xr/headset.h"

#include <algorithm>

#include "engine/host/runtime.h"

namespace Engine {
namespace {

bool isHeld(const ControllerState& hand, ControllerButton button) {
  const bool trigger = hand.triggerIsPulled();
  switch (button) {
    case ControllerButton::IndexTrigger:
      return trigger;
    case ControllerButton::Back:
      return hand.back;
    case ControllerButton::Two:
      return hand.two;
    case ControllerButton::Any:
      break;
  }
  // Reached for Any.
  return trigger || hand.back || hand.two;
}

bool isHeld(const DeviceState& state, ControllerButton button, std::optional<Controller> controller) {
  // The headset's own button counts only for Back with no controller named; Any does not include
  // it.
  if (!controller && button == ControllerButton::Back && state.headset.back) return true;
  return std::ranges::any_of(state.headset.hands, [&](const ControllerState& hand) {
    // With no controller named, each hand is compared with its own kind and so matches.
    return hand.kind == controller.value_or(hand.kind) && isHeld(hand, button);
  });
}

}  // namespace

Controller Headset::connectedControllers() {
  return Controller(int(state().hands[0].kind) | int(state().hands[1].kind));
}

float Headset::IndexTrigger(Controller controller) {
  // Compares whole values, so a set of two flags does not match a hand that has just one of them,
  // and the answer is 0.
  const auto* hand = std::ranges::find(state().hands, controller, &ControllerState::kind);
  return hand == state().hands.end() ? 0 : hand->trigger;
}

bool Headset::WentDown(ControllerButton button, std::optional<Controller> controller) {
  // For Any, a second button pressed while another is held is not a new press, as something was
  // held already.
  return isHeld(DeviceState::sCurrent, button, controller) &&
         !isHeld(DeviceState::sPrevious, button, controller);
}

bool Headset::WentUp(ControllerButton button, std::optional<Controller> controller) {
  return !isHeld(DeviceState::sCurrent, button, controller) &&
         isHeld(DeviceState::sPrevious, button, controller);
}

void Headset::ShowConfirmQuit() { Runtime::current().ShowConfirmQuit(); }

}  // namespace Engine
