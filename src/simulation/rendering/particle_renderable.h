// Draws a set of points that its owner places, through a particle system.
#pragma once

#include <span>
#include <vector>

#include "engine/particles/particle_system.h"
#include "foundation/prelude.h"

namespace Zorvane {

class ParticleRenderable {
 public:
  // `particleRadius` becomes the size of each particle.
  ParticleRenderable(ParticleSystem& particleSystem, int maxParticleCount, float particleRadius);
  virtual ~ParticleRenderable() = default;

  // Its owner calls it once a frame.
  virtual void Update() {}

  // Emits or removes particles until there are this many.
  void SetParticles(int count);
  // Both set the first `count` particles.
  void SetProperties(std::span<const Vec3> positions, int count);
  void SetProperties(std::span<const Vec3> positions, std::span<const Color> colors, int count);
  void SetMaterial(MaterialPtr material) { mParticleSystem->setSharedMaterial(std::move(material)); }

  std::span<const Particle> particleBuffer() const { return maParticleBuffer; }
  int particleCount() const { return miParticleCount; }

 protected:
  void writeBack();

  Ref<ParticleSystem> mParticleSystem;
  std::vector<Particle> maParticleBuffer;
  int miParticleCount = 0;

 private:
  void addParticles(int count);
  void removeParticles(int count);

  float mfParticleRadius;
};

}  // namespace Zorvane
