/*
 * Turns latitude, longitude and altitude into a point around the Earth's centre, and such a point
 * back into a place. Members hold degrees, while the trigonometry and the static helpers work in
 * radians. The way out is a closed formula that uses both static helpers; the way back has to
 * approach the latitude in rounds, since the flattening to correct for depends on the latitude
 * itself.
 */
#include "foundation/astro/geo_coords.h"

#include "foundation/math/data_string.h"
#include "foundation/math/math_helper.h"

namespace Common {
namespace {

constexpr float kfEquatorialRadius = 6378.137f, kfPolarRadius = 6356.7524f, kfMeanRadius = 6371.009f;
constexpr double kdSquaredAxisRatio = 0.99330562000986;

Vec3 direction(float latitudeRadians, float longitudeRadians) {
  const float fromAxis = std::cos(latitudeRadians);
  return {std::cos(longitudeRadians) * fromAxis, std::sin(longitudeRadians) * fromAxis,
          std::sin(latitudeRadians)};
}

}  // namespace

GeoCoords::GeoCoords(std::string_view location) {
  DataString fields{location};
  if (!fields.IsValid()) throw IndexOutOfRangeError("a location needs a latitude and a longitude");
  mfLatitude = fields.GetFloat();
  mfLongitude = fields.GetFloat();
}

GeoCoords::GeoCoords(Vec3 pos, float gmstRads) {
  constexpr float kfRadius = 6378.135f, kfSquaredEccentricity = 0.006694318f, kfCloseEnough = 1e-7f;
  // Rounding can keep the latitude hopping between two neighbouring floats, and NaN never settles.
  constexpr int kiMostRounds = 32;

  const float fromAxis = Length(Vec2{pos});
  // The geocentric angle is the first guess, and is already exact on the equator and at the poles.
  float latitude = std::atan2(pos.z, fromAxis), normalLength = kfRadius;
  for (int round = 0; round < kiMostRounds; ++round) {
    const float before = latitude, sine = std::sin(latitude);
    normalLength = kfRadius / std::sqrt(1 - kfSquaredEccentricity * sine * sine);
    // normalLength runs along the surface's normal from the ellipsoid to the polar axis, which it
    // meets below the centre for a northern latitude. Adding that offset to z measures the angle
    // from the meeting point, which is the geodetic latitude.
    latitude = std::atan2(pos.z + normalLength * kfSquaredEccentricity * sine, fromAxis);
    if (std::abs(latitude - before) <= kfCloseEnough) break;
  }

  float longitude = std::fmod(std::atan2(pos.y, pos.x) - gmstRads, 2 * kfPi);
  // fmod keeps the sign of its first argument, so one added turn is enough: -3 - 1 = -4 becomes
  // about 2.28.
  if (longitude < 0) longitude += 2 * kfPi;
  mfLatitude = latitude * MathHelper::kfDegreesPerRadian;
  mfLongitude = longitude * MathHelper::kfDegreesPerRadian;
  // The two are equal, but the first is 0 / 0 at a pole and the second on the equator.
  mfAltitudeKM = std::abs(latitude) < kfPi / 4
                     ? fromAxis / std::cos(latitude) - normalLength
                     : pos.z / std::sin(latitude) - normalLength * (1 - kfSquaredEccentricity);
}

Vec3 GeoCoords::LocationToPoint() const {
  Vec3 normal;
  float radius = 0;
  return LocationToPoint(normal, radius, true);
}

Vec3 GeoCoords::LocationToPoint(Vec3& normal, float& radius, bool oblate) const {
  const float latitude = mfLatitude * kfDegToRad, longitude = mfLongitude * kfDegToRad;
  radius = oblate ? EarthRadiusKM(latitude) : kfMeanRadius;
  normal = direction(latitude, longitude);
  // The surface point lies along the geocentric latitude, but the altitude rises along the normal,
  // which follows the geodetic one. At 45 degrees the geocentric latitude is about 44.81. On a
  // ball the two directions are the same.
  return radius * direction(oblate ? GeocentricLatitude(latitude) : latitude, longitude) +
         mfAltitudeKM * normal;
}

float GeoCoords::GeocentricLatitude(float lat) {
  // Not by the tangent: a right angle in single precision is a little over, which would swap the poles.
  return float(std::atan2(std::sin(double{lat}) * kdSquaredAxisRatio, std::cos(double{lat})));
}

float GeoCoords::EarthRadiusKM(float latitudeRadians) {
  const Vec2 axes{kfEquatorialRadius, kfPolarRadius};
  const Vec2 turn{std::cos(latitudeRadians), std::sin(latitudeRadians)};
  // Takes the geodetic latitude, not the geocentric. On the equator the vectors are {a * a, 0} and
  // {a, 0}, so the root below gives the equatorial radius a; at a pole it gives the polar one.
  const Vec2 squares = axes * axes * turn, scaled = axes * turn;
  return std::sqrt((squares.x * squares.x + squares.y * squares.y) /
                   (scaled.x * scaled.x + scaled.y * scaled.y));
}

}  // namespace Common
