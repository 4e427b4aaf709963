// Numbers that carry a qualifier such as "approximately" or "less than".
#pragma once

#include <fmt/core.h>

#include <array>
#include <string>
#include <string_view>

#include "engine/core/errors.h"
#include "foundation/prelude.h"

namespace Common {

namespace FuzzyNumber {

enum class Modifier { Exactly, Approximately, LessThan, GreaterThan, MuchLessThan, MuchGreaterThan };

inline constexpr std::array<std::string_view, 6> saModifiers{"", "~", "<", ">", "<<", ">>"};

inline std::string_view ModiferToString(Modifier modifier) {
  if (size_t(modifier) >= saModifiers.size()) throw IndexOutOfRangeError("no symbol for this modifier");
  return saModifiers[size_t(modifier)];
}

}  // namespace FuzzyNumber

// Arithmetic keeps the qualifier; conversion to a plain number drops it.
template <class Number>
class Fuzzy {
 public:
  using Modifier = FuzzyNumber::Modifier;

  constexpr Fuzzy(Number value = 0, Modifier modifier = Modifier::Exactly)
      : mValue(value), meModifier(modifier) {}
  constexpr operator Number() const { return mValue; }

  constexpr Number value() const { return mValue; }
  constexpr Modifier modifier() const { return meModifier; }

  // Any type of number on the right, or the built-in operators would compete through the conversion.
  constexpr Fuzzy operator*(auto other) const { return {mValue * Number(other), meModifier}; }
  constexpr Fuzzy operator/(auto other) const { return {mValue / Number(other), meModifier}; }
  constexpr Fuzzy operator+(auto other) const { return {mValue + Number(other), meModifier}; }
  constexpr Fuzzy operator-(auto other) const { return {mValue - Number(other), meModifier}; }

  std::string_view ModiferToString() const { return FuzzyNumber::ModiferToString(meModifier); }
  std::string ToString() const { return fmt::format("{}{}", ModiferToString(), mValue); }

 private:
  Number mValue;
  Modifier meModifier;
};

using FuzzyDouble = Fuzzy<double>;
using FuzzyFloat = Fuzzy<float>;

}  // namespace Common
