/*
 * Builds the screen for a state and sends it away again. buildUIForState creates the screen,
 * places it, links it to the atom if it is the Build screen, and presents it; when a turn of the
 * device swaps in another object, setScreenUIGameObject repeats the steps after creation.
 * mScreenUIGameObject refers to the current screen only, since removeUIInDirection clears it
 * before the old one has left.
 */
#include "game/ui/ui_manager.h"

#include "game/states/state_manager.h"
#include "game/tutorial/tutorial_manager_base.h"
#include "game/tutorial/tutorial_panel_controller.h"
#include "game/ui/discovery_pane.h"
#include "game/ui/main_ui_controller.h"
#include "game/ui/tab_bar.h"
#include "toolkit/ui/orientation_prefab.h"
#include "toolkit/ui/screen_rotation_manager.h"
#include "toolkit/ui/transition_controller.h"

namespace Zorvane {
namespace {

constexpr float kfDarkestBackdrop = 0.5f;

using Transitions::SlideDirection;

SlideDirection towards(bool right) { return right ? SlideDirection::Right : SlideDirection::Left; }
const char* sideName(bool right) { return right ? "Right" : "Left"; }

}  // namespace

void UIManager::buildUIForState(StateTypes state, StateTypes previousState) {
  Log::Info("BuildUIForState {}", Zorvane::ToString(state));
  mScreenUIGameObject = createScreen(state);
  placeScreen(state);
  if (state == StateTypes::Build) {
    mCameraUIGameObject = Instantiate(particleBucketsUIPrefab, cameraUIPanelTransform.get());
    // Needs mScreenUIGameObject to be set already, because updateFromAtom looks for the Build
    // controller there.
    linkBuildScreen();
    if (TutorialManagerBase::isActive()) TutorialManagerBase::Next(true);
  }
  if (_tabBar) {
    const bool isDescription = state == StateTypes::ElementDescription;
    // A description leaves the earlier tab marked, and the bar is locked for as long as it is
    // shown.
    if (!isDescription) _tabBar->SetActive(state);
    _tabBar->setInteractable(!isDescription && !TutorialManagerBase::isActive());
  }
  presentScreen(state, previousState);
}

SceneObject& UIManager::createScreen(StateTypes state) {
  const Template& portrait = userInterfacePortraitPrefabs.at(size_t(state));
  const Template& landscape = userInterfaceLandscapePrefabs.at(size_t(state));
  // A state without a landscape template uses the portrait one in both orientations, and its
  // screen is not swapped on a turn.
  if (!landscape) return Instantiate(portrait);
  return OrientationPrefabManager(portrait, landscape)
      .InstantiateForOrientation(
          ScreenRotationManager::currentOrientation(),
          [this](SceneObject& from, SceneObject& to) { setScreenUIGameObject(from, to); });
}

void UIManager::placeScreen(StateTypes state) {
  Transform& screen = mScreenUIGameObject->transform();
  // The description hangs from the canvas itself, not from the panel, and keeps the sibling order
  // it is given.
  if (state == StateTypes::ElementDescription) return screen.SetParent(screenCanvasTransform.get());
  screen.SetParent(screenUIPanelTransform.get());
  // Beneath the tutorial panel, and beneath the screen that is leaving.
  screen.SetSiblingIndex(0);
}

void UIManager::linkBuildScreen() {
  if (TutorialManagerBase::isActive()) MainUIController::discoveryPane()->sceneObject().SetActive(false);
  updateFromAtom(*StateManager::currentAtom());
}

void UIManager::presentScreen(StateTypes state, StateTypes previousState) {
  auto* view = mScreenUIGameObject->Get<ViewController>();
  if (!view) return;
  if (auto* transitions = mScreenUIGameObject->Get<TransitionController>();
      transitions && state != previousState) {
    // The order of the states in their enumeration sets the side: a later state comes in from the
    // right, an earlier one from the left.
    const bool fromRight = previousState <= state;
    transitions->SetTransitionInSlideDirection(towards(fromRight));
    Log::Info("Setting {} transition in from {}", view->ToString(), sideName(fromRight));
  }
  view->Present();
}

void UIManager::setScreenUIGameObject(SceneObject& oldGameObject, SceneObject& newGameObject) {
  // A screen that was already leaving has no successor.
  if (mScreenUIGameObject != &oldGameObject) return Destroy(newGameObject);
  mScreenUIGameObject = newGameObject;
  placeScreen(StateManager::state());
  if (StateManager::state() == StateTypes::Build) linkBuildScreen();
  // Passing the same state twice makes presentScreen skip the slide, so a turn of the device does
  // not look like a change of screen.
  presentScreen(StateManager::state(), StateManager::state());
}

void UIManager::removeUIInDirection(int direction) {
  Destroy(std::exchange(mCameraUIGameObject, nullptr));
  // Clearing the member first means that atom updates and a late orientation swap no longer take
  // the leaving screen for the current one.
  const Ref<SceneObject> screen = std::exchange(mScreenUIGameObject, nullptr);
  auto* view = screen ? screen->Get<ViewController>() : nullptr;
  // Without a ViewController there is nothing to run the exit, so the object is destroyed at once.
  if (!view) return Destroy(screen);
  // A direction of 0 sets no slide; a positive one leaves to the right, a negative one to the
  // left.
  if (auto* transitions = screen->Get<TransitionController>(); transitions && direction != 0) {
    transitions->SetTransitionOutSlideDirection(towards(direction > 0));
    Log::Info("Setting {} transition out from {}", view->ToString(), sideName(direction > 0));
  }
  view->Remove();
}

void UIManager::updateFromAtom(Atom& atom) {
  // Screens of other states have no MainUIController, so an atom change is dropped there. Nothing
  // is lost, as linkBuildScreen fetches the current atom when Build is next opened.
  auto* buildScreen = mScreenUIGameObject ? mScreenUIGameObject->Get<MainUIController>() : nullptr;
  if (buildScreen) buildScreen->SetAtom(atom, *uiAtom);
}

Ref<TutorialPanelController> UIManager::createTutorialPanel() {
  MainUIController::discoveryPane()->sceneObject().SetActive(false);
  return Instantiate<TutorialPanelController>(tutorialPanelPrefab, screenUIPanelTransform.get());
}

void UIManager::shadeBehindPopups(float amount) {
  // Whether the image is drawn depends on the popup, not on the amount, so at 0 it can be enabled
  // yet fully transparent. An amount of 0.6 gives an alpha of 0.3.
  blackPanelImage->setEnabled(popupIsVisible());
  blackPanelImage->setColor(Colors::Black.WithAlpha(kfDarkestBackdrop * amount));
}

}  // namespace Zorvane
