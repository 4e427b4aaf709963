// Names for the simulation's and the game's enums in Google Test's failures and test names, from the names
// that the code already has where it has them.
#pragma once

#include <array>
#include <ostream>
#include <string_view>

#include "game/states/state_types.h"
#include "simulation/elements/isotope.h"
#include "simulation/elements/names.h"
#include "simulation/game_flow.h"
#include "simulation/particles/subatomic_particle.h"
#include "simulation/preferences.h"
#include "simulation/selection/selection_manager.h"
#include "support/printers.h"

namespace Zorvane {

inline void PrintTo(StateTypes state, std::ostream* out) { *out << ToString(state); }
inline void PrintTo(Names name, std::ostream* out) { *out << ToString(name); }
inline void PrintTo(SubatomicParticle::Types type, std::ostream* out) { *out << ToString(type); }
inline void PrintTo(Preferences::Names name, std::ostream* out) { *out << ToString(name); }

inline void PrintTo(Period period, std::ostream* out) {
  Testing::PrintNamed(period,
                      std::to_array<std::string_view>({"LessThanADay", "Days1_10", "Days10_100",
                                                       "Days100_Years10", "Years10_10000", "Years10K_103M",
                                                       "Years700M", "Stable", "Impossible"}),
                      out);
}

inline void PrintTo(Decay decay, std::ostream* out) {
  Testing::PrintNamed(
      decay,
      std::to_array<std::string_view>({"Alpha", "BetaMinus", "DoubleBetaMinus", "ElectronCapture",
                                       "DoubleElectronCapture", "Beta", "DoubleBeta", "SpontaneousFission",
                                       "IsomericTransition"}),
      out);
}

inline void PrintTo(GameFlow::WallMark mark, std::ostream* out) {
  Testing::PrintNamed(mark, std::to_array<std::string_view>({"Reached", "Unstable"}), out);
}

inline void PrintTo(SelectionManager::States state, std::ostream* out) {
  Testing::PrintNamed(state,
                      std::to_array<std::string_view>(
                          {"Idle", "Selecting", "HoldingParticle", "ParticleDropped", "ExplosionDropped"}),
                      out);
}

}  // namespace Zorvane
