/*
 * An object is created from the template that suits the orientation, along with a controller that
 * knows both templates. When a change to the other kind is announced, the controller creates the
 * counterpart under the same parent and retires its own object. The replacement gets a controller
 * with the templates swapped, so the next turn can lead back again.
 */
#include "toolkit/ui/orientation_prefab.h"

#include "toolkit/ui/screen_rotation_manager.h"
#include "toolkit/ui/view_controller.h"

namespace Common::inline UI {

SceneObject& OrientationPrefabManager::InstantiateForOrientation(
    ScreenOrientation orientation, GameObjectSwitchedForOrientationEventHandler orientationChangedAction,
    Transform* parent) const {
  // Whatever isn't landscape gets the portrait template.
  const bool isPortrait = !ScreenRotationManager::screenOrientationIsLandscape(orientation);
  const Template& prefab = isPortrait ? mPortraitPrefab : mLandscapePrefab;
  SceneObject& object = Instantiate(prefab, parent);
  object.Add<OrientationPrefabController>().SetProperties(isPortrait, prefab,
                                                          isPortrait ? mLandscapePrefab : mPortraitPrefab,
                                                          std::move(orientationChangedAction));
  return object;
}

void OrientationPrefabController::SetProperties(
    bool isPortrait, Template prefab, Template counterpartPrefab,
    GameObjectSwitchedForOrientationEventHandler orientationChangedAction) {
  mbIsPortrait = isPortrait;
  mPrefab = std::move(prefab);
  mCounterpartPrefab = std::move(counterpartPrefab);
  mOrientationChangedAction = std::move(orientationChangedAction);
}

void OrientationPrefabController::OnEnable() {
  // This may run inside Add, before SetProperties, so it only subscribes and reads none of the
  // properties.
  mSubscription = OrientationEventHandler::OrientationHasChanged.Subscribe(
      [this](ScreenOrientation orientation) { onOrientationChanged(orientation); });
}

void OrientationPrefabController::onOrientationChanged(ScreenOrientation orientation) {
  const bool toPortrait =
      orientation == ScreenOrientation::Portrait || orientation == ScreenOrientation::PortraitUpsideDown;
  // A turn from Portrait to PortraitUpsideDown changes nothing. An orientation that is neither
  // portrait nor landscape leaves both kinds of object in place.
  if (mbIsPortrait ? !ScreenRotationManager::screenOrientationIsLandscape(orientation) : !toPortrait) return;
  // Nobody would remove the replacement of a screen that is on its way out.
  if (const auto* view = sceneObject().Get<ViewController>(); view && view->isLeaving()) return;

  SceneObject& replacement = Instantiate(mCounterpartPrefab, transform().parent());
  // The replacement also takes over the place among the siblings, which would otherwise change
  // with each turn.
  replacement.transform().SetSiblingIndex(transform().siblingIndex());
  // The flag is flipped and the templates change places. The action is copied, not moved, because
  // it is still called below.
  replacement.Add<OrientationPrefabController>().SetProperties(!mbIsPortrait, mCounterpartPrefab, mPrefab,
                                                               mOrientationChangedAction);
  // Disabling ends the subscription through OnDisable, so another announcement before the object
  // is gone can't create a second replacement.
  setEnabled(false);
  Destroy(sceneObject());
  // Called last, when the replacement has its place and its controller.
  if (mOrientationChangedAction) mOrientationChangedAction(sceneObject(), replacement);
}

}  // namespace Common::inline UI
