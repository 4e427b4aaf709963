// The half-life class of every nuclide that lives for a day or longer.
#pragma once

#include <span>

#include "simulation/elements/isotope.h"

namespace Zorvane {

class HalfLife {
 public:
  HalfLife(uint8_t atomicNumber, uint8_t neutronNumber, Period halfLifePeriod)
      : miAtomicNumber(atomicNumber), miNeutronNumber(neutronNumber), mePeriod(halfLifePeriod) {}

  int atomicNumber() const { return miAtomicNumber; }
  int neutronNumber() const { return miNeutronNumber; }
  Period halfLifePeriod() const { return mePeriod; }

 private:
  uint8_t miAtomicNumber;
  uint8_t miNeutronNumber;
  Period mePeriod;
};

namespace HalfLives {
// Sorted by protons, then neutrons.
std::span<const HalfLife> data();
}  // namespace HalfLives

}  // namespace Zorvane
