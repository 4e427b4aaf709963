/*
 * Splits angles into sixtieths and converts directions between an observer's horizon and the
 * stars. Going either way needs the observer's latitude and the sidereal time at his longitude,
 * which ties right ascension to the meridian. The trigonometry runs in radians, while the results
 * are kept as floats in degrees.
 */
#include "foundation/astro/coordinate_systems.h"

#include <fmt/core.h>

#include <numbers>

namespace Common::CoordinateSystems {

using MathHelper::Acose;
using MathHelper::Asine;
using MathHelper::DegToRad;
using MathHelper::RadToDeg;
using std::numbers::pi;

Sexagesimal::Sexagesimal(float whole, float minutes, float seconds)
    : mbIsNegative(whole < 0 || minutes < 0 || seconds < 0) {
  const auto fraction = [](float value) { return value - std::floor(value); };
  whole = std::abs(whole);
  minutes = std::abs(minutes);
  // Takes the fraction of the minutes before the next line floors them. Excess is carried upwards:
  // 1, 59 and 90 leave 30 seconds and 60 minutes in all, which makes 2, 0 and 30.
  seconds = std::abs(seconds) + 60 * fraction(minutes);
  minutes = std::floor(minutes + 60 * fraction(whole));

  mfSeconds = std::fmod(seconds, 60.0f);
  const long allMinutes = std::lround(minutes + (seconds - mfSeconds) / 60);
  miMinutes = int(allMinutes % 60);
  miWhole = int(std::lround(std::floor(whole)) + allMinutes / 60);
}

float Sexagesimal::value() const {
  const float size = float(miWhole) + float(miMinutes) / 60 + mfSeconds / 3600;
  // The sign is kept apart because a whole part of 0 could not carry it: 0, -30 and 0 gives -0.5.
  return mbIsNegative ? -size : size;
}

Horizontal::Horizontal(const GeoCoords& locationA, const GeoCoords& locationB) {
  if (locationA == locationB) return;
  // With the globe turned so that A lies at latitude 0 and longitude 0, y is its east and z its north.
  const Vec3 b =
      GeoCoords{locationB.latitude(), locationB.longitude() - locationA.longitude(), locationB.altitudeKM()}
          .LocationToPoint();
  const float tilt = GeoCoords::GeocentricLatitude(-locationA.latitude() * kfDegToRad);
  const float north = b.z * std::cos(tilt) + b.x * std::sin(tilt);
  // atan2 counts from east towards north, and an azimuth from north towards east. A place due west
  // has an angle of 180, which gives -90 and then 270.
  mfAzimuth = 90 - std::atan2(north, b.y) * kfRadToDeg;
  if (mfAzimuth < 0) mfAzimuth += 360;

  Vec3 up;
  float radius = 0;
  const Vec3 sight = Normalised(locationB.LocationToPoint() - locationA.LocationToPoint(up, radius, true));
  // The sine of the altitude is the part of the sight line that points up, so a place below the
  // horizon comes out negative.
  mfAltitude = Asine(Dot(sight, up)) * kfRadToDeg;
}

Spherical Horizontal::ToSpherical(const GeoCoords& location, double gmstRads) const {
  constexpr double kdPolarCosine = 0.00001;
  const double latitude = location.latitude() * DegToRad;
  double altitude = mfAltitude * DegToRad;
  // Due south is nudged to the west, so that it lies on one side of the meridian.
  double azimuth = (mfAzimuth == 180 ? 180.1 : mfAzimuth) * DegToRad;
  // Past the zenith the same point is reached from the other side: an altitude of 100 becomes 80,
  // with the azimuth turned by half a circle.
  if (altitude > pi / 2) {
    altitude = pi - altitude;
    azimuth += pi;
  }
  if (altitude < -pi / 2) {
    altitude = -pi - altitude;
    azimuth -= pi;
  }

  const double sinDec =
      std::sin(latitude) * std::sin(altitude) + std::cos(latitude) * std::cos(altitude) * std::cos(azimuth);
  const double dec = Asine(sinDec);
  double eastOfMeridian = azimuth + pi;
  // At a pole the division below would be by nearly zero, so there the angle comes from the
  // azimuth alone.
  if (std::cos(latitude) >= kdPolarCosine) {
    eastOfMeridian =
        Acose((std::sin(altitude) - sinDec * std::sin(latitude)) / (std::cos(latitude) * std::cos(dec)));
    // Acose() covers only half a circle; a western azimuth belongs to the other half.
    if (std::sin(azimuth) <= 0) eastOfMeridian = 2 * pi - eastOfMeridian;
  }
  const double ra = MathHelper::ToAngle(location.longitude() + (eastOfMeridian + gmstRads) * RadToDeg);
  return {float(ra), float(dec * RadToDeg)};
}

std::string Horizontal::ToString() const {
  return fmt::format("<Horizontal: {}, {}>", mfAzimuth, mfAltitude);
}

// The right ascension is 0 along -x and 90 along -z. Adding 0.0 turns a negative zero into a plain
// one.
Spherical::Spherical(Vector3Double position)
    : mfRA(float(MathHelper::ToAngle(std::atan2(-position.z, -position.x) * RadToDeg) + 0.0)),
      mfDEC(float(position.ExtractPitch())) {}

Horizontal Spherical::ToHorizontal(const GeoCoords& location, JulianDate jdSince2000) const {
  const double hourAngle = (jdSince2000.MeanSiderealTime(location.longitude()) - mfRA) * DegToRad;
  const double latitude = location.latitude() * DegToRad, dec = mfDEC * DegToRad;
  const double altitude =
      Asine(std::sin(dec) * std::sin(latitude) + std::cos(dec) * std::cos(latitude) * std::cos(hourAngle));
  const double fromNorth = RadToDeg * Acose((std::sin(dec) - std::sin(altitude) * std::sin(latitude)) /
                                            (std::cos(altitude) * std::cos(latitude)));
  // A positive hour angle means the star has passed the meridian and stands in the west, so 100
  // from north becomes 260.
  return {float(std::sin(hourAngle) > 0 ? 360 - fromNorth : fromNorth), float(altitude * RadToDeg)};
}

std::string Spherical::ToString() const { return fmt::format("<Spherical: {}, {}>", mfRA, mfDEC); }

}  // namespace Common::CoordinateSystems
