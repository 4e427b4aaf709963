// Colours as the screen shows them (not linear light, not premultiplied), and gradients of them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/scalars.h"

namespace Engine {

// Four channels, nominally from 0 to 1, opaque black by default. Nothing here clamps them, so sums
// and products may leave that range.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    return {float(r) / 255, float(g) / 255, float(b) / 255, float(a) / 255};
  }
  // From 0xRRGGBB.
  static constexpr Color FromHex(uint32_t rgb, float alpha = 1) {
    // 0xFF8000 splits into 255, 128 and 0, giving 1, about 0.502 and 0. Bits above the lowest 24
    // are ignored.
    return FromBytes(int(rgb >> 16 & 255), int(rgb >> 8 & 255), int(rgb & 255)).WithAlpha(alpha);
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  // Arithmetic covers all four channels.
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  // Tints one colour by another; white leaves it unchanged.
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
inline constexpr Color Grey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Red{1, 0, 0, 1};
inline constexpr Color Green{0, 1, 0, 1};
inline constexpr Color Blue{0, 0, 1, 1};
inline constexpr Color Yellow = Color::FromBytes(255, 235, 4);
}  // namespace Colors

// Holds at the end colours for t outside 0 to 1. Alpha blends along with the rest, so halfway from
// Red to Clear is (0.5, 0, 0, 0.5), darker as well as fainter.
constexpr Color Lerp(Color a, Color b, float t) { return a * (1 - Clamp01(t)) + b * Clamp01(t); }

struct Gradient {
  struct Key {
    float time;
    Color color;
  };
  std::vector<Key> keys;  // In ascending time. Without keys the gradient is white.

  Color Evaluate(float time) const {
    if (keys.empty()) return Colors::White;
    for (size_t i = 1; i < keys.size(); ++i) {
      const Key &from = keys[i - 1], &to = keys[i];
      // The first key later than the given time closes the segment. With black at 0 and white at
      // 1, a time of 0.25 gives a quarter grey. Times before the first key get its colour, as Lerp
      // clamps.
      if (time < to.time) return Lerp(from.color, to.color, InverseLerp(from.time, to.time, time));
    }
    // Reached at or after the last key, and with a single key at any time.
    return keys.back().color;
  }
};

}  // namespace Engine
