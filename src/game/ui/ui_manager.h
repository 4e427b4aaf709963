// The touch edition's interface manager.
#pragma once

#include <array>

#include "engine/ui/image.h"
#include "game/ui/ui_manager_base.h"

namespace Zorvane {

class UIAtom;

class UIManager : public UIManagerBase {
 public:
  // A screen has been swapped for its other orientation's.
  void setScreenUIGameObject(SceneObject& oldGameObject, SceneObject& newGameObject);

  Ref<Transform> screenCanvasTransform;   // Holds the description screen, over the tab bar.
  Ref<Transform> screenUIPanelTransform;  // Holds the other screens and the tutorial panel.
  // By state. Without a landscape template, the portrait one serves both ways.
  std::array<Template, kiStateSlots> userInterfacePortraitPrefabs;
  std::array<Template, kiStateSlots> userInterfaceLandscapePrefabs;
  Template particleBucketsUIPrefab;
  Ref<Image> blackPanelImage;  // Disabled while there is no popup.
  Ref<UIAtom> uiAtom;

 protected:
  void buildUIForState(StateTypes state, StateTypes previousState) override;
  void removeUIInDirection(int direction) override;
  void updateFromAtom(Atom& atom) override;
  Ref<TutorialPanelController> createTutorialPanel() override;
  void shadeBehindPopups(float amount) override;

 private:
  SceneObject& createScreen(StateTypes state);
  void placeScreen(StateTypes state);
  void linkBuildScreen();
  void presentScreen(StateTypes state, StateTypes previousState);

  Ref<SceneObject> mScreenUIGameObject;
  Ref<SceneObject> mCameraUIGameObject;
};

}  // namespace Zorvane
