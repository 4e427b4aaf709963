/*
 * Passes particle counts on to the nucleus and the electron renderable, and drives both once a
 * frame. A shake only records its start time; the frame update turns the time since then into a
 * fading strength, adds the instability and gives the sum to the noise controller.
 */
#include "simulation/rendering/atom_renderable.h"

#include <algorithm>

#include "simulation/nucleus/nucleus.h"

namespace Zorvane {
namespace {
constexpr float kfTumbleSpeed = 250;
constexpr float kfElectronSizeAtRest = 0.5f;
}  // namespace

AtomRenderable::AtomRenderable(Nucleus& nucleus, ParticleSystem& electronParticles, int maxProtonsElectrons,
                               int maxNeutrons, NoiseController& noiseController, MaterialPtr hadronsMaterial)
    : mElectronParticleRenderable(electronParticles,
                                  std::min(maxProtonsElectrons, ElectronRenderable::kiMostDrawn),
                                  kfElectronSizeAtRest, std::move(hadronsMaterial)),
      mNucleus(nucleus),
      mNoiseController(noiseController) {
  // The protons get the same cap as the electrons: a maximum of 20 becomes 8, while the neutron
  // limit passes unchanged.
  nucleus.Initialise(std::min(maxProtonsElectrons, ElectronRenderable::kiMostDrawn), maxNeutrons);
  electronParticles.Clear();
}

void AtomRenderable::SetNucleusParticles(int protons, int neutrons) {
  mNucleus->SetParticles(protons, neutrons);
}

void AtomRenderable::SetElectronParticles(int electrons, std::span<const ElectronShell> electronShells,
                                          int electronShellsUsed) {
  mElectronParticleRenderable.SetParticles(electrons);
  // This comes second because laying out the shells may replace the count just set with that of
  // the drawn shell.
  mElectronParticleRenderable.SetProperties(electronShells, electronShellsUsed);
}

void AtomRenderable::Update(float instability) {
  mNucleus->setAnimationSpeed(kfTumbleSpeed);
  mElectronParticleRenderable.Update();

  // The strength falls evenly from 1 to 0: 0.25 seconds into a shake it is 0.5, and with an
  // instability of 0.3 the magnitude becomes 0.8.
  const float shake = mbIsShaking ? Clamp01(1 - (Time::time() - mfShakeStartTime) / SHAKE_DURATION) : 0;
  mbIsShaking = shake > 0;
  mNoiseController->setMagnitude(shake + instability);
}

void AtomRenderable::Shake() {
  mbIsShaking = true;
  mfShakeStartTime = Time::time();
}

}  // namespace Zorvane
