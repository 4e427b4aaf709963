// A chemical element: its figures, the isotopes that exist in the game, and whether it has been discovered.
#pragma once

#include <map>
#include <vector>

#include "foundation/math/range.h"
#include "simulation/elements/element_data.h"
#include "simulation/elements/isotope.h"

namespace Zorvane {
inline namespace Elements {

class Element {
 public:
  // The shortest-lived class that counts as stable.
  static constexpr Period DECAY_PERIOD_THRESHOLD = Period::Years10_10000;

  class Abundance {
   public:
    Abundance(int neutrons, float abundance) : miNeutrons(neutrons), mfAbundance(abundance) {}
    int neutrons() const { return miNeutrons; }
    float abundance() const { return mfAbundance; }

   private:
    int miNeutrons;
    float mfAbundance;
  };

  Element(const ElementIdentity& identity, const PhysicalData& physicalData);
  // There is one of each, owned by the ElementManager for the whole run.
  Element(Element&&) = default;

  // See ElementIdentity and PhysicalData for the units.
  Names name() const { return mIdentity.name; }
  int atomicNumber() const { return mIdentity.atomicNumber; }
  std::string_view symbol() const { return mIdentity.symbol; }
  int group() const { return mIdentity.group; }
  int period() const { return mIdentity.period; }
  Categories category() const { return mIdentity.category; }
  // At half strength, alpha included.
  Color colour() const { return mIdentity.atomColor * 0.5f; }
  double atomicMass() const { return mPhysicalData.atomicMass; }
  int massError() const { return mPhysicalData.massError; }
  double density() const { return mPhysicalData.density; }
  double meltingPoint() const { return mPhysicalData.meltingPoint; }
  double boilingPoint() const { return mPhysicalData.boilingPoint; }
  double c10() const { return mPhysicalData.c10; }
  double x10() const { return mPhysicalData.x10; }
  double abundance() const { return mPhysicalData.abundance; }
  // Of the neutral atom, up to the last occupied shell.
  std::span<const uint8_t> electronShellConfiguration() const { return maElectronShellConfiguration; }

  // Read from the store.
  bool isDiscovered() const;
  // Raised by Discover; the periodic-table views clear it once they have shown it. Not stored.
  bool isNewlyDiscovered() const { return mbIsNewlyDiscovered; }
  void setIsNewlyDiscovered(bool isNew) { mbIsNewlyDiscovered = isNew; }
  // Hydrogen is known from the start, and is left alone.
  void Discover();

  bool IsotopeExists(int neutronCount) const { return maIsotopeDictionary.contains(neutronCount); }
  // These three throw KeyNotFoundError for an isotope that does not exist.
  const Isotope& GetIsotope(int neutronCount) const;
  Period HalfLifeOfIsotope(int neutronCount) const { return GetIsotope(neutronCount).halfLifePeriod(); }
  bool IsStable(int neutronCount) const { return HalfLifeOfIsotope(neutronCount) >= DECAY_PERIOD_THRESHOLD; }
  const Isotope& mostStableIsotope() const {
    return GetIsotope(mIdentity.mostStableIsotope - atomicNumber());
  }
  Decay DecayModeWithNeutrons(int neutrons) const;
  // Of the neutral atom, in hadron masses.
  float MassOfIsotope(int neutrons) const;
  std::span<const Abundance> isotopeAbundances() const { return maIsotopeAbundances; }

  // Null beyond either end of the table.
  Element* Next() const;
  Element* Previous() const;
  std::string ToString() const;

  // For building the table.
  void CreateIsotope(Period halfLifePeriod, int neutronCount);
  // Fills the rest of the element's neutron range, but for its gaps.
  void CreateShortLivedIsotopes();
  void AddIsotopeAbundance(int neutrons, float abundance) {
    maIsotopeAbundances.emplace_back(neutrons, abundance);
  }
  // Keeps the counts before the first zero.
  void setElectronShellConfiguration(std::span<const uint8_t> counts);

 private:
  ElementIdentity mIdentity;
  PhysicalData mPhysicalData;
  IntRange mNeutronRange;
  int miBetaDecayNeutronThreshold;
  std::map<int, Isotope> maIsotopeDictionary;
  std::vector<Abundance> maIsotopeAbundances;
  std::vector<uint8_t> maElectronShellConfiguration;
  bool mbIsNewlyDiscovered = false;
};

}  // namespace Elements
}  // namespace Zorvane
