// Astronomical time: a count of days, and the calendar moment that it stands for. The calendar is Gregorian
// from 15 October 1582 on, and Julian before.
#pragma once

#include <any>
#include <chrono>
#include <cstdint>
#include <string>

#include "foundation/prelude.h"

namespace Common {

using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

class TimeComponents {
 public:
  // To the nearest millisecond, which is about all that a Julian date can hold.
  explicit TimeComponents(double jd);

  // There is no year 0: the year before 1 is -1.
  int year() const { return miYear; }
  int month() const { return miMonth; }
  int day() const { return miDay; }
  int hour() const { return miHour; }
  int minute() const { return miMinute; }
  double second() const { return mdSecond; }

  std::string ToString() const;

 private:
  int miYear = 0, miMonth = 0, miDay = 0, miHour = 0, miMinute = 0;
  double mdSecond = 0;
};

// It converts to and from its value, and so compares as that does.
class JulianDate {
 public:
  enum class Era { CE = 0, BCE = 1 };  // 1 BCE is the year before 1 CE.

  static constexpr double J2000 = 2451545.0;

  constexpr JulianDate(double jd = 0) : mdJD(jd) {}
  explicit JulianDate(DateTime dateTime) { SetFromDateTime(dateTime); }
  JulianDate(Era era, int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             int millisecond = 0) {
    SetFromComponents(era, year, month, day, hour, minute, second, millisecond);
  }
  explicit JulianDate(const TimeComponents& components);
  // When, near that month, the Sun reaches an apparent ecliptic longitude in degrees, in Universal Time.
  // Rounded to a hundredth of a day, and within two hundredths from 1900 to 2100.
  static JulianDate CreateFromSolarLongitude(double solLong, uint8_t month, int year);

  constexpr operator double() const { return mdJD; }
  void Set(JulianDate jd) { *this = jd; }
  void SetFromDateTime(DateTime dateTime);
  void SetFromComponents(Era era, int year, int month, int day, int hour, int minute, int second,
                         int millisecond);

  DateTime ConvertToUTCDateTime() const;
  // As astronomers count: the year before 1 is 0.
  int GetYear() const;

  // These read the value as days since J2000. Longitudes and answers are degrees, the answers in [0, 360).
  double GMST() const { return MeanSiderealTime(0); }
  double MeanSiderealTime(double lon) const;
  double ApparentSiderealTime(double lon) const;

  // -1, 0 or 1. Nothing comes before every date, and NaN before every number. Throws ArgumentError for
  // anything but a JulianDate.
  int CompareTo(const std::any& object) const;

 private:
  double mdJD = 0;
};

}  // namespace Common
