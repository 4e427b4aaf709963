/*
 * Sets up one emitter and renderable for hadrons and another for electrons, with buffers of fixed
 * size that the derived classes fill and then draw from.
 */
#include "simulation/particles/free_particles_base.h"

#include "simulation/particles/subatomic_particle.h"
#include "simulation/rendering/particle_builder.h"

namespace Zorvane {

// Must run before draw, whose value() calls throw while the renderables are empty. The electrons'
// renderable is given hadronsMaterial here, so that has to be set beforehand.
void FreeParticlesBase::Initialise(int maxHadrons, int maxElectrons) {
  using enum SubatomicParticleSystemTypes;
  mHadronParticles = ParticleFreeBuilder::BuildParticleEmitter(transform(), Hadrons);
  mElectronParticles = ParticleFreeBuilder::BuildParticleEmitter(transform(), Electrons);
  mElectronParticles->trails.enabled = false;
  mHadronRenderable.emplace(*mHadronParticles, maxHadrons, SubatomicParticles::HADRON_DIAMETER);
  mElectronFreeRenderable.emplace(*mElectronParticles, maxElectrons, SubatomicParticles::ELECTRON_DIAMETER,
                                  hadronsMaterial);
  maHadronPositions.resize(maxHadrons);
  maElectronPositions.resize(maxElectrons);
  maHadronColors.resize(maxHadrons, Colors::White);
  maElectronColors.resize(maxElectrons, Colors::White);
}

// The counts must not exceed the sizes given to Initialise. The colours are passed in, so a caller
// can swap them without touching its own buffers.
void FreeParticlesBase::draw(int hadrons, std::span<const Color> hadronColors, int electrons,
                             std::span<const Color> electronColors) {
  mHadronRenderable.value().SetParticles(hadrons);
  mHadronRenderable->SetProperties(maHadronPositions, hadronColors, hadrons);
  mElectronFreeRenderable.value().SetParticles(electrons);
  mElectronFreeRenderable->SetProperties(maElectronPositions, electronColors, electrons);
}

}  // namespace Zorvane
