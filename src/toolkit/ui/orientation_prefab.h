// A screen with a portrait and a landscape template: when the interface turns, one replaces the other.
#pragma once

#include "engine/core/scene_object.h"
#include "toolkit/ui/orientation_event_handler.h"

namespace Common::inline UI {

// The old object is destroyed afterwards. The new one has not been presented.
using GameObjectSwitchedForOrientationEventHandler =
    std::function<void(SceneObject& oldGameObject, SceneObject& newGameObject)>;

class OrientationPrefabManager {
 public:
  OrientationPrefabManager(Template portraitPrefab, Template landscapePrefab)
      : mPortraitPrefab(std::move(portraitPrefab)), mLandscapePrefab(std::move(landscapePrefab)) {}

  // The action may be empty.
  SceneObject& InstantiateForOrientation(
      ScreenOrientation orientation, GameObjectSwitchedForOrientationEventHandler orientationChangedAction,
      Transform* parent = nullptr) const;

 private:
  Template mPortraitPrefab, mLandscapePrefab;
};

class OrientationPrefabController : public Component {
 public:
  void SetProperties(bool isPortrait, Template prefab, Template counterpartPrefab,
                     GameObjectSwitchedForOrientationEventHandler orientationChangedAction);

  void OnEnable() override;
  void OnDisable() override { mSubscription.reset(); }

 private:
  void onOrientationChanged(ScreenOrientation orientation);

  bool mbIsPortrait = false;
  Template mPrefab, mCounterpartPrefab;
  GameObjectSwitchedForOrientationEventHandler mOrientationChangedAction;
  Subscription mSubscription;
};

}  // namespace Common::inline UI
