// Spreads points over the unit sphere by letting them repel each other like charges. The game does not run
// it: tools/arrange_nucleons.cpp makes the table of nucleus arrangements with it.
#pragma once

#include <cstdint>
#include <span>

#include "engine/core/run_statics.h"
#include "engine/math/vectors.h"
#include "foundation/prelude.h"

namespace Zorvane {

class PointsOnSphere {
 public:
  static constexpr float kfFirstStep = 0.01f;

  // Fills the first `count` points, in at most `maxSteps` steps. It seeds the engine's random sequence, and
  // starts from the step that the last call of the run ended with.
  static void createPointsOnUnitSphere(int count, int maxSteps, std::span<Vec3> points, uint64_t seed = 997);
  static double getCoulombEnergy(int count, std::span<const Vec3> points);
  static void getForces(int count, std::span<Vec3> forces, std::span<const Vec3> points);

  // In [-0.5, 0.5].
  static float frand();
  static float floorToZero(float value);
  // The fractional part in units of 1 / `precision`, without its sign.
  static int frac(float value, int precision);

  static inline float step = kfFirstStep;
  static inline float minimal_step = 1e-10f;
  static inline const bool sbSetPerRun = RunStatics::ResetBy([] { step = kfFirstStep; });
};

}  // namespace Zorvane
