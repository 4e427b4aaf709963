/*
 * Packs the first four decoded characters of a text into one number and turns such a number back
 * into text, both with character i at bit 8 * i.
 */
#include "foundation/streams/four_cc.h"

#include <fmt/core.h>

#include "engine/core/errors.h"
#include "foundation/streams/utf8.h"

namespace Common {

uint32_t FourCC::pack(std::string_view text) {
  const std::u32string characters = Utf8::Decode(text);
  if (characters.size() < 4) throw IndexOutOfRangeError("a code needs four characters");
  uint32_t value = 0;
  // Keeps the low byte of each character: "ABCD" gives 0x44434241.
  for (size_t i = 0; i < 4; ++i) value |= (characters[i] & 0xFF) << 8 * i;
  return value;
}

std::string FourCC::ToString() const {
  std::u32string characters;
  for (int i = 0; i < 4; ++i) characters += char32_t(muValue >> 8 * i & 0xFF);
  return fmt::format("[FourCC: value={} ({})]", muValue, Utf8::Encode(characters));
}

}  // namespace Common
