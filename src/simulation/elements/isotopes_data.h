// How common each stable or primordial isotope is in nature.
#pragma once

#include <string_view>

#include "foundation/prelude.h"

namespace Zorvane::IsotopesData {

class IsotopeAbundanceData {
 public:
  constexpr IsotopeAbundanceData(std::string_view symbol, float abundance)
      : msIsotopeSymbol(symbol), mfAbundance(abundance) {}

  // Sets this isotope's abundance in its element, in place of any set before.
  void AssignToElement() const;

 private:
  std::string_view msIsotopeSymbol;  // The mass number, then the element's symbol: "238U".
  float mfAbundance;                 // As a fraction of its element.
};

// Assigns every isotope. Until then the elements have no abundances; assigned again, they are the same.
void AssignAbundanceData();

}  // namespace Zorvane::IsotopesData
