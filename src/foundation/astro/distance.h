// Lengths and sizes with their units. Beside this header, the engine's function of the same name needs its
// namespace, and so does this class outside Common.
#pragma once

#include "foundation/math/vector_double.h"

namespace Common {

class Distance {
 public:
  enum class Units { Unspecified, Parsecs, Lightyears, AU, EarthRadii, KM, Miles, Meters };

  constexpr Distance(double magnitude, Units units) : mdMagnitude(magnitude), meUnits(units) {}

  // Unspecified on either side converts nothing.
  double GetMagnitude(Units outputUnits) const;
  static constexpr bool isBig(Units units) { return units == Units::Parsecs || units == Units::Lightyears; }

 private:
  double mdMagnitude;
  Units meUnits;
};

class Dimensions {
 public:
  Dimensions(Vec3 dimensions, Distance::Units units) : mvDimensions(dimensions), meUnits(units) {}

  Vec3 dimensions() const { return mvDimensions; }
  Distance::Units units() const { return meUnits; }
  Vector3Double GetDimensions(Distance::Units units) const;

 private:
  Vec3 mvDimensions;
  Distance::Units meUnits;
};

}  // namespace Common
