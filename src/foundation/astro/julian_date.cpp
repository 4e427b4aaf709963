#include "foundation/astro/julian_date.h"

#include <fmt/core.h>

#include <cmath>
#include <tuple>

#include "engine/core/errors.h"
#include "foundation/math/math_helper.h"

namespace Common {
namespace {

using MathHelper::DegToRad;
using MathHelper::ToAngle;

constexpr double kdUnixEpoch = 2440587.5;
constexpr double kdFirstGregorianDay = 2299161;
constexpr double kdDaysPerYear = 365.25;
constexpr double kdDaysPerCentury = 36525;
constexpr double kdDaysPerMonth = 30.6001;  // From March on, whole multiples of it give the months' lengths.
constexpr double kdMillisecondsPerDay = 86'400'000;

// A value that is no date at all still converts without overflow.
int toInt(double value) { return std::isnan(value) ? 0 : int(std::clamp(value, -2e9, 2e9)); }

double siderealRotation(double days) { return 280.46061837 + 360.98564736629 * days; }

// The main terms of the nutation, in arc seconds, from Julian centuries since J2000.
struct Nutation {
  double inLongitude, inObliquity;
};
Nutation nutation(double centuries) {
  // The Moon's ascending node, and twice the mean longitudes of the Sun and the Moon.
  const double node = ToAngle(125.04452 - 1934.136261 * centuries) * DegToRad;
  const double sun = 2 * ToAngle(280.4665 + 36000.7698 * centuries) * DegToRad;
  const double moon = 2 * ToAngle(218.3165 + 481267.8813 * centuries) * DegToRad;
  return {-17.2 * std::sin(node) - 1.32 * std::sin(sun) - 0.23 * std::sin(moon) + 0.21 * std::sin(2 * node),
          9.2 * std::cos(node) + 0.57 * std::cos(sun) + 0.1 * std::cos(moon) - 0.09 * std::cos(2 * node)};
}

constexpr double kdAberrationDegrees = -20.4898 / 3600;  // At the Earth's mean distance from the Sun.

// Degrees, as seen from the Earth and measured from the true equinox of date, to about 0.01 degrees (a
// quarter of an hour of the Sun's motion) from 1900 to 2100. It leaves out the pulls of the Moon and the
// planets. The date is taken as Universal Time, as the rest of this type takes it: the
// series runs on dynamical time, which differs by a few minutes at most from 1900 to 2100.
double apparentSolarLongitude(double jd) {
  const double t = (jd - JulianDate::J2000) / kdDaysPerCentury;
  const double meanLongitude = 280.46646 + (36000.76983 + 0.0003032 * t) * t;
  const double meanAnomaly = (357.52911 + (35999.05029 - 0.0001537 * t) * t) * DegToRad;
  const double centre = (1.914602 - (0.004817 + 0.000014 * t) * t) * std::sin(meanAnomaly) +
                        (0.019993 - 0.000101 * t) * std::sin(2 * meanAnomaly) +
                        0.000289 * std::sin(3 * meanAnomaly);
  return ToAngle(meanLongitude + centre + nutation(t).inLongitude / 3600 + kdAberrationDegrees);
}

// The first guess: the Sun's mean motion from a perihelion, taking the passage within 50 days of the month's
// middle, or else the next. It is within a day and a half of the truth from 1900 to 2100.
double solarLongitudeGuess(double longitude, double midMonth, int year) {
  const double base = (year - 2000) * 365.25963575 + 2451182.24736;
  double days = 58.13165 * longitude +
                (1.9433 * std::sin(longitude - 1.798135) + 0.01305272 * std::sin(2 * longitude + 2.634232) +
                 78.195268) -
                0.0000089408 * (midMonth - JulianDate::J2000);
  if (std::abs(midMonth - (base + days)) > 50) days += 365.2596;
  return base + days;
}

}  // namespace

TimeComponents::TimeComponents(double jd) {
  // The Julian day begins at noon. The civil day is settled first, since the leap rule goes by that.
  double day = std::floor(jd + 0.5);
  double milliseconds = std::round((jd + 0.5 - day) * kdMillisecondsPerDay);
  if (milliseconds >= kdMillisecondsPerDay) {
    milliseconds = 0;
    ++day;
  }
  if (day >= kdFirstGregorianDay) {
    const double centuries = std::floor((day - 1867216.25) / 36524.25);
    day += 1 + centuries - std::floor(centuries / 4);
  }
  day += 1524;
  const double years = std::floor((day - 122.1) / kdDaysPerYear);
  day -= std::floor(years * kdDaysPerYear);
  const int months = toInt(day / kdDaysPerMonth);

  miDay = toInt(day - std::floor(months * kdDaysPerMonth));
  miMonth = months <= 13 ? months - 1 : months - 13;
  miYear = toInt(years) - (miMonth <= 2 ? 4715 : 4716);
  if (miYear < 1) --miYear;

  const int time = toInt(milliseconds);
  miHour = time / 3'600'000;
  miMinute = time / 60'000 % 60;
  mdSecond = time % 60'000 / 1000.0;
}

std::string TimeComponents::ToString() const {
  return fmt::format("<TimeComponents: {}/{}/{} {}:{}:{}>", miYear, miMonth, miDay, miHour, miMinute,
                     mdSecond);
}

JulianDate::JulianDate(const TimeComponents& components)
    : JulianDate(components.year() < 1 ? Era::BCE : Era::CE, std::abs(components.year()), components.month(),
                 components.day(), components.hour(), components.minute(), 0,
                 int(std::lround(components.second() * 1000))) {}

JulianDate JulianDate::CreateFromSolarLongitude(double solLong, uint8_t month, int year) {
  const double midMonth = JulianDate{Era::CE, year, month, 15};
  double jd = solarLongitudeGuess(solLong * DegToRad, midMonth, year);
  // Then closed in on from there: the Sun gains about a degree a day, so each step leaves a few hundredths of
  // the one before.
  constexpr double kdDaysPerDegree = 365.2422 / 360;
  constexpr double kdCloseEnough = 1e-6;  // Degrees: a tenth of a second.
  for (int step = 0; step < 20; ++step) {
    const double behind = std::remainder(solLong - apparentSolarLongitude(jd), 360);
    jd += behind * kdDaysPerDegree;
    if (!(std::abs(behind) > kdCloseEnough)) break;
  }
  return std::nearbyint(jd * 100) / 100;
}

void JulianDate::SetFromDateTime(DateTime dateTime) {
  const auto midnight = std::chrono::floor<std::chrono::days>(dateTime);
  const std::chrono::year_month_day date{midnight};
  SetFromComponents(Era::CE, int(date.year()), int(unsigned(date.month())), int(unsigned(date.day())), 0, 0,
                    0, int((dateTime - midnight).count()));
}

void JulianDate::SetFromComponents(Era era, int year, int month, int day, int hour, int minute, int second,
                                   int millisecond) {
  double years = era == Era::BCE ? 1.0 - year : year;
  const double timeOfDay =
      (((hour * 60.0 + minute) * 60 + second) * 1000 + millisecond) / kdMillisecondsPerDay;
  // The calendar goes by the day that the time of day reaches.
  const bool isGregorian =
      std::tuple{years, month, std::floor(day + timeOfDay)} >= std::tuple{1582.0, 10, 15.0};
  // The year is counted from March, so that the leap day is its last.
  if (month < 3) {
    --years;
    month += 12;
  }
  const double centuries = std::floor(years / 100);
  const double skippedLeapDays = isGregorian ? centuries - std::floor(centuries / 4) - 2 : 0;
  const double days = std::floor(years * kdDaysPerYear) + std::floor((month + 1.0) * kdDaysPerMonth) + day;
  mdJD = days - skippedLeapDays + 1720994.5 + timeOfDay;
}

DateTime JulianDate::ConvertToUTCDateTime() const {
  return DateTime{std::chrono::milliseconds{std::llround((mdJD - kdUnixEpoch) * kdMillisecondsPerDay)}};
}

int JulianDate::GetYear() const {
  const int year = TimeComponents{mdJD}.year();
  return year < 1 ? year + 1 : year;
}

double JulianDate::MeanSiderealTime(double lon) const {
  const double centuries = mdJD / kdDaysPerCentury;
  return ToAngle(siderealRotation(mdJD) + 0.000388 * centuries * centuries + lon);
}

double JulianDate::ApparentSiderealTime(double lon) const {
  const auto [inLongitude, inObliquity] = nutation(mdJD / kdDaysPerCentury);
  const double obliquity = ToAngle(23.439 - 0.0000004 * mdJD) + inObliquity / 3600;
  return ToAngle(siderealRotation(mdJD) + inLongitude * std::cos(obliquity * DegToRad) / 3600 + lon);
}

int JulianDate::CompareTo(const std::any& object) const {
  if (!object.has_value()) return 1;
  const auto* other = std::any_cast<JulianDate>(&object);
  if (!other) throw ArgumentError("Object is not a Julian Date");
  if (std::isnan(mdJD) || std::isnan(other->mdJD))
    return int(std::isnan(other->mdJD)) - int(std::isnan(mdJD));
  return int(mdJD > other->mdJD) - int(mdJD < other->mdJD);
}

}  // namespace Common
