// The headset edition's interface manager: one template for each state, on canvases in the world.
#pragma once

#include "engine/ui/canvas.h"
#include "game/ui/ui_manager_base.h"

namespace Zorvane {

class DiscoveryPane;

class UIManagerVR : public UIManagerBase {
 public:
  static constexpr float RADIAL_MENU_DISTANCE = 7;
  static constexpr float MAINUI_POPOVER_ALPHA = 0.2f;

  void OnStart() override;
  void OnFrame() override;

  static Transform& GetMainUICanvasTransform();

  Template radialMenuPrefab;
  Template discoveryPanePrefab;
  Template periodicTablePrefab;
  Template settingsPrefab;
  Template elementDescriptionPrefab;
  Ref<Transform> discoveryPaneCanvasTransform;  // Holds the pane or the tutorial panel.
  Ref<Transform> mainUICanvasTransform;         // Holds the other screens; it has a canvas group.

 protected:
  void buildUIForState(StateTypes state, StateTypes previousState) override;
  void removeUIInDirection(int direction) override;
  Ref<TutorialPanelController> createTutorialPanel() override;
  void radialMenuEnable(bool enable) override;
  void shadeBehindPopups(float amount) override;

 private:
  const Template& screenPrefab(StateTypes state) const;
  void openRadialMenu();
  void closeRadialMenu();

  Ref<DiscoveryPane> mDiscoveryPane;
  Ref<ViewController> mViewController;
  Ref<CanvasGroup> mMainUICanvasGroup;
};

}  // namespace Zorvane
