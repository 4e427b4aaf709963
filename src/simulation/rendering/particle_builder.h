// The scene's holders of emitter templates. They must be created before the atom and the free particles.
#pragma once

#include "engine/core/scene_object.h"
#include "engine/particles/particle_system.h"
#include "foundation/prelude.h"

namespace Zorvane {

class ParticleExplosion;

enum class SubatomicParticleSystemTypes { Hadrons, Electrons };

// What both builders are: two templates, and the scene's one `Builder` to ask for them.
template <class Builder>
class EmitterBuilder : public Component {
 public:
  void OnCreate() override { sInstance = static_cast<Builder*>(this); }

  static ParticleSystem& BuildParticleEmitter(Transform& parent, SubatomicParticleSystemTypes particleType) {
    const bool hadrons = particleType == SubatomicParticleSystemTypes::Hadrons;
    return Instantiate<ParticleSystem>(
        hadrons ? sInstance->hadronParticlesPrefab : sInstance->electronParticlesPrefab, &parent);
  }

  Template hadronParticlesPrefab;
  Template electronParticlesPrefab;

 protected:
  static inline Ref<Builder> sInstance;
};

// For the atom.
class ParticleBuilder : public EmitterBuilder<ParticleBuilder> {
 public:
  static ParticleExplosion& CreateExplosion(Vec3 position);

  Template explosionPrefab;
};

// For the free particles.
class ParticleFreeBuilder : public EmitterBuilder<ParticleFreeBuilder> {};

}  // namespace Zorvane
