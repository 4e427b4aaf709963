// A place on the WGS-84 ellipsoid. Its points are kilometres from the Earth's centre: z towards the north
// pole, x towards longitude 0 and y towards 90 degrees east.
#pragma once

#include <functional>
#include <string_view>

#include "engine/math/vectors.h"
#include "foundation/prelude.h"

namespace Common {

class GeoCoords {
 public:
  static const GeoCoords Brackwold, NewYork, Tokyo, Wellington;

  constexpr GeoCoords() = default;
  // Degrees north and east.
  constexpr GeoCoords(float latitude, float longitude, float altitudeKM = 0)
      : mfLatitude(latitude), mfLongitude(longitude), mfAltitudeKM(altitudeKM) {}
  // From "latitude,longitude". Throws IndexOutOfRangeError without a comma, and FormatError.
  explicit GeoCoords(std::string_view location);
  // Under a point whose frame is turned by gmstRads about the pole. The longitude is not negative.
  GeoCoords(Vec3 pos, float gmstRads);

  constexpr float latitude() const { return mfLatitude; }
  constexpr float longitude() const { return mfLongitude; }
  constexpr float altitudeKM() const { return mfAltitudeKM; }

  Vec3 LocationToPoint() const;
  // Also gives the surface's normal and the Earth's radius there. Unless `oblate`, the Earth is a ball.
  Vec3 LocationToPoint(Vec3& normal, float& radius, bool oblate) const;

  // Radians, in and out.
  static float GeocentricLatitude(float lat);
  static float EarthRadiusKM(float latitudeRadians);

  // The altitude does not count.
  constexpr bool operator==(const GeoCoords& other) const {
    return mfLatitude == other.mfLatitude && mfLongitude == other.mfLongitude;
  }

 private:
  float mfLatitude = 0, mfLongitude = 0, mfAltitudeKM = 0;
};

inline constexpr GeoCoords GeoCoords::Brackwold{50, 10};
inline constexpr GeoCoords GeoCoords::NewYork{40.783333f, -73.96667f};
inline constexpr GeoCoords GeoCoords::Tokyo{35.666668f, 139.75f};
inline constexpr GeoCoords GeoCoords::Wellington{-41.283333f, 174.78334f};

}  // namespace Common

template <>
struct std::hash<Common::GeoCoords> {
  size_t operator()(const Common::GeoCoords& place) const {
    return 31 * hash<float>{}(place.latitude()) + hash<float>{}(place.longitude());
  }
};
