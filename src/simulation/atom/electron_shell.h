// One of an atom's seven electron shells. It fills as it does in the neutral atom with as many electrons.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Zorvane {

class ElectronShell {
 public:
  static constexpr int MAX_ELECTRON_SHELLS = 7;

  // `orbitals` has the number of orbitals in each sub-shell.
  ElectronShell(std::span<const int> orbitals, int shellIndex);

  int electronCount() const { return miElectronCount; }
  void setElectronCount(int count) { miElectronCount = count; }
  // Moves to this shell's share of `totalElectrons`, gaining at most `electrons`.
  void SetElectrons(int electrons, int totalElectrons);
  int capacity() const { return miCapacity; }

  // The electrons in a shell of the neutral atom with `maxElectrons` + 1 of them.
  static int Capacity(int shellIndex, int maxElectrons);
  // The number, 1 to 6, of that neutral atom's outermost shell; 0 and a logged error if it has seven.
  static uint8_t ShellForElectron(int electron);

 private:
  int miCapacity = 0;
  std::vector<int> maSubShells;
  int miElectronCount = 0;
  int miShellIndex;
};

}  // namespace Zorvane
