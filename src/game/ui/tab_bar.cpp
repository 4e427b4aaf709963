/*
 * Drives the colours, highlights and presses of the tabs, and shortens two panels to leave room
 * for the bar. A press only asks StateManager for the tab's state; the marking of the selected tab
 * comes through TabBar::SetActive, which matches slots to state numbers. The bar's lock is a
 * stored flag that OnFrame passes on to the tabs when it changes.
 */
#include "game/ui/tab_bar.h"

#include "game/states/state_manager.h"
#include "game/ui/attention.h"
#include "game/ui/localised.h"
#include "game/ui/ui_palette.h"
#include "simulation/audio/ui_audio_controller.h"

namespace Zorvane {
namespace {
constexpr float kfArrowSwing = 40, kfArrowLift = 10;
}  // namespace

void TabBarButton::OnStart() { text->setText(Localised(text->text())); }

void TabBarButton::OnFrame() {
  if (!mbIsHighlighted) return;
  if (highlightGlow) Attention::Pulse(*highlightGlow);
  if (highlightArrow) {
    // The sine runs from -1 to 1, so the arrow moves between -30 and 50.
    const float height = kfArrowSwing * std::sin(Attention::phase()) + kfArrowLift;
    highlightArrow->rectTransform().setAnchoredPosition({0, height});
  }
}

void TabBarButton::OnPointerEnter(const PointerEvent&) {
  if (button().interactable()) text->setColor(button().colors.highlightedColor);
}

void TabBarButton::OnPointerExit(const PointerEvent&) { restoreTextColor(); }

void TabBarButton::OnPressed() const {
  StateManager::SwitchState(stateType);
  UIAudioController::PlayClip(Clips::Click);
}

void TabBarButton::SetActive(bool active) {
  // Kept in the button's own colours, so that restoreTextColor finds the right one again after a
  // hover or a change of the lock.
  button().colors.normalColor = active ? UIPalette::selectedUIButtonColor() : sNormalColor;
  restoreTextColor();
}

void TabBarButton::setInteractable(bool interactable) {
  button().setInteractable(interactable);
  restoreTextColor();
}

void TabBarButton::setHighlighted(bool highlighted) {
  mbIsHighlighted = highlighted;
  if (highlightGlow) highlightGlow->sceneObject().SetActive(highlighted);
  if (highlightArrow) highlightArrow->sceneObject().SetActive(highlighted);
}

Button& TabBarButton::button() {
  // Looked up on first use, so the setters work even if the bar calls them before this component
  // has started.
  if (!mButton) mButton = sceneObject().Require<Button>();
  return *mButton;
}

void TabBarButton::restoreTextColor() {
  const ColorBlock& colors = button().colors;
  text->setColor(button().interactable() ? colors.normalColor : colors.disabledColor);
}

void TabBar::OnStart() {
  SetActive(StateTypes(miActiveIndex));
  leaveRoom();
}

void TabBar::OnFrame() {
  leaveRoom();
  // The cache starts out different from the flag, so the first frame passes the lock state to the
  // tabs. RemoveHighlight does the passing on, which means that a change of the lock also ends any
  // highlight.
  if (std::exchange(mbInteractableCache, mbInteractable) != mbInteractable) RemoveHighlight();
}

// Every frame, since the screen can be turned or resized.
void TabBar::leaveRoom() {
  // The bar's scale counts too: a height of 100 at scale 1.2 in a parent 1000 high leaves 880 for
  // the panel.
  const float barHeight = rectTransform().height() * transform().localScale().y;
  for (const Ref<RectTransform>& panel : {screenMainUIPanelTransform, cameraMainUIPanelTransform}) {
    panel->SetHeight(Ref<RectTransform>(panel->parentRect())->height() - barHeight);
  }
}

void TabBar::SetActive(StateTypes state) {
  miActiveIndex = int(state);
  for (size_t i = 0; i < tabBarButtons.size(); ++i) {
    if (tabBarButtons[i]) tabBarButtons[i]->SetActive(int(i) == miActiveIndex);
  }
}

void TabBar::SetHighlightedByState(StateTypes state) {
  const Ref<TabBarButton>& tab = tabBarButtons.at(size_t(state));
  if (!tab) return;
  tab->setInteractable(true);
  tab->setHighlighted(true);
}

void TabBar::RemoveHighlight() {
  for (const Ref<TabBarButton>& tab : tabBarButtons) {
    if (!tab) continue;
    tab->setInteractable(mbInteractable);
    tab->setHighlighted(false);
  }
}

}  // namespace Zorvane
