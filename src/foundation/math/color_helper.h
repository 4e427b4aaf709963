// Colours from channel values of 0 to 255.
#pragma once

#include "engine/math/color.h"
#include "foundation/prelude.h"

namespace Common::inline Extensions::ColorHelper {

constexpr Color CreateColorFromBytes(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255) {
  return Color::FromBytes(red, green, blue, alpha);
}

}  // namespace Common::inline Extensions::ColorHelper
