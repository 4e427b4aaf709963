// Compact fields in a binary stream:
//   counted string           one byte of count, then that many characters
//   null-terminated string   one byte a character (Latin-1), then a 0
//   24-bit integer           three bytes
//   quantised float          16 or 8 bits that divide a range evenly
//   index table              a 32-bit count; for each entry its key's 16-bit step from the last, then a
//                            null-terminated string
#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "foundation/math/range.h"
#include "foundation/streams/binary_stream.h"

namespace Common::ExtensionMethods {

// The most bytes that are read for a text of one byte a character, its closing 0 included.
inline constexpr int CHAR_BUFFER_SIZE = 256;
inline constexpr float kfFloat16Scale = 65535, kfFloat8Scale = 255;

namespace BinaryReaderExtensions {

// An empty text reads as nothing, and so does one whose 0 does not come in time.
std::optional<std::string> ReadCString(BinaryReader& br);
std::optional<std::string> ReadNullTerminatedString(BinaryReader& reader);
// Throws IndexOutOfRangeError for a length above CHAR_BUFFER_SIZE.
std::string ReadCharsToString(BinaryReader& reader, int length);

int32_t ReadInt24(BinaryReader& br);
uint32_t ReadUInt24(BinaryReader& br);

float ReadFloat16(BinaryReader& br, float minF, float maxF);
inline float ReadFloat16(BinaryReader& br, Range range) {
  return ReadFloat16(br, range.start(), range.end());
}
float ReadFloat8(BinaryReader& br, float minF, float maxF);
inline float ReadFloat8(BinaryReader& br, Range range) { return ReadFloat8(br, range.start(), range.end()); }
inline Vec3 ReadVector3(BinaryReader& br) { return {br.ReadFloat(), br.ReadFloat(), br.ReadFloat()}; }

std::unordered_map<uint32_t, std::optional<std::string>> ReadDictionary(BinaryReader& reader);

// Over a text resource; it logs that it should not be used. Throws MissingObjectError.
BinaryReader BinaryReaderFromResource(std::string_view filename);

}  // namespace BinaryReaderExtensions

// What could not be read back throws ArgumentOutOfRangeError, and nothing is written.
namespace BinaryWriterExtensions {

// The first 255 characters.
void WriteCString(BinaryWriter& writer, std::string_view text);
// One byte a character: at most 255 characters, each from U+0001 to U+00FF.
void WriteNullTerminatedString(BinaryWriter& writer, std::string_view text);

void WriteInt24(BinaryWriter& writer, int32_t value);
void WriteUInt24(BinaryWriter& writer, uint32_t value);

// Rounds down. A value outside the range is written as its nearer end.
void WriteFloat16(BinaryWriter& writer, float value, float minF, float maxF);
inline void WriteFloat16(BinaryWriter& writer, float value, Range range) {
  WriteFloat16(writer, value, range.start(), range.end());
}
void WriteFloat8(BinaryWriter& writer, float value, float minF, float maxF);
inline void WriteFloat8(BinaryWriter& writer, float value, Range range) {
  WriteFloat8(writer, value, range.start(), range.end());
}
void Write(BinaryWriter& writer, Vec3 v);

void WriteSortedDictionary(BinaryWriter& writer, const std::map<uint32_t, std::string>& dictionary);

}  // namespace BinaryWriterExtensions
}  // namespace Common::ExtensionMethods
