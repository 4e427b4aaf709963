/*
 * Builds the game scene in one call, out of scene objects whose components are handed the
 * templates and references they work with. The order counts: the pointer comes before whatever it
 * can point at, the stage before the state machine that takes its free particles, and the
 * interface manager before the states and the tutorial. The pane, the screens and the wall are all
 * placed from the one rig position, so they keep their places about the eye.
 */
#include "content/headset/game_scene.h"

#include "content/atom_stage.h"
#include "content/charge_markers.h"
#include "content/element_card.h"
#include "content/headset/game_screens.h"
#include "content/headset/guide_shapes.h"
#include "content/headset/kit.h"
#include "content/headset/radial_menu_template.h"
#include "content/headset/wall.h"
#include "content/periodic_table_template.h"
#include "content/services.h"
#include "content/settings_template.h"
#include "content/widgets.h"
#include "game/headset/vr_input_manager.h"
#include "game/states/state_manager.h"
#include "game/tutorial/tutorial_vr_manager.h"

namespace Zorvane::Content {
namespace {

// Nearer than the pane at 23 and the main canvas at 30: popups are drawn over both, so the ray
// must meet them first too.
constexpr float kfPopupDistance = 18;
constexpr float kfScreenDistance = 30;
constexpr Vec3 kvPaneFromEye{-16.5f, 8.8f, 23};
constexpr float kfPaneYaw = -11;
// Grows with the distance, so the pane looks equally large wherever it is put; at 23 ahead it is
// 25.3 times the unit constant.
constexpr float kfPaneScale = 1.1f * kvPaneFromEye.z * Theme::kfUnitPerMetre;

// It stands beyond the cloud, and so low that the nucleus is seen through the gap in the table's top rows.
constexpr float kfWallRadius = 140;
constexpr float kfWallSpan = 66;
constexpr float kfWallDrop = 25;

void addInterface() {
  UIManagerVR& manager = AddHeadsetInterface(kvHeadsetRigPosition, kfPopupDistance, kfScreenDistance);
  Canvas& pane = MakeWorldCanvas(manager.sceneObject().AddChild("Pane Canvas"), kvPaneFromEye, kvCardSize);
  pane.transform().setLocalRotation(Euler(0, kfPaneYaw, 0));
  pane.transform().setLocalScale(kfPaneScale);
  // Without a depth test nothing nearer hides the card, and its order of 5 keeps it under the main
  // canvas, which has 10.
  pane.depthTested = false;
  pane.sortingOrder = 5;
  manager.discoveryPaneCanvasTransform = pane.transform();

  manager.discoveryPanePrefab = DiscoveryPaneTemplate();
  manager.elementDescriptionPrefab = HeadsetDescription();
  manager.periodicTablePrefab = PeriodicTableTemplate();
  manager.settingsPrefab = SettingsTemplate();
  manager.radialMenuPrefab = RadialMenuTemplate();
  manager.tutorialPanelPrefab = HeadsetTutorialPanel();
}

void addStateMachine(const AtomStage& stage) {
  auto& states = SceneObject::Create("State Manager").Add<StateManager>();
  states.atomPrefab = AtomTemplate();
  states.freeParticles = stage.freeParticles;
  states.PToEglow = AddWallGlow();
}

void addTutorial() {
  auto& tutorial = SceneObject::Create("Tutorial").Add<TutorialVRManager>();
  GiveChargeMarkers(tutorial);
  tutorial.halfSpherePrefab = NucleusHalfGuide();
  tutorial.electronShellTorusPrefab = ShellGuide();
}

}  // namespace

void BuildHeadsetGameScene() {
  AddServices();
  // Before the stage, so that everything on it answers this frame's ray.
  EquipPointer(SceneObject::Create("Pointer").Add<VRInputManager>());
  const AtomStage stage = BuildHeadsetStage();
  AddWall(kvHeadsetRigPosition - kvUp * kfWallDrop, kfWallRadius, kfWallSpan);
  addInterface();
  addStateMachine(stage);
  addTutorial();
  AddSceneFader();
}

}  // namespace Zorvane::Content
