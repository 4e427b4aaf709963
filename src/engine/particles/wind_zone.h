// A ball of wind that pushes and stirs the particles of every system that lets it.
#pragma once

#include <span>

#include "engine/core/component.h"
#include "engine/math/vectors.h"

namespace Engine {

class WindZone : public Component {
 public:
  // The wind of one zone at one moment.
  struct Gust {
    // Strongest at the centre, nothing from the radius on.
    Vec3 AccelerationAt(Vec3 position) const;

    Vec3 center;
    float radius;
    float push;
    Vec3 swirl;  // The axis, as long as the swirl is strong.
  };

  // The enabled zones.
  static std::span<WindZone* const> all();

  void OnEnable() override;
  void OnDisable() override;

  Gust gust() const;

  float radius = 10;
  float windMain = 1;            // Outwards, in units per second squared; a negative wind pulls.
  float windTurbulence = 0;      // Around the centre.
  float windPulseMagnitude = 0;  // How far the main wind swings to either side.
  float windPulseFrequency = 0;  // Hertz.
};

}  // namespace Engine
