/*
 * Keeps a list of the enabled zones and works out their wind; a particle system takes one gust per
 * zone and step, then asks it about each particle.
 */
#include "engine/particles/wind_zone.h"

#include <vector>

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace Engine {
namespace {
std::vector<WindZone*> saEnabled;
}  // namespace

std::span<WindZone* const> WindZone::all() { return saEnabled; }

void WindZone::OnEnable() { saEnabled.push_back(this); }
void WindZone::OnDisable() { std::erase(saEnabled, this); }

WindZone::Gust WindZone::gust() const {
  const float pulse = std::sin(2 * kfPi * windPulseFrequency * Time::timeSinceLevelLoad());
  return {transform().position(), radius, windMain + windPulseMagnitude * pulse,
          transform().forward() * windTurbulence};
}

Vec3 WindZone::Gust::AccelerationAt(Vec3 position) const {
  const Vec3 offset = position - center;
  const float distance = Length(offset);
  if (distance >= radius || distance == 0) return {};
  // The offset's own length cancels 1 / distance, so the push fades linearly: with radius 10, at
  // distance 2.5, 0.75 of it is left.
  return (offset * push + Cross(swirl, offset)) * (1 / distance - 1 / radius);
}

}  // namespace Engine
