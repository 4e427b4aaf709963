// Controls that answer the pointer and show their state by tinting a graphic.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace Engine {

// Each multiplies the graphic's colour; a channel above 1 brightens it.
struct ColorBlock {
  Color normalColor = Colors::White;
  Color highlightedColor{1.25f, 1.25f, 1.25f, 1};
  Color pressedColor{0.75f, 0.75f, 0.75f, 1};
  Color disabledColor{0.6f, 0.6f, 0.6f, 0.45f};
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;  // Real seconds.
  bool operator==(const ColorBlock&) const = default;
};

// A subclass that overrides a hook or a pointer event calls the base.
class Selectable : public RectComponent, public PointerHandler {
 public:
  // Its own switch.
  bool interactable() const { return mbInteractable; }
  void setInteractable(bool interactable) { mbInteractable = interactable; }
  // With the canvas groups above it.
  bool IsInteractable() const;
  bool isHovered() const { return mbHovered; }
  bool isPressed() const { return mbPressed; }

  void OnDisable() override;
  void OnLateFrame() override;
  void OnPointerEnter(const PointerEvent&) override { mbHovered = true; }
  void OnPointerDown(const PointerEvent&) override { mbPressed = true; }
  void OnPointerUp(const PointerEvent&) override { mbPressed = false; }
  void OnPointerExit(const PointerEvent&) override { mbHovered = false; }

  ColorBlock colors;
  Ref<Graphic> targetGraphic;  // The one on its own object unless set.
  Ref<Graphic> label;          // Optional: dimmed while the control is not interactable.

 private:
  Color stateColor() const;

  std::optional<Color> mGoal;
  Color mFadeFrom;
  float mfFade = 1;
  bool mbInteractable = true, mbHovered = false, mbPressed = false;
};

class Button : public Selectable {
 public:
  void OnPointerClick(const PointerEvent&) override;

  Event<> onClick;
};

class Toggle : public Selectable {
 public:
  bool isOn() const { return mbIsOn; }
  // Raises onValueChanged if the value changes.
  void setIsOn(bool on);

  void OnLateFrame() override;
  void OnPointerClick(const PointerEvent&) override;

  Event<bool> onValueChanged;
  Ref<Graphic> graphic;  // Shown while it is on.

 private:
  bool mbIsOn = false;
};

}  // namespace Engine
