#include "foundation/streams/utf8.h"

#include "engine/ui/font.h"

namespace Common::Utf8 {

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  for (size_t index = 0; index < text.size();) characters += NextCharacter(text, index);
  return characters;
}

std::string Encode(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) {
    int following = int(character >= 0x80) + int(character >= 0x800) + int(character >= 0x10000);
    // The first byte of a sequence starts with a one for each of its bytes.
    const uint32_t lead = following > 0 ? 0xFF80U >> following : 0;
    text += char(lead | character >> 6 * following);
    while (following-- > 0) text += char(0x80 | (character >> 6 * following & 0x3F));
  }
  return text;
}

}  // namespace Common::Utf8
