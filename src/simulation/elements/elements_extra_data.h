// For each element: which neutron counts exist, which way it decays, and how its electrons fill the shells.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "foundation/prelude.h"

namespace Zorvane {
inline namespace Elements {
namespace ElementsExtraData {

struct IsotopeRange {
  uint8_t first, last;  // Neutron counts, both included.
  // From this many neutrons up a decay takes a neutron, below it a proton; 0 leaves it to chance.
  uint8_t betaThreshold;
};

// Of the neutral atom, innermost shell first.
using ShellCounts = std::array<uint8_t, 7>;

// Both are indexed by atomic number less one.
std::span<const IsotopeRange> isotopeData();
std::span<const ShellCounts> electronShellCounts();
// By atomic number: neutron counts inside the range that do not exist.
const std::map<int, std::vector<int>>& neutronGapData();

}  // namespace ElementsExtraData
}  // namespace Elements
}  // namespace Zorvane
