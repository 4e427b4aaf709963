// The touch edition's tabs for Build, the periodic table and the settings. The tutorial can lock them, or
// point at one.
#pragma once

#include <array>

#include "engine/core.h"
#include "engine/ui.h"
#include "game/states/state_types.h"

namespace Zorvane {

// Beside a Button, whose colours it sets.
class TabBarButton : public Component, public PointerHandler {
 public:
  void OnStart() override;
  void OnFrame() override;
  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override;
  void OnPressed() const;

  void SetActive(bool active);
  void setInteractable(bool interactable);
  void setHighlighted(bool highlighted);

  StateTypes stateType = StateTypes::Build;
  Ref<Text> text;             // It starts as a localisation key.
  Ref<Image> highlightGlow;   // Optional.
  Ref<Image> highlightArrow;  // Optional.

 private:
  static constexpr Color sNormalColor = Color::FromBytes(146, 147, 148);

  Button& button();
  void restoreTextColor();

  Ref<Button> mButton;
  bool mbIsHighlighted = false;
};

class TabBar : public RectComponent {
 public:
  void OnStart() override;
  void OnFrame() override;

  void SetActive(StateTypes state);
  // Applied in the bar's next frame step.
  void setInteractable(bool interactable) { mbInteractable = interactable; }
  // Makes this one tab usable even while the bar is locked.
  void SetHighlightedByState(StateTypes state);
  // Also takes that exception back.
  void RemoveHighlight();

  std::array<Ref<TabBarButton>, kiStateSlots> tabBarButtons;  // By state; a slot may be empty.
  // Kept short enough to leave room for the bar.
  Ref<RectTransform> screenMainUIPanelTransform, cameraMainUIPanelTransform;

 private:
  void leaveRoom();

  int miActiveIndex = 0;
  bool mbInteractable = true;
  bool mbInteractableCache = false;
};

}  // namespace Zorvane
