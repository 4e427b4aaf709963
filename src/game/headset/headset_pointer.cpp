/*
 * Turns the controller, the gaze or the desktop pointer into one PointerInput, and draws the ray
 * and hit spot for it. OnStart builds the controller model and the ray, then calls startScene,
 * where each kind of pointer adds its own setup. After that, readInput picks the source of the
 * input, and the other helpers move the model, size and colour the ray and place the spot.
 * MenuPointer adds a physics ray cast and the handling of captions.
 */
#include "game/headset/headset_pointer.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/xr/headset.h"
#include "foundation/platform/enum_extensions.h"
#include "foundation/platform/platform.h"
#include "game/headset/facility.h"
#include "game/headset/headset_scenes.h"
#include "game/headset/vr_manager.h"

namespace Zorvane {
namespace {

constexpr float kfTriggerThreshold = 0.5f;
constexpr float kfMenuHitSpotScale = 0.03f;
// Subtracting one from the bit of layer 28 leaves bits 0 to 27 set.
constexpr Physics::LayerMask kiMenuLayers = Physics::LayerBit(28) - 1;

// Only the Gear VR is asked for a connected remote, on either side; other headsets are taken to
// have a controller.
bool hasController() {
  const Controller connected = Headset::connectedControllers();
  return VRManager::headset != VRManager::VRHeadsetType::OculusGearVR ||
         EnumExtensions::Has(connected, Controller::RightRemote) ||
         EnumExtensions::Has(connected, Controller::LeftRemote);
}

}  // namespace

void HeadsetPointer::OnStart() {
  if (!Platform::isVR()) {
    // Without VR the method ends here, so no model or ray is made and startScene does not run.
    setEnabled(false);
    return Destroy(*this);
  }
  Manager::OnStart();
  const bool isGo = VRManager::headset == VRManager::VRHeadsetType::OculusGo;
  mControllerGameObject = Instantiate(isGo ? oculusGoControllerPrefab : oculusGearVRControllerPrefab);
  // The ray is a child of the controller model, so placeController moves both.
  mSelectionRayGameObject = Instantiate(selectionRayPrefab, &mControllerGameObject->transform());
  auto& rayRenderer = mSelectionRayGameObject->Require<Renderer>();
  mSelectionRayMaterial = rayRenderer.material();
  // Kept before lightRay can overwrite it, as the colour to go back to.
  mSelectionRayInactiveColor = mSelectionRayMaterial->color();
  mNarration = sceneObject().Require<AudioSource>();

  mbHasController = hasController();
  rayRenderer.setEnabled(mbHasController);
  // Comes last, so that a scene's own setup can already use the ray and the narration.
  startScene();
}

HeadsetPointer::PointerInput HeadsetPointer::readInput() const {
  if (Input::KeyWentDown(Key::P)) Application::RequestPause();
  const Camera& camera = *Camera::main();
  const Transform& head = camera.transform();
  if (!Headset::isActive()) {
    // With no active headset, the ray through the pointer's place on the screen stands in for the
    // hand, and back is not reported.
    const Ray ray = camera.ScreenPointToRay(Input::pointerPosition());
    return {{ray.origin, LookRotation(ray.direction)}, Input::pointerHeld(), Input::pointerHeld(), false};
  }
  // The gaze aims here, and the pointer button takes the place of the trigger.
  if (!mbHasController) {
    return {{head.position(), head.rotation()},
            Input::pointerHeld(),
            Input::pointerWentUp(),
            Headset::WentDown(ControllerButton::Back)};
  }
  const Controller controller = VRManager::hand();
  const Pose hand = Headset::HandPose(VRManager::isLeftHanded() ? Hand::Left : Hand::Right);
  return {{head.position() + hand.position, hand.rotation},
          Headset::IndexTrigger(controller) > kfTriggerThreshold,
          Headset::WentUp(ControllerButton::IndexTrigger, controller),
          Headset::WentDown(ControllerButton::Back, controller) ||
              Headset::WentDown(ControllerButton::Two, controller)};
}

void HeadsetPointer::placeController(const Pose& pose) {
  mControllerGameObject->transform().setLocalPosition(pose.position);
  mControllerGameObject->transform().setLocalRotation(pose.rotation);
}

void HeadsetPointer::lightRay(bool lit) {
  mSelectionRayMaterial->setColor(lit ? Colors::White : mSelectionRayInactiveColor);
}

void HeadsetPointer::showHitSpot(Vec3 point, Quat rotation) {
  selectionRayHitSpot->SetActive(true);
  selectionRayHitSpot->transform().setPosition(point);
  selectionRayHitSpot->transform().setRotation(rotation);
}

void HeadsetPointer::endRayAt(Vec3 point, Quat spotRotation) {
  Transform& ray = mSelectionRayGameObject->transform();
  showHitSpot(point, spotRotation);
  // The ray model is one unit long, so its z scale is its length: a point 4 units away gives a
  // scale of 4.
  ray.setLocalScale({1, 1, Distance(ray.position(), point)});
}

void HeadsetPointer::endRayAtInterface() {
  // Follows the interface hit that the selection manager found. Without one, the spot is hidden
  // and the ray goes back to its default length.
  if (rayHasHit()) return endRayAt(rayHitInfo().point, LookRotation(rayHitInfo().normal));
  selectionRayHitSpot->SetActive(false);
  extendRay();
}

void HeadsetPointer::extendRay() {
  mSelectionRayGameObject->transform().setLocalScale({1, 1, SELECTION_RAY_LENGTH_DEFAULT});
}

void HeadsetPointer::leaveFor(std::string_view scene) {
  mbIsFading = true;
  HeadsetScenes::FadeTo(*this, scene);
}

int MenuPointer::Door::allTasksMask() const { return VRManager::AllTasksMask(); }

void MenuPointer::startScene() {
  GameFlow::Install(&mDoor);
  // Collected once, so a caption created later is not among those that DeselectFacilityText
  // shrinks.
  experimentTexts = SceneObject::FindComponents<ExperimentTextScale>();
}

void MenuPointer::DeselectFacilityText(const ExperimentTextScale* ets) const {
  for (const Ref<ExperimentTextScale>& caption : experimentTexts) {
    if (caption != ets) caption->bigTextStop();
  }
}

// The animator does the fading while this checks the image each frame. The test is for an alpha of
// exactly 1, so the animation has to end fully opaque.
Routine MenuPointer::Fading() const {
  mFadeAnim->SetBool("Fade", true);
  while (mFadeImage->color().a != 1) co_await NextFrame{};
}

std::optional<RayHit> MenuPointer::castRay(const Ray& ray) {
  return Physics::Raycast(ray, kfUnlimitedDistance, kiMenuLayers);
}

void MenuPointer::markHit(const RayHit& hit) {
  showHitSpot(hit.point, LookRotation(hit.normal));
  // showHitSpot sets only position and rotation, so the menus' size is applied here.
  selectionRayHitSpot->transform().setLocalScale(kfMenuHitSpotScale);
}

}  // namespace Zorvane
