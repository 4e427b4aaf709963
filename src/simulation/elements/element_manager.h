// The table of the 118 elements, built on first use. References to its elements last as long as the process.
#pragma once

#include "simulation/elements/element.h"

namespace Zorvane {
inline namespace Elements {

class ElementManager {
 public:
  static constexpr int MAX_ELECTRON_SHELLS = 7;
  static constexpr int ELEMENTS_TOTAL = 118;

  enum class TimeUnits { Years, Days, Hours, Minutes, Seconds };

  // In order of atomic number.
  static std::span<Element> elements();
  static Element& GetElementWithAtomicNumber(int atomicNumber);
  static Element& GetElementFromName(Names name) { return GetElementWithAtomicNumber(int(name) + 1); }
  // Case matters. Null, with a warning, if there is none.
  static Element* GetElementFromSymbol(std::string_view symbol);
  static constexpr int GetHeaviestElementsAtomicNumber() { return ELEMENTS_TOTAL; }

  static int GetElementsFoundCount();
  static bool GetHasFoundAllElements() { return GetElementsFoundCount() == ELEMENTS_TOTAL; }
  // Stores every element as discovered, without marking any as newly discovered.
  static void DiscoverTable();
};

}  // namespace Elements
}  // namespace Zorvane
