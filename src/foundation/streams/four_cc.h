// Four characters packed into 32 bits, the first in the lowest byte.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "foundation/prelude.h"

namespace Common {

class FourCC {
 public:
  constexpr FourCC(uint32_t value = 0) : muValue(value) {}
  // The first four characters, each as one byte. Throws IndexOutOfRangeError if there are fewer.
  template <std::convertible_to<std::string_view> Text>
  FourCC(const Text& text) : muValue(pack(text)) {}

  constexpr uint32_t value() const { return muValue; }
  // Codes compare with each other, and with numbers, through this.
  constexpr operator uint32_t() const { return muValue; }
  bool operator==(std::string_view text) const { return muValue == pack(text); }

  std::string ToString() const;

 private:
  static uint32_t pack(std::string_view text);

  uint32_t muValue;
};

}  // namespace Common

template <>
struct std::hash<Common::FourCC> {
  size_t operator()(Common::FourCC code) const { return code.value(); }
};
