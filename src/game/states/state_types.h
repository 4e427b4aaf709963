// What the player can be doing. The values order the screens from left to right.
#pragma once

#include <string_view>

#include "foundation/prelude.h"

namespace Zorvane {

enum class StateTypes {
  Build = 0,
  PeriodicTable = 2,
  Settings = 3,
  ElementDescription = 4,
  AtomSmasher = 5,
  MolecularAssembly = 6,
  None = 7,
};

// The length of an array that is indexed by state.
inline constexpr size_t kiStateSlots = size_t(StateTypes::None);

constexpr std::string_view ToString(StateTypes state) {
  constexpr std::string_view kaNames[]{
      "Build", "1", "PeriodicTable", "Settings", "ElementDescription", "AtomSmasher", "MolecularAssembly"};
  return size_t(state) < kiStateSlots ? kaNames[size_t(state)] : "None";
}

}  // namespace Zorvane
