#include "content/touch/view_fitting.h"

#include "content/touch/screens.h"
#include "engine/host/screen.h"
#include "game/states/state_manager.h"
#include "simulation/particles/subatomic_particle.h"
#include "toolkit/ui/screen_rotation_manager.h"

namespace Zorvane::Content {
namespace {

// A screen whose shorter side has more points than this gets a larger interface, not an emptier one.
constexpr float kfRoomiestSide = 600;
constexpr float kfLargestInterface = 2;
constexpr float kfLooseNucleonSize = 26;  // In the interface's units.

// In diameters of the outermost orbit: hydrogen's flat view reaches furthest, and electrons glow.
constexpr float kfFlatViewReach = 1.35f;
constexpr float kfGlowReach = 1.12f;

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
  cameraController->KeepWithin(room,
                               StateManager::state() == StateTypes::Build ? kfFlatViewReach : kfGlowReach);
}

// They are drawn at the buckets' depth, so that follows the zoom.
void ViewFitting::holdLooseParticleSize() {
  const float pixels = kfLooseNucleonSize * bucketCanvas->pixelsPerUnit();
  bucketCanvas->planeDistance =
      Camera::main()->focalLength() * SubatomicParticles::HADRON_DIAMETER / pixels + 1;
}

}  // namespace Zorvane::Content
