// A ball in space, for sizing by volume and for ray tests.
#pragma once

#include "engine/math/shapes.h"
#include "foundation/prelude.h"

namespace Common {

class Sphere {
 public:
  explicit Sphere(float radius = 0) : mfRadius(radius) {}
  Sphere(Vec3 position, float radius) : mvPosition(position), mfRadius(radius) {}
  static Sphere CreateFromVolume(float volume) { return Sphere{std::pow(volume / kfUnitVolume, 1.0f / 3)}; }

  Vec3 position() const { return mvPosition; }
  float radius() const { return mfRadius; }
  float volume() const { return mfRadius * mfRadius * mfRadius * (4 * kfPi) / 3; }
  float surfaceArea() const { return 4 * kfPi * mfRadius * mfRadius; }

  bool Intersects(const Ray& ray) const {
    Vec3 unused;
    return Intersects(ray, unused);
  }
  // A ray from inside hits at its own origin. A miss leaves the point alone.
  bool Intersects(const Ray& ray, Vec3& intersectionPoint) const {
    const Vec3 fromCentre = ray.origin - mvPosition;
    const float away = Dot(fromCentre, ray.direction);
    const float outside = LengthSquared(fromCentre) - mfRadius * mfRadius;
    const float discriminant = away * away - outside;
    if ((away > 0 && outside > 0) || !(discriminant >= 0)) return false;
    intersectionPoint = ray.PointAt(std::fmax(0.0f, -away - std::sqrt(discriminant)));
    return true;
  }

 private:
  static constexpr float kfUnitVolume = 4 * kfPi / 3;

  Vec3 mvPosition;
  float mfRadius;
};

}  // namespace Common
