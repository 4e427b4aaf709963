/*
 * Copies the explosion template and places it by local position; the scene's builder must already
 * have been created.
 */
#include "simulation/rendering/particle_builder.h"

#include "simulation/rendering/particle_explosion.h"

namespace Zorvane {

ParticleExplosion& ParticleBuilder::CreateExplosion(Vec3 position) {
  auto& explosion = Instantiate<ParticleExplosion>(sInstance->explosionPrefab);
  explosion.transform().setLocalPosition(position);
  return explosion;
}

}  // namespace Zorvane
