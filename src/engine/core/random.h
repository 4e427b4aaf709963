// The game's one random sequence: the same seed gives the same values on every machine.
#pragma once

#include <cstdint>

#include "engine/math/vectors.h"

namespace Engine::Random {

void Seed(uint64_t seed);
// In [0, 1).
float value();
float Between(float low, float high);
// From `low` up to but not including `high`; `low` if they are equal.
int Between(int low, int high);
Vec3 onUnitSphere();
Vec3 insideUnitSphere();
Quat rotation();

}  // namespace Engine::Random
