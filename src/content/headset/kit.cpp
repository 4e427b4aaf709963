/*
 * Equips a pointer, adds the black veil that fades a scene in and out, and sets up the interface
 * manager with its canvases. The fader and the veil meet only in the animation, whose clips carry
 * the fader's names and set the veil's opacity as they run.
 */
#include "content/headset/kit.h"

#include "content/headset/controller_models.h"
#include "content/popups.h"
#include "content/widgets.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "toolkit/fade/fader.h"

namespace Zorvane::Content {
namespace {

constexpr float kfFadeInSeconds = 0.7f;
constexpr float kfFadeOutSeconds = 0.5f;
constexpr Vec2 kvMainCanvasSize{900, 600};
constexpr Vec2 kvPopupCanvasSize{600, 500};

// Covers the whole view, and draws nothing while it is clear.
class Veil : public Component {
 public:
  void OnAfterRender(DrawList& list) override {
    if (mMaterial->color().a > 0) list.AddFullScreenQuad(*mMaterial);
  }
  void setOpacity(float opacity) { mMaterial->setColor(Colors::Black.WithAlpha(opacity)); }

 private:
  MaterialPtr mMaterial = Material::Create("Oculus/Unlit Transparent Color");
};

// The ribbon has no width of its own: its corners lie in pairs at z = 0 and z = 1, and the -1 or 1
// in uv tells the shader to which side each belongs. Being one unit long, it takes its length from
// the object's z scale.
void assembleRay(SceneObject& object) {
  MeshData ribbon{.vertices = {{0, 0, 0}, {0, 0, 0}, {0, 0, 1}, {0, 0, 1}},
                  .uv = {{-1, 0}, {1, 0}, {-1, 0}, {1, 0}},
                  .triangles = {0, 2, 3, 0, 3, 1}};
  const MaterialPtr material = Material::Create("PointerRay");
  material->setColor(Theme::kAccent.WithAlpha(0.6f));
  AddMesh(object, Mesh::Create(std::move(ribbon)), material);
  auto& pull = object.Add<AudioSource>(AudioClip::Load("Audio/Game/pull"));
  pull.loop = true;
  pull.volume = 0.6f;
}

void makeSpot(SceneObject& object, float degreesAcross, float hole) {
  const MaterialPtr material = Material::Create("PointerSpot");
  material->setColor(Theme::kInk);
  // Half the width, in radians: 1.7 degrees across gives 0.85 degrees, or about 0.0148.
  material->SetFloat("_Angle", degreesAcross / 2 * kfDegToRad);
  material->SetFloat("_Hole", hole);
  AddMesh(object, Primitives::Square(), material);
}

}  // namespace

void EquipPointer(HeadsetPointer& pointer) {
  pointer.sceneObject().GetOrAdd<AudioSource>();
  pointer.oculusGoControllerPrefab = RemoteModel();
  pointer.oculusGearVRControllerPrefab = HandControllerModel();
  pointer.selectionRayPrefab = {"Selection Ray", assembleRay};

  SceneObject& spot = SceneObject::Create("Hit Spot");
  makeSpot(spot, 1.7f, 0.76f);
  // Unlike the ray, the spot is a live object and not a template, so it must start switched off.
  spot.SetActive(false);
  pointer.selectionRayHitSpot = spot;
}

void AddSceneFader() {
  SceneObject& object = SceneObject::Create("Fader");
  const Ref<Veil> veil = object.Add<Veil>();
  // Black before the first clip has run, or the scene would flash up for a moment.
  veil->setOpacity(1);
  auto& fader = object.Add<Fader>();
  auto& animation = object.Add<Animation>();
  animation.usesRealTime = true;  // A popup that opens with the scene must not keep it dark.
  // The clips outlive this function, so they hold the veil's reference by value. Opacity falls
  // from 1 to 0 here, passing 0.5 at 0.35 seconds, and rises from 0 to 1 in the other clip.
  animation.AddClip({fader.FadeInName, kfFadeInSeconds,
                     [veil](float seconds) { veil->setOpacity(1 - seconds / kfFadeInSeconds); }});
  animation.AddClip({fader.FadeOutName, kfFadeOutSeconds,
                     [veil](float seconds) { veil->setOpacity(seconds / kfFadeOutSeconds); }});
  fader.fadeAnimation = animation;
}

UIManagerVR& AddHeadsetInterface(Vec3 eyePosition, float popupDistance, float mainDistance) {
  SceneObject& root = SceneObject::Create("Interface");
  // The canvases are children of this object, so their distances count from the eye and they move
  // with it.
  root.transform().setLocalPosition(eyePosition);
  auto& manager = root.Add<UIManagerVR>();

  Canvas& main = MakeWorldCanvas(root.AddChild("Main Canvas"), kvForward * mainDistance, kvMainCanvasSize);
  main.sceneObject().Add<CanvasGroup>();
  main.depthTested = false;
  main.sortingOrder = 10;
  manager.mainUICanvasTransform = manager.cameraUIPanelTransform = main.transform();

  Canvas& popups =
      MakeWorldCanvas(root.AddChild("Popup Canvas"), kvForward * popupDistance, kvPopupCanvasSize);
  popups.depthTested = false;
  popups.queue = Queue::Overlay;
  manager.popOverParentTransform = popups.transform();
  manager.popUpPrefab = HeadsetPopup();
  return manager;
}

}  // namespace Zorvane::Content
