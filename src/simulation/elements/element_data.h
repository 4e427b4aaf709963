// The reference figures from which the elements are made.
#pragma once

#include <cstdint>
#include <span>

#include "engine/math/color.h"
#include "foundation/math/fuzzy_number.h"
#include "simulation/elements/category.h"
#include "simulation/elements/names.h"

namespace Zorvane {
inline namespace Elements {

struct ElementIdentity {
  uint8_t atomicNumber;
  std::string_view symbol;
  Names name;
  uint8_t group;  // 0 in the two rows below the main table.
  uint8_t period;
  Categories category;
  int mostStableIsotope;  // Its mass number.
  Color atomColor;
};

// NaN where no value is known.
struct PhysicalData {
  double atomicMass;      // In u; a whole mass number where there is no standard weight.
  uint8_t massError;      // In units of the last digit of the published weight.
  double density;         // g/cm³; predicted for the elements never made in bulk.
  double meltingPoint;    // K.
  double boilingPoint;    // K.
  double c10;             // Specific heat capacity, J/(g·K).
  double x10;             // Electronegativity on the Pauling scale.
  FuzzyDouble abundance;  // In the Earth's crust, mg/kg.
};

// Both are indexed by atomic number less one.
namespace ElementData {
std::span<const ElementIdentity> identities();
std::span<const PhysicalData> physicalData();
}  // namespace ElementData

}  // namespace Elements
}  // namespace Zorvane
