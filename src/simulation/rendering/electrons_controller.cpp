/*
 * Creates the electron emitter under its own transform, so that turning this transform each frame
 * carries the emitter round.
 */
#include "simulation/rendering/electrons_controller.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "simulation/atom/atom.h"
#include "simulation/game_flow.h"
#include "simulation/rendering/particle_builder.h"

namespace Zorvane {

void ElectronsController::OnCreate() {
  mElectronParticles =
      ParticleBuilder::BuildParticleEmitter(transform(), SubatomicParticleSystemTypes::Electrons);
}

void ElectronsController::OnFrame() {
  transform().Rotate(rotationsPerSec * Time::deltaTime());
  if (const Atom* atom = GameFlow::current().atom()) {
    // A charge of -3 gives a strength of 6, and the cap limits it to 20. Without an atom the last
    // strength stays.
    mElectronParticles->noise.strength =
        float(std::min(std::abs(atom->charge()), CHARGE_MAX) * NOISE_PER_CHARGE);
  }
}

}  // namespace Zorvane
