/*
 * Works out a control's colour from its state and fades a graphic's tint towards it in each late
 * step. The hover and press events only set flags, which stateColor reads there. Button and Toggle
 * add what a click does.
 */
#include "engine/ui/button.h"

#include "engine/core/time.h"
#include "engine/ui/canvas.h"

namespace Engine {
namespace {
constexpr float kfDisabledLabelAlpha = 0.45f;
}  // namespace

bool Selectable::IsInteractable() const {
  return mbInteractable && CanvasGroup::AllowsInteraction(transform());
}

void Selectable::OnDisable() {
  mbHovered = mbPressed = false;
  mGoal.reset();
}

Color Selectable::stateColor() const {
  if (!IsInteractable()) return colors.disabledColor;
  // A press shows only under the pointer: dragging off gives normalColor, and coming back before
  // the release gives pressedColor.
  if (!mbHovered) return colors.normalColor;
  return mbPressed ? colors.pressedColor : colors.highlightedColor;
}

void Selectable::OnLateFrame() {
  if (label) label->setTint(Colors::White.WithAlpha(IsInteractable() ? 1 : kfDisabledLabelAlpha));
  Graphic* graphic = (targetGraphic ? targetGraphic : rectTransform().parts.graphic).get();
  if (!graphic) return;
  const Color goal = stateColor() * colors.colorMultiplier;
  if (mGoal != goal) {
    // A control that has just appeared shows its state at once.
    mFadeFrom = mGoal ? graphic->tint() : goal;
    mGoal = goal;
    mfFade = 0;
  }
  // With 0.1 s, a frame of 0.025 s adds 0.25. A duration of zero goes straight to the end without
  // a division.
  mfFade = colors.fadeDuration > 0 ? Clamp01(mfFade + Time::unscaledDeltaTime() / colors.fadeDuration) : 1;
  graphic->setTint(Lerp(mFadeFrom, goal, mfFade));
}

void Button::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) onClick.Invoke();
}

void Toggle::setIsOn(bool on) {
  // The value is stored before the event, so a listener reads the new one, and setting it again
  // there raises nothing.
  if (std::exchange(mbIsOn, on) != on) onValueChanged.Invoke(on);
}

void Toggle::OnLateFrame() {
  Selectable::OnLateFrame();
  if (graphic) graphic->setEnabled(mbIsOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) setIsOn(!mbIsOn);
}

}  // namespace Engine
