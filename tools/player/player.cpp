/*
 * Steers the simulated device and translates between the game's world and the pixels of the
 * picture. Step runs frames until the runtime reports the end, and from then on does nothing.
 * Find, Texts and Particles bring their points through PixelOf or ScreenToPicture, so their
 * results can go straight into Move or LookAt.
 */
#include "player/player.h"

#include "content/scenes.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "game/states/state_manager.h"
#include "game/tutorial/tutorial_manager_base.h"
#include "game/ui/main_ui_controller.h"
#include "game/ui/ui_manager_base.h"
#include "simulation/atom/atom.h"
#include "simulation/elements/element_manager.h"
#include "simulation/particles/free_particles_vr.h"
#include "simulation/selection/selection_manager.h"

namespace Zorvane {
namespace {

// An object's origin may lie away from its visible shape, so the middle of its rectangle or mesh
// is preferred. With neither, the origin is used.
Vec3 centreOf(SceneObject& object) {
  if (const auto* rect = object.Get<RectTransform>()) return rect->worldCenter();
  const auto* filter = object.Get<MeshFilter>();
  const bool hasMesh = filter && filter->sharedMesh();
  return object.transform().TransformPoint(hasMesh ? filter->sharedMesh()->bounds().center : Vec3{});
}

}  // namespace

// The runtime is built from the device, and members are initialised in the order of their
// declaration, so the device must stay declared first.
Player::Player(const SimulatedHardware& hardware, const RunOptions& options)
    : device(hardware), runtime(device, options) {
  Content::StartGame();
  Step();
}

void Player::Step(int frames) {
  for (int i = 0; i < frames && !mbEnded; ++i) mbEnded = !runtime.RunFrame();
}

void Player::LookAt(Vec2 pixel) {
  const Ray sight = Camera::main()->ScreenPointToRay(device.hardware.PictureToScreen(pixel));
  // DeltaAngle brings angles to half a turn either way. A downward angle of 350 becomes -10, and
  // negated it is a pitch of 10 upwards.
  const Vec3 angles = EulerAngles(LookRotation(sight.direction));
  Look(DeltaAngle(0, angles.y), -DeltaAngle(0, angles.x));
}

void Player::Turn(bool toPortrait) {
  // A square picture counts as landscape.
  if (toPortrait != (size().x < size().y)) device.hardware.Turn();
}

Player::Status Player::status() const {
  const Ref<Atom> atom = StateManager::currentAtom();
  return {.scene = Scenes::activeName(),
          .state = StateManager::state(),
          .popup = UIManagerBase::isShowingPopup() || runtime.isConfirmingQuit(),
          .tutorial = TutorialManagerBase::isActive(),
          .decaying = atom && atom->isDecaying(),
          .holding = SelectionManager::isHolding() || MainUIController::isHoldingParticle(),
          .atom = atom ? atom->constituents() : AtomicConstituents{},
          .found = ElementManager::GetElementsFoundCount(),
          .timeScale = Time::timeScale(),
          .objects = World::objectCount(),
          .errors = Errors::count()};
}

std::vector<Player::SeenText> Player::Texts() {
  std::vector<SeenText> seen;
  for (const DrawList::ShownText& shown : runtime.Redraw(true).texts()) {
    // The box starts inside out, so the first corner sets all its sides. Corners behind the camera
    // are skipped; if all are, the box stays inside out and the text is dropped below.
    Rect area{Vec2{INFINITY}, Vec2{-INFINITY}};
    for (const Vec3& corner : shown.corners) {
      const auto pixel = pixelOf(corner, shown.space);
      if (!pixel) continue;
      area = {glm::min(area.min, *pixel), glm::max(area.max, *pixel)};
    }
    const Rect visible{glm::max(area.min, Vec2{}), glm::min(area.max, size())};
    if (visible.width() <= 0 || visible.height() <= 0) continue;
    // A headset's player can turn to see the rest.
    const bool cutOff = visible != area && !device.hardware.isHeadset();
    // The area stays whole: on a picture 800 wide, a text from 760 to 840 is reported with its
    // centre at 800, as clipped.
    seen.push_back({shown.text, area, shown.clipped || cutOff});
  }
  return seen;
}

std::optional<Vec2> Player::Find(std::string_view name) const {
  SceneObject* object = SceneObject::Find(name);
  if (!object) return std::nullopt;
  const auto* canvas = object->GetInParents<Canvas>();
  // Points on an overlay canvas are screen points already and must not go through the camera. The
  // pixel found may lie outside the picture.
  const bool onScreen = canvas && canvas->mode == Canvas::Mode::Overlay;
  return pixelOf(centreOf(*object), onScreen ? DrawSpace::Screen : DrawSpace::World);
}

std::vector<Player::SeenParticle> Player::Particles() const {
  std::vector<SeenParticle> seen;
  const Ref<FreeParticlesVR> cloud = FreeParticlesVR::GetInstance();
  if (!cloud || !cloud->isActiveAndEnabled()) return seen;
  const Vec3 eye = Camera::main()->transform().position();
  for (const FreeParticlesVR::FreeParticle& particle : cloud->particles()) {
    if (!particle.active() || Length(particle.position() - eye) >= cloud->fadeRange().end()) continue;
    const auto pixel = PixelOf(particle.position());
    if (pixel && Rect{{}, size()}.Contains(*pixel)) seen.push_back({particle.prototype().type(), *pixel});
  }
  return seen;
}

std::optional<Vec2> Player::PixelOf(Vec3 worldPoint) const {
  const Vec3 point = Camera::main()->WorldToScreenPoint(worldPoint);
  // A point behind the camera would still project to some pixel, so the depth decides.
  if (point.z <= 0) return std::nullopt;
  return device.hardware.ScreenToPicture(point);
}

std::optional<Vec2> Player::pixelOf(Vec3 point, DrawSpace space) const {
  return space == DrawSpace::Screen ? device.hardware.ScreenToPicture(point) : PixelOf(point);
}

}  // namespace Zorvane
