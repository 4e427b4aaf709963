/*
 * Builds the headset's screens on world canvases and runs the radial menu. Build gets the
 * discovery pane, while the other states with a screen get a view from screenPrefab;
 * removeUIInDirection clears both. A tutorial panel shares the pane's canvas, so the pane is
 * hidden while a tutorial has it. The radial menu exists only while mRadialMenuController is set,
 * and closes either on request or after its pressed animation.
 */
#include "game/ui/ui_manager_vr.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "game/states/state_manager.h"
#include "game/tutorial/tutorial_manager_base.h"
#include "game/tutorial/tutorial_panel_controller.h"
#include "game/ui/discovery_pane.h"
#include "toolkit/ui/radial_menu_controller.h"

namespace Zorvane {
namespace {

int radialButtonOf(StateTypes state) {
  using enum StateTypes;
  // The position here is the button's index in the menu, so the order must match the menu
  // template: Build is 0 and Settings is 4.
  constexpr std::array kaButtons{Build, AtomSmasher, MolecularAssembly, PeriodicTable, Settings};
  const auto* found = std::ranges::find(kaButtons, state);
  if (found == kaButtons.end()) throw InvalidOperationError("the radial menu has no button for this state");
  return int(found - kaButtons.begin());
}

}  // namespace

void UIManagerVR::OnStart() {
  UIManagerBase::OnStart();
  mMainUICanvasGroup = mainUICanvasTransform->sceneObject().Require<CanvasGroup>();
}

void UIManagerVR::OnFrame() {
  // While a tutorial is active, Build is the only button that can be pressed.
  if (!mRadialMenuController || !TutorialManagerBase::isActive()) return;
  for (int index = 0; const auto& button : mRadialMenuController->buttons()) {
    button->setInteractable(index++ == radialButtonOf(StateTypes::Build));
  }
}

Transform& UIManagerVR::GetMainUICanvasTransform() {
  return *Ref<UIManagerVR>(dynamic_cast<UIManagerVR*>(sInstance.get()))->mainUICanvasTransform;
}

const Template& UIManagerVR::screenPrefab(StateTypes state) const {
  if (state == StateTypes::PeriodicTable) return periodicTablePrefab;
  if (state == StateTypes::Settings) return settingsPrefab;
  if (state == StateTypes::ElementDescription) return elementDescriptionPrefab;
  throw ArgumentError(fmt::format("the headset has no screen for {}", Zorvane::ToString(state)));
}

void UIManagerVR::buildUIForState(StateTypes state, StateTypes) {
  if (state != StateTypes::Build) {
    mViewController = Instantiate<ViewController>(screenPrefab(state), mainUICanvasTransform.get());
    mViewController->Present();
  } else if (!TutorialManagerBase::isActive()) {
    // The pane that a tutorial hid.
    if (mDiscoveryPane) Destroy(mDiscoveryPane->sceneObject());
    mDiscoveryPane = Instantiate<DiscoveryPane>(discoveryPanePrefab, discoveryPaneCanvasTransform.get());
  }
}

void UIManagerVR::removeUIInDirection(int) {
  // Each reference is cleared as it is read, so a second call finds nothing to remove.
  if (const auto pane = std::exchange(mDiscoveryPane, nullptr)) Destroy(pane->sceneObject());
  if (const auto view = std::exchange(mViewController, nullptr)) view->Remove();
}

Ref<TutorialPanelController> UIManagerVR::createTutorialPanel() {
  // Hidden, not destroyed; buildUIForState replaces it the next time Build is entered without a
  // tutorial.
  if (mDiscoveryPane) mDiscoveryPane->sceneObject().SetActive(false);
  return Instantiate<TutorialPanelController>(tutorialPanelPrefab, discoveryPaneCanvasTransform.get());
}

void UIManagerVR::shadeBehindPopups(float amount) {
  // An amount of 0 gives an alpha of 1, 0.5 gives 0.6, and 1 gives 0.2.
  mMainUICanvasGroup->alpha = Lerp(1.0f, MAINUI_POPOVER_ALPHA, amount);
}

void UIManagerVR::radialMenuEnable(bool enable) {
  if (enable && !mRadialMenuController) openRadialMenu();
  // A menu with a highlighted button stays open here; the action set in openRadialMenu closes it
  // once the pressed animation has finished.
  if (!enable && mRadialMenuController && !mRadialMenuController->buttonIsHighlighted()) closeRadialMenu();
}

void UIManagerVR::openRadialMenu() {
  // Looked up first because it throws for a state without a button, and no menu should have been
  // created by then.
  const int activeButton = radialButtonOf(StateManager::state());
  const Transform& head = Camera::main()->transform();
  mRadialMenuController = Instantiate<RadialMenuController>(radialMenuPrefab);
  Transform& menu = mRadialMenuController->transform();
  menu.setLocalPosition(head.position() + head.forward() * RADIAL_MENU_DISTANCE);
  menu.setLocalRotation(LookRotation(head.forward()));
  mRadialMenuController->setActiveIndex(activeButton);
  mRadialMenuController->setPressedAnimationFinishedAction([this] { closeRadialMenu(); });
}

void UIManagerVR::closeRadialMenu() {
  // Both the finished animation and radialMenuEnable can lead here, so the menu may already be
  // gone.
  if (!mRadialMenuController) return;
  Log::Info("Closing radial menu");
  std::exchange(mRadialMenuController, nullptr)->sceneObject().Require<ViewController>().Remove();
}

}  // namespace Zorvane
