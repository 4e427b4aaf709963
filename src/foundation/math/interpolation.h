// Easing curves. No argument is clamped. In the long forms t runs from 0 to the duration d, and the
// result from b to b + c.
#pragma once

#include <cmath>
#include <concepts>
#include <type_traits>

#include "engine/math/scalars.h"
#include "foundation/prelude.h"

namespace Common::Interpolation {

inline float EaseInOutSine(float t, float b, float c, float d) {
  return -c / 2 * (std::cos(kfPi * t / d) - 1) + b;
}
inline float EaseInOutSine(float t) { return EaseInOutSine(t, 0, 1, 1); }

inline float Cosine(float from, float to, float mu) {
  const float eased = EaseInOutSine(mu);
  return from * (1 - eased) + to * eased;
}

constexpr double Ease(double mu) { return mu * mu * (3 - 2 * mu); }

template <std::floating_point T>
T EaseIn(T mu, int power) {
  return std::pow(mu, T(power));
}

template <std::floating_point T>
T EaseOut(T mu, int power) {
  return 1 - EaseIn(1 - mu, power);
}

// The second half mirrors the first, whatever the power.
template <std::floating_point T>
T EaseInOutExp(T mu, int power) {
  return 2 * mu < 1 ? EaseIn(2 * mu, power) / 2 : 1 - EaseIn(2 - 2 * mu, power) / 2;
}

template <std::floating_point T>
T EaseInOutExp(T t, std::type_identity_t<T> b, std::type_identity_t<T> c, std::type_identity_t<T> d,
               int power) {
  return c * EaseInOutExp(t / d, power) + b;
}

inline double EaseInExp(double t, double b, double c, double d, int power) {
  return EaseInOutExp(t, b, c, d, power);
}

// From p1 at t = 0 to p2 at t = 1.
constexpr double Catmullrom(double t, double p0, double p1, double p2, double p3) {
  return 0.5 * (2 * p1 + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t * t +
                (3 * p1 - p0 - 3 * p2 + p3) * t * t * t);
}

}  // namespace Common::Interpolation
