/*
 * Converts lengths between units through a table of factors. A pair with a row of its own costs
 * one or two multiplications, and any other pair is expressed in AU on both sides and divided.
 * Dimensions sends its three sides through Distance one at a time, so it follows the same rules.
 */
#include "foundation/astro/distance.h"

#include <array>

namespace Common {
namespace {

using enum Distance::Units;

constexpr double kdLightyearsPerParsec = 3.26156, kdParsecsPerLightyear = 0.3066017488563755;
constexpr double kdAUPerParsec = 206264.8062, kdParsecsPerAU = 4.848136812202333e-06;
constexpr double kdKMPerAU = 149598000, kdAUPerKM = 6.684581344670383e-09,
                 kdAUPerMeter = 6.684581344670383e-12;
constexpr double kdMilesPerKM = 0.621371, kdKMPerMile = 1.6093444978925633;
constexpr double kdKMPerEarthRadius = 6371;

struct Conversion {
  Distance::Units from, to;
  // Both factors multiply, so a row can chain two steps: EarthRadii to AU is 6371 KM times the AU
  // per KM. A row of one step leaves the second at 1.
  double factor, secondFactor = 1;
};

// Every unit has a row into AU, through which the other pairs go.
constexpr auto kaConversions = std::to_array<Conversion>({
    {Parsecs, Lightyears, kdLightyearsPerParsec},
    {Lightyears, Parsecs, kdParsecsPerLightyear},
    {AU, Parsecs, kdParsecsPerAU},
    {AU, Lightyears, kdParsecsPerAU, kdLightyearsPerParsec},
    {AU, KM, kdKMPerAU},
    {AU, Miles, kdKMPerAU, kdMilesPerKM},
    {Parsecs, AU, kdAUPerParsec},
    {Lightyears, AU, kdParsecsPerLightyear, kdAUPerParsec},
    {KM, AU, kdAUPerKM},
    {Miles, AU, kdKMPerMile, kdAUPerKM},
    {Meters, AU, kdAUPerMeter},
    {EarthRadii, AU, kdKMPerEarthRadius, kdAUPerKM},
    {EarthRadii, KM, kdKMPerEarthRadius},
    {EarthRadii, Miles, kdKMPerEarthRadius, kdMilesPerKM},
    {Miles, KM, kdKMPerMile},
    {KM, Miles, kdMilesPerKM},
});

}  // namespace

double Distance::GetMagnitude(Units outputUnits) const {
  if (meUnits == outputUnits || meUnits == Unspecified || outputUnits == Unspecified) return mdMagnitude;
  for (const auto& [from, to, factor, secondFactor] : kaConversions) {
    if (from == meUnits && to == outputUnits) return mdMagnitude * factor * secondFactor;
  }
  // Parsecs to KM has no row: 206264.8062 AU divided by 6.68e-9 AU gives about 3.0857e13. The
  // recursion stops there because AU itself returns early and the other units have their row into
  // AU; a new unit without that row would recurse without end.
  return GetMagnitude(AU) / Distance{1, outputUnits}.GetMagnitude(AU);
}

Vector3Double Dimensions::GetDimensions(Distance::Units units) const {
  const auto convert = [&](float size) { return Distance{size, meUnits}.GetMagnitude(units); };
  return {convert(mvDimensions.x), convert(mvDimensions.y), convert(mvDimensions.z)};
}

}  // namespace Common
