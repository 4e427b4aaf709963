/*
 * Builds one shared vector of elements from the reference tables and looks entries up by atomic
 * number or symbol. The first call to reach table() pays for the build, and later calls get
 * references into that same vector, whose size does not change afterwards.
 */
#include "simulation/elements/element_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/run_statics.h"
#include "foundation/preferences/preferences_base.h"
#include "simulation/elements/elements_extra_data.h"
#include "simulation/elements/half_lives.h"

namespace Zorvane {
namespace {

std::vector<Element> buildTable() {
  std::vector<Element> table;
  for (size_t i = 0; i < ElementManager::ELEMENTS_TOTAL; ++i) {
    table.emplace_back(ElementData::identities()[i], ElementData::physicalData()[i]);
    table.back().setElectronShellConfiguration(ElementsExtraData::electronShellCounts()[i]);
  }
  for (const HalfLife& nuclide : HalfLives::data()) {
    // The index is unchecked, so a listed atomic number must lie in 1 to 118: 92 goes to slot 91.
    table[size_t(nuclide.atomicNumber() - 1)].CreateIsotope(nuclide.halfLifePeriod(),
                                                            nuclide.neutronNumber());
  }
  // Comes after the loop above, so each element already holds its listed isotopes when this runs.
  for (Element& element : table) element.CreateShortLivedIsotopes();
  return table;
}

std::vector<Element>& table() {
  static std::vector<Element> saElements = buildTable();
  return saElements;
}

// The table outlives a run; what it marks as newly discovered does not.
[[maybe_unused]] const bool kbMarksPerRun = RunStatics::ResetBy([] {
  for (Element& element : table()) element.setIsNewlyDiscovered(false);
});

}  // namespace

std::span<Element> ElementManager::elements() { return table(); }

Element& ElementManager::GetElementWithAtomicNumber(int atomicNumber) {
  // Checked before the subtraction, since 0 less one would become a huge index once cast to
  // size_t.
  if (atomicNumber < 1 || atomicNumber > ELEMENTS_TOTAL) {
    throw IndexOutOfRangeError(fmt::format("no element has the atomic number {}", atomicNumber));
  }
  return elements()[size_t(atomicNumber - 1)];
}

Element* ElementManager::GetElementFromSymbol(std::string_view symbol) {
  for (Element& element : elements()) {
    if (element.symbol() == symbol) return &element;
  }
  Log::Warning("Unable to retrieve element with symbol: {}", symbol);
  return nullptr;
}

int ElementManager::GetElementsFoundCount() {
  // Counted afresh on each call, so there is no stored total to keep in step.
  return int(std::ranges::count_if(elements(), &Element::isDiscovered));
}

void ElementManager::DiscoverTable() {
  for (const Element& element : elements()) PreferencesBase::SetBool(element.name(), true);
}

}  // namespace Zorvane
