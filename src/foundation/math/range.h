// Intervals. Their bounds are never reordered, so one may run backwards.
#pragma once

#include <string>

#include "engine/core/random.h"
#include "foundation/prelude.h"

namespace Common {

class Range {
 public:
  enum class Type {
    Inclusive,
    Exclusive,
    ToEnd,      // Open at the start.
    FromStart,  // Open at the end.
  };

  static const Range ZeroToOne;

  constexpr Range() = default;
  constexpr Range(float start, float end) : _start(start), _end(end) {}

  constexpr float start() const { return _start; }
  constexpr float end() const { return _end; }
  constexpr float length() const { return _end - _start; }

  constexpr bool IsInside(float value) const { return _start <= value && value <= _end; }
  bool Contains(float value, Type type) const;
  // Clamps mu to [0, 1].
  constexpr float GetValue(float mu) const { return Lerp(_start, _end, mu); }
  // Not clamped.
  constexpr float GetNormalizedValue(float value) const { return (value - _start) / length(); }
  float GetRandomValue() const { return Random::Between(_start, _end); }

  std::string ToString() const;
  constexpr bool operator==(const Range&) const = default;

 private:
  float _start = 0, _end = 0;
};

inline constexpr Range Range::ZeroToOne{0, 1};

// Whole-number bounds that content sets on a component.
class RangeInt {
 public:
  constexpr RangeInt() = default;
  constexpr RangeInt(int start, int end) : _start(start), _end(end) {}

  constexpr int start() const { return _start; }
  constexpr int end() const { return _end; }
  constexpr int length() const { return _end - _start; }

  constexpr bool Contains(int value) const { return _start <= value && value <= _end; }
  constexpr float GetValue(float mu) const { return float(_start) + Clamp01(mu) * float(length()); }
  float GetRandomFloatValue() const { return Random::Between(float(_start), float(_end)); }
  // Never the end, unless the range is empty.
  int GetRandomIntValue() const { return Random::Between(_start, _end); }

 private:
  int _start = 0, _end = 0;
};

// Whole-number bounds in a table of data.
class IntRange : private RangeInt {
 public:
  using RangeInt::end;
  using RangeInt::GetValue;
  using RangeInt::length;
  using RangeInt::RangeInt;
  using RangeInt::start;

  constexpr bool IsInside(int value) const { return Contains(value); }
  // A whole number; never the end, unless the range is empty.
  float GetRandomValue() const { return float(GetRandomIntValue()); }
};

class RangeDouble {
 public:
  constexpr RangeDouble() = default;
  constexpr RangeDouble(double start, double end) : mdStart(start), mdEnd(end) {}

  constexpr double start() const { return mdStart; }
  constexpr double end() const { return mdEnd; }
  constexpr double length() const { return mdEnd - mdStart; }

  constexpr bool IsInside(double value) const { return mdStart <= value && value <= mdEnd; }
  // Clamps mu to [0, 1].
  double GetValue(double mu) const;

 private:
  double mdStart = 0, mdEnd = 0;
};

}  // namespace Common
