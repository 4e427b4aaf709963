// One isotope of an element, and the words for how long it lives and how it decays.
#pragma once

#include <cstdint>

#include "foundation/prelude.h"

namespace Zorvane {

// Classes of half-life.
enum class Period : uint8_t {
  LessThanADay,
  Days1_10,
  Days10_100,
  Days100_Years10,
  Years10_10000,
  Years10K_103M,
  Years700M,  // Or more.
  Stable,
  Impossible,  // No nuclide has it.
};

// The game uses two: in BetaMinus a neutron leaves, in Beta a proton.
enum class Decay {
  Alpha,
  BetaMinus,
  DoubleBetaMinus,
  ElectronCapture,
  DoubleElectronCapture,
  Beta,
  DoubleBeta,
  SpontaneousFission,
  IsomericTransition
};

// Flags.
enum class NuclideProperties {
  Cosmogenic = 1,
  DecayProduct = 2,
  FissionProduct = 4,
  IndustryOrMedicalUse = 8
};

class Isotope {
 public:
  Isotope(int neutronCount, Period halfLifePeriod)
      : miNeutronCount(neutronCount), meHalfLifePeriod(halfLifePeriod) {}

  int neutronCount() const { return miNeutronCount; }
  Period halfLifePeriod() const { return meHalfLifePeriod; }

 private:
  int miNeutronCount;
  Period meHalfLifePeriod;
};

}  // namespace Zorvane
