/*
 * Finds an even spread by descent: random points move along their mutual repulsion, and a move is
 * kept only if it lowers the total energy. The step length adapts as it goes and is shared between
 * calls.
 */
#include "simulation/nucleus/points_on_sphere.h"

#include <algorithm>
#include <vector>

#include "engine/core/random.h"

namespace Zorvane {

void PointsOnSphere::createPointsOnUnitSphere(int count, int maxSteps, std::span<Vec3> points,
                                              uint64_t seed) {
  Random::Seed(seed);
  std::vector<Vec3> accepted(size_t(std::max(count, 0))), trial(accepted), forces(accepted);
  // New entries are zero, so each is drawn at least once.
  for (Vec3& point : accepted) {
    while (point == Vec3{}) point = Normalised(Vec3{frand(), frand(), frand()} * 2.0f);
  }

  double energy = getCoulombEnergy(count, accepted);
  for (int round = 0; round < maxSteps; ++round) {
    getForces(count, forces, accepted);
    for (int i = 0; i < count; ++i) {
      // Removes the part of the force that points out of the sphere. At (0, 0, 1) a force of (3,
      // 0, 2) leaves (3, 0, 0).
      const Vec3 alongSurface = forces[i] - accepted[i] * Dot(forces[i], accepted[i]);
      trial[i] = Normalised(accepted[i] + alongSurface * step);
    }
    // A single point has no energy to lose, so it stays where it was drawn.
    if (const double trialEnergy = getCoulombEnergy(count, trial); trialEnergy < energy) {
      accepted.swap(trial);
      energy = trialEnergy;
      step *= 2;
    } else {
      step *= 0.5f;
      if (step < minimal_step) break;
    }
  }
  std::ranges::copy(accepted, points.begin());
}

double PointsOnSphere::getCoulombEnergy(int count, std::span<const Vec3> points) {
  double energy = 0;
  for (int i = 0; i < count; ++i) {
    for (int j = i + 1; j < count; ++j) energy += 1.0 / Distance(points[i], points[j]);
  }
  return energy;
}

void PointsOnSphere::getForces(int count, std::span<Vec3> forces, std::span<const Vec3> points) {
  std::fill_n(forces.begin(), count, Vec3{});
  for (int i = 0; i < count; ++i) {
    for (int j = i + 1; j < count; ++j) {
      const Vec3 apart = points[i] - points[j];
      const float distance = Length(apart);
      // Dividing by the cube leaves the direction over the squared distance: at distance 2 the
      // force is 1/4.
      const Vec3 force = apart / (distance * distance * distance);
      forces[i] += force;
      forces[j] -= force;
    }
  }
}

float PointsOnSphere::frand() { return Random::value() - 0.5f; }

float PointsOnSphere::floorToZero(float value) { return std::trunc(value); }

int PointsOnSphere::frac(float value, int precision) {
  // For -2.75 and 100 this is -75 times -1, so 75. Rounding can reach the precision itself: 0.999
  // gives 100.
  return int(std::nearbyint(float(precision) * (value - floorToZero(value))) * Sign(value));
}

}  // namespace Zorvane
