// Directions in the sky, as an observer sees them and as they are fixed among the stars. Angles are in
// degrees unless their name says radians.
#pragma once

#include <string>

#include "foundation/astro/geo_coords.h"
#include "foundation/astro/julian_date.h"
#include "foundation/math/vector_double.h"

namespace Common::CoordinateSystems {

// What HMS and DMS share: a whole part, its sixtieths, and theirs. The parts have no sign.
class Sexagesimal {
 public:
  // Negative if any part is. Of a fraction in the whole part, only whole minutes are kept.
  Sexagesimal(float whole, float minutes, float seconds);

  int minutes() const { return miMinutes; }
  float seconds() const { return mfSeconds; }

 protected:
  int whole() const { return miWhole; }
  float value() const;

 private:
  int miWhole = 0, miMinutes = 0;
  float mfSeconds = 0;
  bool mbIsNegative;
};

class HMS : public Sexagesimal {
 public:
  using Sexagesimal::Sexagesimal;
  int hours() const { return whole(); }
  float ToAngle() const { return value() * 15; }
};

class DMS : public Sexagesimal {
 public:
  using Sexagesimal::Sexagesimal;
  int degrees() const { return whole(); }
  float ToAngle() const { return value(); }
};

class Spherical;

class Horizontal {
 public:
  Horizontal(float azimuth, float altitude) : mfAzimuth(azimuth), mfAltitude(altitude) {}
  // Where an observer at A sees B; both angles are 0 if they are the same place.
  Horizontal(const GeoCoords& locationA, const GeoCoords& locationB);

  float azimuth() const { return mfAzimuth; }  // From north through east.
  float altitude() const { return mfAltitude; }

  Spherical ToSpherical(const GeoCoords& location, double gmstRads) const;
  // The point at that distance, with y up and z to the north.
  Vec3 ToEuler(float distance) const { return Euler(-mfAltitude, mfAzimuth, 0) * Vec3{0, 0, distance}; }
  std::string ToString() const;

 private:
  float mfAzimuth = 0, mfAltitude = 0;
};

class Spherical {
 public:
  Spherical(float ra, float dec) : mfRA(ra), mfDEC(dec) {}
  Spherical(const HMS& ra, const DMS& dec) : Spherical(ra.ToAngle(), dec.ToAngle()) {}
  // The right ascension counts from -x towards -z.
  explicit Spherical(Vector3Double position);
  explicit Spherical(Vec3 position) : Spherical(Vector3Double{position}) {}

  float ra() const { return mfRA; }
  float dec() const { return mfDEC; }

  Horizontal ToHorizontal(const GeoCoords& location, JulianDate jdSince2000) const;
  std::string ToString() const;

 private:
  float mfRA, mfDEC;
};

}  // namespace Common::CoordinateSystems
