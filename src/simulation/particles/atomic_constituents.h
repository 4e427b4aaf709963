// How many protons, neutrons and electrons an atom has. The counts may leave the valid range.
#pragma once

#include <cstdint>
#include <string>

#include "simulation/particles/subatomic_particle.h"

namespace Zorvane {

// A plain value that can be compared, hashed and used as a key in unordered containers. A default
// one has no protons and therefore fails isValid.
class AtomicConstituents {
 public:
  static constexpr int MAX_PROTONS_ELECTRONS = 118;
  static constexpr int MAX_NEUTRONS = 177;

  constexpr AtomicConstituents() = default;
  constexpr AtomicConstituents(int protons, int neutrons, int electrons)
      : miProtons(protons), miNeutrons(neutrons), miElectrons(electrons) {}

  constexpr int protons() const { return miProtons; }
  constexpr int neutrons() const { return miNeutrons; }
  constexpr int electrons() const { return miElectrons; }
  // Positive when electrons are missing: 11 protons and 10 electrons give 1.
  constexpr int charge() const { return miProtons - miElectrons; }
  // Counts nucleons only; electrons add nothing.
  constexpr int mass() const { return miProtons + miNeutrons; }
  int GetParticleCount(SubatomicParticle::Types type) const;

  // A negative count removes.
  void AddProtons(int count) { miProtons += count; }
  // Nothing is clamped: removing one from zero leaves -1, which isValid refuses.
  void AddNeutrons(int count) { miNeutrons += count; }
  void AddElectrons(int count) { miElectrons += count; }

  // Logs the reason if not.
  bool isValid() const;

  constexpr bool operator==(const AtomicConstituents&) const = default;
  int32_t GetHashCode() const;
  std::string ToString() const;

 private:
  int miProtons = 0;
  int miNeutrons = 0;
  int miElectrons = 0;
};

}  // namespace Zorvane

template <>
struct std::hash<Zorvane::AtomicConstituents> {
  size_t operator()(const Zorvane::AtomicConstituents& counts) const {
    // Going through uint32_t keeps a negative hash from being sign-extended in a 64-bit size_t: -1
    // becomes 4294967295.
    return uint32_t(counts.GetHashCode());
  }
};
