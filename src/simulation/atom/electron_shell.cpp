/*
 * Shares out an atom's electrons by looking up how the neutral atom with the same number fills its
 * shells. SetElectrons and ShellForElectron both read that table through Capacity, whose rows
 * start at one electron, hence the repeated "- 1". The capacity summed in the constructor comes
 * from the orbitals instead and does not limit SetElectrons.
 */
#include "simulation/atom/electron_shell.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "simulation/elements/elements_extra_data.h"

namespace Zorvane {

ElectronShell::ElectronShell(std::span<const int> orbitals, int shellIndex) : miShellIndex(shellIndex) {
  // Each orbital holds two electrons, so orbitals of 1, 3 and 5 give sub-shells of 2, 6 and 10 and
  // a capacity of 18.
  for (const int count : orbitals) miCapacity += maSubShells.emplace_back(2 * count);
}

void ElectronShell::SetElectrons(int electrons, int totalElectrons) {
  // The difference is negative when the shell holds more than its share, and the shell then loses
  // electrons. `electrons` limits gains only.
  miElectronCount += std::min(Capacity(miShellIndex, totalElectrons - 1) - miElectronCount, electrons);
}

int ElectronShell::Capacity(int shellIndex, int maxElectrons) {
  const auto table = ElementsExtraData::electronShellCounts();
  // The casts turn a negative index into a huge one, so one comparison catches both ends.
  if (size_t(maxElectrons) >= table.size() || size_t(shellIndex) >= MAX_ELECTRON_SHELLS) {
    throw IndexOutOfRangeError("there is no such electron shell");
  }
  return table[maxElectrons][shellIndex];
}

uint8_t ElectronShell::ShellForElectron(int electron) {
  int sum = 0;
  for (uint8_t shell = 1; shell < MAX_ELECTRON_SHELLS; ++shell) {
    // Adds up the shells from the innermost. For electron 11 the sums are 2, 10 and 11, so the
    // answer is shell 3.
    sum += Capacity(shell - 1, electron - 1);
    if (sum >= electron) return shell;
  }
  Log::Error("Electron shell not found for electron: {}", electron);
  return 0;
}

}  // namespace Zorvane
