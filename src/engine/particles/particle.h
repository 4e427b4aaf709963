// The records that a particle system works with.
#pragma once

#include <limits>

#include "engine/math/color.h"
#include "engine/math/vectors.h"

namespace Engine {

// Position and velocity are in the system's simulation space. A record without lifetime is gone.
struct Particle {
  // The lifetime of particles that their owner places and removes.
  static constexpr float kfForever = std::numeric_limits<float>::infinity();

  // From 0 at birth to 1 at death; always 0 for one that lives forever.
  float age() const {
    return startLifetime == kfForever ? 0 : InverseLerp(startLifetime, 0, remainingLifetime);
  }

  Vec3 position;
  Vec3 velocity;
  Color color = Colors::White;
  float size = 1;  // Diameter.
  float startLifetime = 0;
  float remainingLifetime = 0;
};

// Where a particle met a surface, in the world.
struct ParticleCollisionEvent {
  Vec3 intersection;
  Vec3 normal;
};

}  // namespace Engine
