#include "foundation/streams/binary_stream.h"

#include "engine/ui/font.h"
#include "foundation/streams/utf8.h"

namespace Common {

std::string BinaryReader::ReadCharacters(int count) {
  const std::string_view text{reinterpret_cast<const char*>(maBytes.data()), maBytes.size()};
  std::u32string characters;
  for (int i = 0; i < count; ++i) {
    // A first byte starts with a one for each byte of its character.
    if (remaining() == 0 || remaining() < size_t(std::countl_one(maBytes[miPosition])))
      throw EndOfStreamError();
    characters += NextCharacter(text, miPosition);
  }
  return Utf8::Encode(characters);
}

}  // namespace Common
