// The test for enumerations that are sets of flags.
#pragma once

#include <type_traits>

namespace Common::inline Extensions::EnumExtensions {

// Whether every bit of `flag` is set in `value`.
template <class Enum>
constexpr bool Has(Enum value, Enum flag) {
  using Bits = std::underlying_type_t<Enum>;
  return (Bits(value) & Bits(flag)) == Bits(flag);
}

}  // namespace Common::inline Extensions::EnumExtensions
