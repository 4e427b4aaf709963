// A chemical element: its figures, the isotopes that exist in the game, and whether it has been discovered.
#pragma once

#include <algorithm>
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
  Names name() const { return meName; }
  int atomicNumber() const { return miAtomicNumber; }
  std::string_view symbol() const { return msSymbol; }
  int group() const { return miGroup; }
  int period() const { return miPeriod; }
  Categories category() const { return meCategory; }
  // At half strength, alpha included.
  Color colour() const { return mcColour * 0.5f; }
  double atomicMass() const { return mdAtomicMass; }
  int massError() const { return miMassError; }
  double density() const { return mdDensity; }
  double meltingPoint() const { return mdMeltingPoint; }
  double boilingPoint() const { return mdBoilingPoint; }
  double c10() const { return mdC10; }
  double x10() const { return mdX10; }
  double abundance() const { return mdAbundance; }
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
  const Isotope& mostStableIsotope() const { return GetIsotope(miMostStableIsotopeNeutronCount); }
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
  // Adding an isotope a second time replaces what it had, so that the table is the same however often it is
  // filled.
  void AddIsotopeAbundance(int neutrons, float abundance) {
    const auto same = std::ranges::find(maIsotopeAbundances, neutrons, &Abundance::neutrons);
    if (same != maIsotopeAbundances.end()) {
      *same = {neutrons, abundance};
    } else {
      maIsotopeAbundances.emplace_back(neutrons, abundance);
    }
  }
  // Keeps the counts before the first zero.
  void setElectronShellConfiguration(std::span<const uint8_t> counts);

 private:
  Names meName;
  uint8_t miAtomicNumber;
  uint8_t miGroup;
  uint8_t miPeriod;
  uint8_t miMassError;
  std::string_view msSymbol;
  double mdAtomicMass;
  double mdDensity;
  double mdMeltingPoint;
  double mdBoilingPoint;
  double mdC10;
  double mdX10;
  FuzzyDouble mdAbundance;
  Categories meCategory;
  Color mcColour;
  int miMostStableIsotopeNeutronCount;
  IntRange mNeutronRange;
  int miBetaDecayNeutronThreshold;
  std::map<int, Isotope> maIsotopeDictionary;
  std::vector<Abundance> maIsotopeAbundances;
  std::vector<uint8_t> maElectronShellConfiguration;
  bool mbIsNewlyDiscovered = false;
};

}  // namespace Elements
}  // namespace Zorvane
