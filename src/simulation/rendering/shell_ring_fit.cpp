#include "simulation/rendering/shell_ring_fit.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "simulation/atom/atom.h"
#include "simulation/game_flow.h"

namespace Zorvane {
namespace {
constexpr float kfEasingPerSecond = 6;
}  // namespace

void ShellRingFit::OnEnable() { setRadius(orbitRadius()); }

// The rings belong to the scene, but fly in and out with the atom, and are not seen without one.
void ShellRingFit::OnLateFrame() {
  const Atom* atom = GameFlow::current().atom();
  sceneObject().Require<Renderer>().setEnabled(atom != nullptr);
  if (!atom) return;
  transform().parent()->setPosition(atom->transform().position());
  setRadius(Lerp(mfRadius, orbitRadius(), kfEasingPerSecond * Time::unscaledDeltaTime()));
}

// A ring that is shrinking away keeps the size it had as the outermost.
float ShellRingFit::orbitRadius() const {
  const Atom* atom = GameFlow::current().atom();
  const int usedShells = std::max(atom ? atom->occupiedElectronShells() : 0, miShellIndex + 1);
  return ElectronRenderable::GetRadius(miShellIndex, usedShells);
}

void ShellRingFit::setRadius(float radius) {
  mfRadius = radius;
  transform().setLocalScale(radius / Atom::RingScale(miShellIndex));
}

}  // namespace Zorvane
