// Finds the shortest way through the table of nuclides that builds every target of a challenge.
#pragma once

#include <optional>
#include <vector>

#include "simulation/particles/atomic_constituents.h"

namespace Zorvane {

// Whether the game counts this atom as its element, built.
bool IsFinishedAtom(AtomicConstituents atom);

// The atom after each change of one particle; nothing if there is no way. Targets are atomic numbers.
std::optional<std::vector<AtomicConstituents>> ShortestWay(AtomicConstituents start,
                                                           const std::vector<int>& targets);

}  // namespace Zorvane
