/*
 * Derives every value from one shared 64-bit generator, so the order of calls decides what each
 * one gets.
 */
#include "engine/core/random.h"

#include <random>

namespace Engine::Random {
namespace {

// The standard fixes this generator's output, but not that of its distributions.
std::mt19937_64& generator() {
  static std::mt19937_64 sGenerator;
  return sGenerator;
}

}  // namespace

void Seed(uint64_t seed) { generator().seed(seed); }

// Keeps the top 24 bits, which a float holds exactly, so the largest result is 1 - 2^-24 and never
// 1.
float value() { return float(generator()() >> 40) * 0x1p-24f; }

float Between(float low, float high) { return low + (high - low) * value(); }

int Between(int low, int high) {
  // Widened, as high - low can overflow an int. Between(5, 2) has span -3 and steps 0 to 2, and
  // gives 5, 4 or 3.
  const int64_t span = int64_t{high} - low;
  if (span == 0) return low;
  const auto steps = int64_t(generator()() % uint64_t(std::abs(span)));
  return int(span > 0 ? low + steps : low - steps);
}

Vec3 onUnitSphere() {
  const float z = Between(-1.0f, 1.0f);
  const float angle = Between(0.0f, 2 * kfPi);
  const float radius = std::sqrt(1 - z * z);
  return {radius * std::cos(angle), radius * std::sin(angle), z};
}

Vec3 insideUnitSphere() {
  const Vec3 direction = onUnitSphere();
  // The cube root spreads points evenly by volume: half the radius holds only an eighth of it.
  return direction * std::cbrt(value());
}

Quat rotation() {
  const Quat aim = LookRotation(onUnitSphere());
  return aim * AngleAxis(Between(0.0f, 360.0f), kvForward);
}

}  // namespace Engine::Random
