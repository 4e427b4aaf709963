#include "content/touch/touch_scene.h"

#include "content/atom_stage.h"
#include "content/charge_markers.h"
#include "content/periodic_table_template.h"
#include "content/popups.h"
#include "content/services.h"
#include "content/settings_template.h"
#include "content/touch/screens.h"
#include "content/touch/view_fitting.h"
#include "game/states/state_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/tab_bar.h"
#include "game/ui/ui_atom.h"
#include "game/ui/ui_manager.h"
#include "toolkit/ui/screen_rotation_manager.h"

namespace Zorvane::Content {
namespace {

// It hangs from the top, and the tab bar shortens it.
RectTransform& addMainPanel(Node upright) {
  RectTransform& panel = AddRect(upright, "Main Panel");
  panel.setPivot({0.5f, 1});
  return panel;
}

void addInterface(Camera& camera) {
  // The buckets are in the world, so that the loose particles can be drawn over them.
  SceneObject& bucketObject = SceneObject::Create("Bucket Canvas");
  RectTransform& bucketPanel = addMainPanel(MakeTouchCanvas(bucketObject, Canvas::Mode::Camera));
  Canvas& bucketCanvas = bucketObject.Require<Canvas>();
  bucketCanvas.queue = TouchQueue::kiBuckets;
  bucketCanvas.depthTested = false;

  SceneObject& screenObject = SceneObject::Create("Screen Canvas");
  RectTransform& upright = MakeTouchCanvas(screenObject);
  RectTransform& screenPanel = addMainPanel(upright);

  SceneObject& object = SceneObject::Create("Interface");
  auto& fitting = object.Add<ViewFitting>();
  fitting.screenCanvas = screenObject.Require<Canvas>();
  fitting.bucketCanvas = bucketCanvas;
  fitting.cameraController = camera.sceneObject().Require<CameraController>();

  auto& manager = object.Add<UIManager>();
  manager.cameraUIPanelTransform = bucketPanel.transform();
  manager.screenUIPanelTransform = screenPanel.transform();
  manager._tabBar = AddTabBar(upright);
  manager._tabBar->cameraMainUIPanelTransform = bucketPanel;
  manager._tabBar->screenMainUIPanelTransform = screenPanel;
  manager.screenCanvasTransform = AddRect(upright, "Over Tabs").transform();
  // Beyond the screen's edges, which come into view during a turn.
  manager.blackPanelImage = AddImage(upright, "Backdrop", Colors::Clear);
  Stretch(manager.blackPanelImage, Vec2{-1}, Vec2{2});
  manager.blackPanelImage->raycastTarget = true;
  manager.blackPanelImage->setEnabled(false);
  manager.popOverParentTransform = AddRect(upright, "Popups").transform();
  manager.uiAtom = AddAtomView(*fitting.screenCanvas);

  // Each of these composes itself for both shapes, so none has a landscape twin.
  auto& screens = manager.userInterfacePortraitPrefabs;
  screens[size_t(StateTypes::Build)] = BuildScreen();
  screens[size_t(StateTypes::PeriodicTable)] = PeriodicTableTemplate();
  screens[size_t(StateTypes::Settings)] = SettingsTemplate();
  screens[size_t(StateTypes::ElementDescription)] = DescriptionScreen();
  manager.particleBucketsUIPrefab = Buckets();
  manager.tutorialPanelPrefab = TutorialPanel();
  manager.popUpPrefab = TouchPopup();
}

}  // namespace

void BuildTouchScene() {
  AddServices();
  SceneObject& orientation = SceneObject::Create("Orientation");
  orientation.Add<AccelerometerOrientation>();
  orientation.Add<ScreenRotationManager>();

  const AtomStage stage = BuildTouchStage();
  // The camera rolls with the device, so the whole world stays upright for the player.
  stage.camera->sceneObject().Add<ScreenOrientorComponent>().isCamera = true;
  // The state machine looks for the rings only in a scene that has a wall; this one has no cells.
  AddShellRings();
  SceneObject::Create("PToE");
  addInterface(*stage.camera);

  SceneObject& game = SceneObject::Create("Game");
  auto& states = game.Add<StateManager>();
  states.atomPrefab = AtomTemplate();
  states.freeParticles = stage.freeParticles;
  auto& tutorial = game.Add<TutorialManager>();
  GiveChargeMarkers(tutorial);
  tutorial.chargePositiveMaterial->queue = tutorial.chargeNegativeMaterial->queue =
      TouchQueue::kiChargeMarkers;
}

}  // namespace Zorvane::Content
