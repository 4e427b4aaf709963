/*
 * Looks up, checks, hashes and prints the three counts of an atom without changing them.
 */
#include "simulation/particles/atomic_constituents.h"

#include "engine/core/log.h"

namespace Zorvane {

int AtomicConstituents::GetParticleCount(SubatomicParticle::Types type) const {
  switch (type) {
    case SubatomicParticle::Types::Proton:
      return miProtons;
    case SubatomicParticle::Types::Neutron:
      return miNeutrons;
    case SubatomicParticle::Types::Electron:
      return miElectrons;
    default:
      return 0;
  }
}

bool AtomicConstituents::isValid() const {
  const auto refuse = [](std::string_view reason) {
    Log::Info("Constituents are not valid. {}", reason);
    return false;
  };
  // The checks stop at the first failure, so one reason is logged. Charge is not limited: 118
  // protons without electrons pass.
  if (miProtons < 1 || miNeutrons < 0 || miElectrons < 0) return refuse("Below minimums");
  if (miNeutrons > MAX_NEUTRONS) return refuse("Above maximum neutron count");
  if (miProtons > MAX_PROTONS_ELECTRONS || miElectrons > MAX_PROTONS_ELECTRONS) {
    return refuse("Above maximum proton/electron count");
  }
  return true;
}

int32_t AtomicConstituents::GetHashCode() const {
  constexpr uint32_t kiSeed = 84696351, kiPrime = 16777619;
  // Unsigned arithmetic lets the products wrap around, which would be undefined for signed
  // integers. Multiplying between the counts makes their order matter, so swapped counts do not
  // simply cancel out.
  uint32_t hash = uint32_t(miProtons) ^ kiSeed;
  hash = (hash * kiPrime) ^ uint32_t(miNeutrons);
  return int32_t((hash * kiPrime) ^ uint32_t(miElectrons));
}

std::string AtomicConstituents::ToString() const {
  return fmt::format("[AtomicConstituents: p={}, n={}, e={}]", miProtons, miNeutrons, miElectrons);
}

}  // namespace Zorvane
