/*
 * Cuts one flat table of coordinates into an entry for each nucleon count and copies out the entry
 * asked for.
 */
#include "simulation/nucleus/nucleus_configurations.h"

#include <algorithm>

#include "engine/core/errors.h"

namespace Zorvane {
namespace {

constexpr float kaCoordinates[] = {
#include "simulation/nucleus/arrangements.inc"
};
static_assert(std::size(kaCoordinates) ==
              3 * NucleusConfigurations::kiCount * (NucleusConfigurations::kiCount + 1) / 2);

}  // namespace

NucleusConfigurations::NucleusConfigurations() {
  std::span<const float> rest = kaCoordinates;
  for (size_t i = 0; i < maConfigurations.size(); ++i) {
    // Entry n holds n points, so it is 3n floats long: the first takes floats 0 to 2, the second 3
    // to 8, the third 9 to 17.
    maConfigurations[i] = rest.first(3 * (i + 1));
    rest = rest.subspan(3 * (i + 1));
  }
}

void NucleusConfigurations::GetConfigurationForParticles(int count, std::span<float> configuration) const {
  if (count < 1) throw Engine::IndexOutOfRangeError("a nucleus has at least one nucleon");
  // A count of 200 gets entry 162, which needs room for 486 floats.
  const std::span<const float> entry = maConfigurations[std::min(count, kiCount) - 1];
  if (configuration.size() < entry.size())
    throw Engine::ArgumentError("the arrangement does not fit the buffer");
  std::ranges::copy(entry, configuration.begin());
}

}  // namespace Zorvane
