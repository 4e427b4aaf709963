// Turns the atom's electron emitter, and makes the electrons of an ion waver.
#pragma once

#include "engine/particles/particle_system.h"
#include "foundation/prelude.h"

namespace Zorvane {

class ElectronsController : public Component {
 public:
  static constexpr int CHARGE_MAX = 10;
  static constexpr int NOISE_PER_CHARGE = 2;

  void OnCreate() override;
  void OnFrame() override;

  ParticleSystem& electronParticles() const { return *mElectronParticles; }

  Vec3 rotationsPerSec;  // Degrees.

 private:
  Ref<ParticleSystem> mElectronParticles;
};

}  // namespace Zorvane
