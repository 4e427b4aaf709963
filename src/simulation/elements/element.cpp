/*
 * Builds an element from its two rows of figures and answers questions about its isotopes, decay
 * and neighbours. The constructor also takes the neutron range and the decay threshold from a
 * separate table, but creates no isotopes: those come from CreateIsotope, after which
 * CreateShortLivedIsotopes fills what is left of the range. Discovery is kept in the preferences
 * under the element's name, while the mark for a new discovery lives only in the object.
 */
#include "simulation/elements/element.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/preferences/preferences_base.h"
#include "simulation/elements/element_manager.h"
#include "simulation/elements/elements_extra_data.h"
#include "simulation/particles/subatomic_particle.h"

namespace Zorvane {

// The most stable isotope is given by its mass number, so the protons are taken off: carbon has 12
// - 6 = 6 neutrons. That isotope itself must be created later, or mostStableIsotope throws.
Element::Element(const ElementIdentity& identity, const PhysicalData& physicalData)
    : meName(identity.name),
      miAtomicNumber(identity.atomicNumber),
      miGroup(identity.group),
      miPeriod(identity.period),
      miMassError(physicalData.massError),
      msSymbol(identity.symbol),
      mdAtomicMass(physicalData.atomicMass),
      mdDensity(physicalData.density),
      mdMeltingPoint(physicalData.meltingPoint),
      mdBoilingPoint(physicalData.boilingPoint),
      mdC10(physicalData.c10),
      mdX10(physicalData.x10),
      mdAbundance(physicalData.abundance),
      meCategory(identity.category),
      mcColour(identity.atomColor),
      miMostStableIsotopeNeutronCount(identity.mostStableIsotope - identity.atomicNumber) {
  // The table starts with hydrogen at index 0.
  const auto range = ElementsExtraData::isotopeData()[size_t(atomicNumber() - 1)];
  mNeutronRange = {range.first, range.last};
  miBetaDecayNeutronThreshold = range.betaThreshold;
}

bool Element::isDiscovered() const { return PreferencesBase::GetBool(name()); }

void Element::Discover() {
  // Returns before either write, so hydrogen is never marked as new here.
  if (name() == Names::Hydrogen) return;
  PreferencesBase::SetBool(name(), true);
  mbIsNewlyDiscovered = true;
}

const Isotope& Element::GetIsotope(int neutronCount) const {
  const auto isotope = maIsotopeDictionary.find(neutronCount);
  if (isotope == maIsotopeDictionary.end()) {
    throw KeyNotFoundError(fmt::format("{} has no isotope with {} neutrons", symbol(), neutronCount));
  }
  return isotope->second;
}

// At or above the threshold the answer is BetaMinus, for an atom with neutrons to lose; below it,
// Beta, on which Atom::shedParticle tries a proton first. A threshold of 0 means that a random
// draw decides, so repeated calls with the same count may differ.
Decay Element::DecayModeWithNeutrons(int neutrons) const {
  const int threshold = miBetaDecayNeutronThreshold;
  Log::Info("n = {} > {}(threshold)", neutrons, threshold);
  const bool losesNeutron = threshold == 0 ? Random::value() > 0.5f : neutrons >= threshold;
  return losesNeutron ? Decay::BetaMinus : Decay::Beta;
}

// A plain sum of the parts, with as many electrons as protons; no binding energy is taken off.
float Element::MassOfIsotope(int neutrons) const {
  const auto protons = float(atomicNumber());
  return SubatomicParticles::proton().mass() * protons +
         SubatomicParticles::neutron().mass() * float(neutrons) +
         SubatomicParticles::electron().mass() * protons;
}

Element* Element::Next() const {
  if (atomicNumber() == ElementManager::ELEMENTS_TOTAL) return nullptr;
  return &ElementManager::GetElementWithAtomicNumber(atomicNumber() + 1);
}

Element* Element::Previous() const {
  if (atomicNumber() == 1) return nullptr;
  return &ElementManager::GetElementWithAtomicNumber(atomicNumber() - 1);
}

std::string Element::ToString() const {
  return fmt::format("[Element: {} ({}), Z={}]", Elements::ToString(name()), symbol(), atomicNumber());
}

void Element::CreateIsotope(Period halfLifePeriod, int neutronCount) {
  // try_emplace leaves an existing isotope as it was and reports that nothing was inserted, so a
  // duplicate throws without changing the half-life.
  if (!maIsotopeDictionary.try_emplace(neutronCount, neutronCount, halfLifePeriod).second) {
    throw ArgumentError(fmt::format("{} already has an isotope with {} neutrons", symbol(), neutronCount));
  }
}

// Run this after the longer-lived isotopes have been created. It skips those that exist, whereas a
// later CreateIsotope for a count filled in here would throw. Both ends of the range are included,
// and an element without an entry in the gap table has no gaps.
void Element::CreateShortLivedIsotopes() {
  const auto& allGaps = ElementsExtraData::neutronGapData();
  const auto gaps = allGaps.find(atomicNumber());
  for (int neutrons = mNeutronRange.start(); neutrons <= mNeutronRange.end(); ++neutrons) {
    const bool isGap = gaps != allGaps.end() && std::ranges::count(gaps->second, neutrons) > 0;
    if (!isGap && !IsotopeExists(neutrons)) CreateIsotope(Period::LessThanADay, neutrons);
  }
}

void Element::setElectronShellConfiguration(std::span<const uint8_t> counts) {
  // Counts of 2, 8, 1, 0, 0, 0, 0 are kept as 2, 8, 1. Without a zero the whole span is kept.
  maElectronShellConfiguration = std::vector(counts.begin(), std::ranges::find(counts, 0));
}

}  // namespace Zorvane
