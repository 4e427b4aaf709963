#include "content/touch/view_fitting.h"

#include "content/touch/screens.h"
#include "engine/host/screen.h"
#include "game/states/state_manager.h"
#include "simulation/atom/atom.h"
#include "simulation/rendering/electron_renderable.h"
#include "toolkit/ui/screen_rotation_manager.h"

namespace Zorvane::Content {
namespace {

// A screen whose shorter side has more points than this gets a larger interface, not an emptier one.
constexpr float kfRoomiestSide = 600;
constexpr float kfLargestInterface = 2;
constexpr float kfLooseNucleonSize = 26;  // In the interface's units.

constexpr float kfGlowReach = 1.12f;

// In diameters of the outermost orbit. While it is being built, its flat view must fit too.
float reachOfAtom() {
  const Ref<Atom> atom = StateManager::currentAtom();
  if (!atom || StateManager::state() != StateTypes::Build) return kfGlowReach;
  const int shells = std::max(1, atom->occupiedElectronShells());
  const float orbit = ElectronRenderable::GetRadius(shells - 1, shells);
  return std::max(kfGlowReach, (orbit + ElectronRenderable::GetRadius(shells, shells)) / 2 / orbit);
}

}  // namespace

void ViewFitting::OnFrame() {
  enlargeInterface();
  keepAtomClear();
  holdLooseParticleSize();
}

void ViewFitting::enlargeInterface() {
  const float side = float(std::min(Screen::width(), Screen::height())) / Screen::pixelsPerPoint();
  screenCanvas->scaleFactor = bucketCanvas->scaleFactor =
      Clamp(side / kfRoomiestSide, 1.0f, kfLargestInterface);
}

void ViewFitting::keepAtomClear() {
  const Padding taken = Composition::takenEdges();
  const float pixels = screenCanvas->pixelsPerUnit();
  const Vec2 half = ScreenRotationManager::screenSize() / 2.0f;
  const Rect room{-half + (Vec2{taken.left, taken.bottom + kfTabBarHeight} + Theme::kfGap) * pixels,
                  half - (Vec2{taken.right, taken.top} + Theme::kfGap) * pixels};
  cameraController->KeepWithin(room, reachOfAtom());
}

// They are drawn at the buckets' depth, so that follows the zoom.
void ViewFitting::holdLooseParticleSize() {
  const float pixels = kfLooseNucleonSize * bucketCanvas->pixelsPerUnit();
  bucketCanvas->planeDistance =
      Camera::main()->focalLength() * SubatomicParticles::HADRON_DIAMETER / pixels + 1;
}

}  // namespace Zorvane::Content
