// Ties the atom's drawing together: the nucleus, the electrons, and the jitter of instability and refusal.
#pragma once

#include "foundation/noise/noise_controller.h"
#include "simulation/rendering/electron_renderable.h"

namespace Zorvane {

class Nucleus;

class AtomRenderable {
 public:
  static constexpr float SHAKE_DURATION = 0.5f;

  AtomRenderable(Nucleus& nucleus, ParticleSystem& electronParticles, int maxProtonsElectrons,
                 int maxNeutrons, NoiseController& noiseController, MaterialPtr hadronsMaterial);

  void SetNucleusParticles(int protons, int neutrons);
  void SetElectronParticles(int electrons, std::span<const ElectronShell> electronShells,
                            int electronShellsUsed);
  // Once a frame, with the atom's instability from 0 to 1.
  void Update(float instability);
  void Shake();

  float diameter() const { return mElectronParticleRenderable.diameter(); }
  const ElectronRenderable& electronParticleRenderable() const { return mElectronParticleRenderable; }

 private:
  float mfShakeStartTime = 0;
  bool mbIsShaking = false;
  ElectronRenderable mElectronParticleRenderable;
  Ref<Nucleus> mNucleus;
  Ref<NoiseController> mNoiseController;
};

}  // namespace Zorvane
