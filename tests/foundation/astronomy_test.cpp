/*
 * Checks dates, places on Earth, lengths, text helpers and sky angles against known values and by
 * converting there and back. The sky tests build on the date tests: a JulianDate less J2000 is a
 * day count, which gives the sidereal time, and that together with a GeoCoords turns a Spherical
 * position into a Horizontal one and back. Angles are mostly in degrees, but the rotation passed
 * with a point to GeoCoords and the sidereal time passed to ToSpherical are in radians. The tests
 * share no state, so each can run alone.
 */
#include <gtest/gtest.h>

#include "engine/core/errors.h"
#include "foundation/astro/coordinate_systems.h"
#include "foundation/astro/distance.h"
#include "foundation/astro/string_helper.h"

namespace {

using namespace Common;
using namespace Common::CoordinateSystems;
using namespace std::chrono;
using enum JulianDate::Era;

// The two 1582 rows are one day apart: 4 October, the last Julian calendar day, is followed
// directly by 15 October, the first Gregorian one.
TEST(JulianDates, MatchThePublishedOnesBothWays) {
  const struct {
    int year, month, day, hour;
    double jd;
  } cases[] = {{2000, 1, 1, 12, 2451545.0},  {1970, 1, 1, 0, 2440587.5},  {1858, 11, 17, 0, 2400000.5},
               {1582, 10, 15, 0, 2299160.5}, {1582, 10, 4, 0, 2299159.5}, {333, 1, 27, 12, 1842713.0},
               {1, 1, 1, 0, 1721423.5},      {-1, 1, 1, 0, 1721057.5},    {-4713, 1, 1, 12, 0}};
  for (const auto& [year, month, day, hour, jd] : cases) {
    const JulianDate date{year < 0 ? BCE : CE, std::abs(year), month, day, hour};
    EXPECT_EQ(double{date}, jd);
    // There is no year 0 between 1 BCE and 1 CE, and the two types deal with that differently. For
    // 1 BCE, written -1 in the table, GetYear counts astronomically and gives 0, while
    // TimeComponents keeps -1.
    EXPECT_EQ(date.GetYear(), year < 0 ? year + 1 : year);
    const TimeComponents back{jd};
    EXPECT_EQ(std::tuple(back.year(), back.month(), back.day(), back.hour()),
              std::tuple(year, month, day, hour));
    EXPECT_EQ(double{JulianDate{back}}, jd);
  }
  EXPECT_EQ(TimeComponents{JulianDate(CE, 1999, 12, 31, 23, 5, 7, 250)}.ToString(),
            "<TimeComponents: 1999/12/31 23:5:7.25>");
  // A billionth of a day is under 0.1 ms, so the time must round up to midnight and carry through
  // the day, month and year, not print as 23:59:60 or stay in 1999.
  EXPECT_EQ(TimeComponents{2451544.5 - 1e-9}.ToString(), "<TimeComponents: 2000/1/1 0:0:0>");
  // 1.001 s is a little less than that as a double: its last millisecond is not lost on the way back.
  const JulianDate withMilliseconds{CE, 1999, 12, 31, 23, 5, 1, 1};
  EXPECT_EQ(double{JulianDate{TimeComponents{withMilliseconds}}}, double{withMilliseconds});
}

TEST(JulianDates, EveryDayOfSixCenturiesComesBackAsItWentIn) {
  // Starts at 1583 because the chrono calendar is Gregorian throughout, while JulianDate uses the
  // Julian calendar up to 4 October 1582; before then the two would name the same day differently.
  for (sys_days day = 1583y / 1 / 1; day < sys_days{2201y / 1 / 1}; ++day) {
    const year_month_day date{day};
    // Julian days begin at noon, so these hours fall on both sides of the point where the whole
    // day number changes.
    for (const int hour : {0, 6, 23}) {
      const DateTime moment = day + hours{hour} + 10min + 20s + 1ms;
      const JulianDate jd{moment};
      const TimeComponents back{jd};
      // The seconds are compared exactly with 20.001, so the conversion has to settle on whole
      // milliseconds; leftover rounding noise from the day fraction would fail here.
      ASSERT_EQ(std::tuple(back.year(), back.month(), back.day(), back.hour(), back.minute(), back.second()),
                std::tuple(int(date.year()), int(unsigned(date.month())), int(unsigned(date.day())), hour, 10,
                           20.001));
      ASSERT_TRUE(jd.ConvertToUTCDateTime() == moment && JulianDate{back} == jd) << back.ToString();
    }
  }
}

TEST(JulianDates, CountHoursPastMidnightOnlyOnce) {
  // Hour 36 of 31 December is noon on 1 January 2000, which is J2000 itself. Hours past 23 must
  // move the date on once, not be added both to the day and to the fraction.
  EXPECT_EQ(double{JulianDate(CE, 1999, 12, 31, 36)}, JulianDate::J2000);
  EXPECT_EQ(double{JulianDate(CE, 1582, 10, 4, 24)}, double{JulianDate(CE, 1582, 10, 15)});
  // The calendar is that of the day reached.
  EXPECT_EQ(double{JulianDate(CE, 1582, 10, 14, 24)}, double{JulianDate(CE, 1582, 10, 15)});
}

TEST(JulianDates, CompareOnlyWithTheirOwnKind) {
  const JulianDate early = 1.0, late = 2.0;
  EXPECT_TRUE(early < late);
  EXPECT_EQ(early.CompareTo(late), -1);
  // An empty argument and a NaN date both sort before a real date, so the result is 1 and not an
  // error.
  EXPECT_EQ(early.CompareTo({}), 1);
  EXPECT_EQ(early.CompareTo(JulianDate{NAN}), 1);
  // A plain double is refused here, even though a JulianDate can be initialised from one as above.
  EXPECT_THROW(early.CompareTo(2.0), ArgumentError);
}

TEST(JulianDates, GiveTheAlmanacsSiderealTimesAndSeasons) {
  // At Greenwich on 10 April 1987, 0h UT: 13h 10m 46.3668s mean, 46.1351s apparent.
  const JulianDate days = JulianDate{CE, 1987, 4, 10} - JulianDate::J2000;
  // Sidereal times come back in degrees. A full turn of 360 degrees is 86400 s, so one degree is
  // 240 s, and 13h 10m 46.3668s is 46800 + 646.3668 = 47446.3668 s.
  EXPECT_NEAR(days.GMST() * 240, 47446.3668, 0.001);
  EXPECT_NEAR(days.ApparentSiderealTime(0) * 240, 47446.1351, 0.02);
  // The argument is an east longitude in degrees, and the sum is wrapped into one turn: GMST is
  // about 197.7, less 200 gives -2.3, which becomes 357.7, or GMST + 160.
  EXPECT_NEAR(days.MeanSiderealTime(-200), days.GMST() + 160, 1e-6);
}

TEST(JulianDates, FindTheEquinoxesAndSolsticesToAFewMinutesFrom1900To2100) {
  struct Season {
    double longitude;
    int year, month, day, hour, minute;  // Universal Time.
  };
  // From 2000 to 2024, as the US Naval Observatory's tables of the Earth's seasons give them, to the minute.
  // Those of 1900 and 2100 were worked out with ERFA 2.0 (the Sun's apparent longitude from the equinox and
  // ecliptic of date, IAU 2006/2000A), and Espenak and Meeus's polynomials for Delta T.
  for (const Season& season : std::vector<Season>{{0, 1900, 3, 21, 1, 39},
                                                  {270, 1900, 12, 22, 6, 42},
                                                  {0, 2000, 3, 20, 7, 35},
                                                  {270, 2000, 12, 21, 13, 37},
                                                  {270, 2012, 12, 21, 11, 12},
                                                  {0, 2020, 3, 20, 3, 50},
                                                  {0, 2024, 3, 20, 3, 6},
                                                  {90, 2024, 6, 20, 20, 51},
                                                  {180, 2024, 9, 22, 12, 44},
                                                  {270, 2024, 12, 21, 9, 20},
                                                  {90, 2100, 6, 21, 5, 32},
                                                  {180, 2100, 9, 22, 22, 0}}) {
    const JulianDate found =
        JulianDate::CreateFromSolarLongitude(season.longitude, uint8_t(season.month), season.year);
    // The tolerance of 0.02 day is about 29 minutes. Rounding the result to a hundredth of a day
    // can by itself move it by up to 7.2 minutes.
    EXPECT_NEAR(found, JulianDate(CE, season.year, season.month, season.day, season.hour, season.minute),
                0.02)
        << season.longitude << " in " << season.year;
    EXPECT_NEAR(found * 100, std::round(found * 100), 1e-4);  // To a hundredth of a day.
  }
}

TEST(GeoCoords, GoToPointsAndBackFromPoleToPole) {
  // Points are in kilometres with Z through the north pole and Y through 90 degrees east. The two
  // radii differ because the Earth is taken as an ellipsoid, flatter at the poles.
  EXPECT_LT(Length(GeoCoords(0, 90).LocationToPoint() - Vec3{0, 6378.137f, 0}), 0.01f);
  EXPECT_LT(Length(GeoCoords(90, 0).LocationToPoint() - Vec3{0, 0, 6356.752f}), 0.01f);
  // A quarter degree is exact in a float, so the loop lands on 0 and on both poles without drift.
  for (float latitude = -90; latitude <= 90; latitude += 0.25f) {
    // The second argument is a rotation that is taken off the longitude: 30 - 40 = -10, which
    // comes back as 350. Longitude means nothing at the poles, so it isn't checked there.
    const GeoCoords back{GeoCoords{latitude, 30, 400}.LocationToPoint(), 40 * kfDegToRad};
    ASSERT_NEAR(back.latitude(), latitude, 1e-3);
    ASSERT_NEAR(back.altitudeKM(), 400, 0.02) << latitude;
    ASSERT_TRUE(std::abs(latitude) == 90 || std::abs(back.longitude() - 350) < 1e-3f) << latitude;
  }
  EXPECT_TRUE(std::isnan(GeoCoords(Vec3{NAN}, 0).latitude()));
}

TEST(GeoCoords, AreReadFromTextAndComparedWithoutAltitude) {
  const GeoCoords high{50, 10, 3};
  EXPECT_EQ(GeoCoords{"50, +10,ignored"}, high);
  // Equality ignores altitude, so the hash must ignore it too, or equal places would land in
  // different buckets of a hashed container.
  EXPECT_EQ(std::hash<GeoCoords>{}(GeoCoords::Brackwold), std::hash<GeoCoords>{}(high));
  EXPECT_THROW(GeoCoords{"50"}, IndexOutOfRangeError);
  EXPECT_THROW(GeoCoords{"50,east"}, FormatError);
}

TEST(Distances, ConvertBetweenEveryPairOfUnits) {
  using Length = Common::Distance;
  using enum Length::Units;
  const std::pair<Length::Units, double> metres[] = {{Parsecs, 3.0856776e16},
                                                     {Lightyears, 9.4607305e15},
                                                     {AU, 1.4959787e11},
                                                     {EarthRadii, 6.371e6},
                                                     {KM, 1000},
                                                     {Miles, 1609.344},
                                                     {Meters, 1}};
  for (const auto& [from, fromMetres] : metres) {
    for (const auto& [to, toMetres] : metres) {
      // Each result is brought back to the starting unit through metres. For 3 KM in Meters that
      // is 3000 * 1 / 1000 = 3.
      EXPECT_NEAR(Length(3, from).GetMagnitude(to) * toMetres / fromMetres, 3, 2e-5)
          << int(from) << " to " << int(to);
    }
    // Unspecified on either side means no conversion: the magnitude passes through unchanged.
    EXPECT_EQ(Length(3, from).GetMagnitude(Unspecified), 3);
    EXPECT_EQ(Length(3, Unspecified).GetMagnitude(from), 3);
  }
  // The metre table above would give about 3.261564, so this exact match pins the shorter
  // conversion factor; the loop's tolerance leaves room for such rounding.
  EXPECT_EQ(Length(1, Parsecs).GetMagnitude(Lightyears), 3.26156);
  EXPECT_EQ(Dimensions({1, 2, 3}, KM).GetDimensions(Meters), Vector3Double(1000, 2000, 3000));
}

TEST(StringHelper, WritesNumbersAndNames) {
  using namespace StringHelper;
  std::string ordinals;
  // 11, 13 and 112 take "th" in spite of their last digit, and zero and negative numbers get no
  // suffix.
  for (const int n : {1, 2, 3, 4, 11, 13, 20, 21, 112, 0, -5}) ordinals += NumberToOrdinal(n) + ' ';
  EXPECT_EQ(ordinals, "1st 2nd 3rd 4th 11th 13th 20th 21st 112th 0 -5 ");
  // An hour is 15 degrees: 97.5 / 15 = 6.5, or 6 hours 30 minutes.
  EXPECT_EQ(DegreesToHMS(97.5f), "6:30:0");
  EXPECT_EQ(DegreesToHMS(-90), "-6:0:0");
  EXPECT_EQ(DistanceInAUtoKM(2), "299196000 KM");
  EXPECT_EQ(AsBinary(-6), std::string(29, '1') + "010");
  // The first letter takes two bytes in UTF-8, so changing the first byte alone would not do. The
  // rest of the text keeps its case.
  EXPECT_EQ(FirstLetterToUpper("étoile DU"), "Étoile DU");
  EXPECT_EQ(FirstLetterToUpper(std::nullopt), std::nullopt);
  // A hyphen starts a new word but an apostrophe doesn't, and a word all in capitals is left as it
  // is.
  EXPECT_EQ(ToTitleCase("halley's cOMET, NGC-north"), "Halley's Comet, NGC-North");
}

TEST(SkyCoordinates, AnglesCarryTheirSixtieths) {
  const auto parts = [](HMS angle) { return std::tuple{angle.hours(), angle.minutes(), angle.seconds()}; };
  EXPECT_EQ(parts({1.51f, 0, 0}), std::tuple(1, 30, 0.0f));
  // 59.5 minutes is 59 min 30 s; with 95 s more that makes 61 min 5 s, so the carry runs through
  // the minutes into the hours.
  EXPECT_EQ(parts({0, 59.5f, 95}), std::tuple(1, 1, 5.0f));
  // The sign must survive when the hours are 0: minus half an hour is -0.5 * 15 = -7.5 degrees.
  EXPECT_EQ(HMS(0, -30, 0).ToAngle(), -7.5f);
  EXPECT_EQ(DMS(10, 90, 0).ToAngle(), 11.5f);
  // Sky vectors have Y towards the pole, -X at right ascension 0 and +Z at 270, unlike the points
  // of GeoCoords, whose pole is on Z.
  EXPECT_EQ(Spherical(Vec3{0, 0, 1}).ToString(), "<Spherical: 270, 0>");
  EXPECT_EQ(Spherical(Vector3Double{-1, 1, 0}).ToString(), "<Spherical: 0, 45>");
}

TEST(SkyCoordinates, FindVenusOverWashingtonAndComeBackAtAnyLatitude) {
  const JulianDate days = JulianDate{CE, 1987, 4, 10, 19, 21} - JulianDate::J2000;
  const Spherical venus{HMS{23, 9, 16.641f}, DMS{-6, 43, 11.61f}};
  const Horizontal seen = venus.ToHorizontal({38.9214f, -77.0656f}, days);
  EXPECT_NEAR(seen.azimuth(), 248.034, 0.01);
  EXPECT_NEAR(seen.altitude(), 15.125, 0.01);

  for (const GeoCoords place :
       {GeoCoords::NewYork, GeoCoords::Tokyo, GeoCoords::Wellington, GeoCoords::Brackwold}) {
    // ToHorizontal takes the day count and finds the sidereal time itself, whereas ToSpherical
    // wants the Greenwich sidereal time ready made, in radians.
    const Spherical back =
        venus.ToHorizontal(place, days).ToSpherical(place, days.GMST() * MathHelper::DegToRad);
    EXPECT_NEAR(back.ra(), venus.ra(), 0.001);
    EXPECT_NEAR(back.dec(), venus.dec(), 0.001);
  }
  EXPECT_NEAR(Horizontal(30, 20).ToSpherical({90, 0}, 0).ra(), 210, 0.001);
  EXPECT_NEAR(Horizontal(180, 0).ToSpherical({0, 0}, 0).ra(), 270, 0.001);
}

// At some latitudes rounding takes the sine a little past 1.
TEST(SkyCoordinates, StraightUpAndStraightDownAreAnglesToo) {
  for (int degrees = -89; degrees <= 89; ++degrees) {
    const auto latitude = float(degrees);
    const GeoCoords place{latitude, 0};
    const Spherical overhead{float(JulianDate{}.GMST()), latitude};
    // Greenwich sidereal time plus longitude is the right ascension overhead. The longitude takes
    // up what was lost in making ra a float, so the body stands exactly at the zenith.
    const GeoCoords beneath{latitude, float(overhead.ra() - JulianDate{}.GMST())};
    ASSERT_NEAR(overhead.ToHorizontal(beneath, {}).altitude(), 90, 0.001) << latitude;
    // Due north, at an altitude equal to the latitude, is the north celestial pole; for southern
    // places it lies below the horizon.
    ASSERT_NEAR(Horizontal(0, latitude).ToSpherical(place, 0).dec(), 90, 0.001) << latitude;
    // Here the loop value serves as a longitude on the equator.
    const GeoCoords here{0, latitude}, antipode{0, latitude + 180};
    ASSERT_NEAR(Horizontal(here, antipode).altitude(), -90, 0.1) << latitude;
  }
}

TEST(SkyCoordinates, PointFromOnePlaceToAnother) {
  const Horizontal east{GeoCoords{0, 0}, GeoCoords{0, 90}};
  EXPECT_NEAR(east.azimuth(), 90, 0.01);
  // The straight line to a place a quarter turn away cuts through the Earth, 45 degrees below the
  // horizon.
  EXPECT_NEAR(east.altitude(), -45, 0.01);
  // ToEuler takes a distance and gives X as east and Y as up: sqrt(2) * cos 45 = 1 and sqrt(2) *
  // sin -45 = -1.
  EXPECT_LT(Length(east.ToEuler(std::sqrt(2.0f)) - Vec3{1, -1, 0}), 1e-3f);
  EXPECT_NEAR(Horizontal(GeoCoords::NewYork, GeoCoords::Tokyo).azimuth(), 333, 0.3);
  // Places that differ only in altitude count as one, so there is no direction and both angles are
  // 0.
  EXPECT_EQ(Horizontal(GeoCoords{5, 5}, GeoCoords{5, 5, 100}).ToString(), "<Horizontal: 0, 0>");
}

}  // namespace
