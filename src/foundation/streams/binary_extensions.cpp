/*
 * Reads and writes the compact fields of a binary stream, each writer paired with a reader that
 * expects the same layout. The stream holds no type marks or float ranges, so both sides must
 * agree on the order of fields and on the range of each quantised float. The null-terminated text
 * and table writers check their input before the target stream is touched. The index table is
 * built from the null-terminated strings and shares their limits.
 */
#include "foundation/streams/binary_extensions.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/core/log.h"
#include "engine/resources/text_resources.h"
#include "foundation/streams/utf8.h"

namespace Common::ExtensionMethods {
namespace {

// The top bit of 24: it marks a negative number and is also half the count of values.
constexpr int32_t kiInt24Sign = 1 << 23;

template <class Field>
Field quantise(float value, Range range, float scale) {
  // Halfway through a range at scale 255 is 127.5 steps, stored as 127 and read back slightly low.
  // The test sends NaN to 0 as well as anything below the range.
  const float steps = range.GetNormalizedValue(value) * scale;
  return steps > 0 ? Field(std::min(steps, scale)) : 0;
}

void write24(BinaryWriter& writer, int64_t value, int64_t lowest) {
  // Taking 64 bits lets one test serve both callers: -8388608 to 8388607 when signed, 0 to
  // 16777215 when unsigned.
  if (value < lowest || value >= lowest + 2 * int64_t{kiInt24Sign}) {
    throw ArgumentOutOfRangeError(
        fmt::format("Value is out of range. Cannot write in 24 bits (value: {})", value));
  }
  // Lowest byte first, then the upper 16 bits, as ReadUInt24 expects. -2 goes out as 0xFE and
  // 0xFFFF.
  writer.Write(uint8_t(value));
  writer.Write(uint16_t(value >> 8));
}

}  // namespace

namespace BinaryReaderExtensions {

std::optional<std::string> ReadCString(BinaryReader& br) {
  // The count is of characters, not of UTF-8 bytes.
  const int count = br.Read<uint8_t>();
  return count > 0 ? std::optional{br.ReadCharacters(count)} : std::nullopt;
}

std::optional<std::string> ReadNullTerminatedString(BinaryReader& reader) {
  // Each byte is one code point, encoded as UTF-8 only at the end, so 0xE9 becomes two bytes. If
  // no 0 turns up, 256 bytes have been consumed by the time nothing is returned.
  for (std::u32string buffer; buffer.size() < CHAR_BUFFER_SIZE;) {
    const char32_t character = reader.Read<uint8_t>();
    if (character == 0) return buffer.empty() ? std::nullopt : std::optional{Utf8::Encode(buffer)};
    buffer += character;
  }
  return std::nullopt;
}

std::string ReadCharsToString(BinaryReader& reader, int length) {
  if (length < 0 || length > CHAR_BUFFER_SIZE)
    throw IndexOutOfRangeError(fmt::format("a text of {} characters cannot be read", length));
  std::u32string buffer;
  // A 0 does not end this text; it is kept as a character, and exactly `length` bytes are
  // consumed.
  for (int i = 0; i < length; ++i) buffer += reader.Read<uint8_t>();
  return Utf8::Encode(buffer);
}

// Extends the sign: 0xFFFFFE with its top bit flipped is 8388606, and less 8388608 that is -2.
int32_t ReadInt24(BinaryReader& br) { return (int32_t(ReadUInt24(br)) ^ kiInt24Sign) - kiInt24Sign; }

uint32_t ReadUInt24(BinaryReader& br) {
  // Read in a statement of its own, because the operands of | have no fixed order of evaluation.
  const uint32_t low = br.Read<uint8_t>();
  return low | uint32_t{br.Read<uint16_t>()} << 8;
}

float ReadFloat16(BinaryReader& br, float minF, float maxF) {
  return Lerp(minF, maxF, float(br.Read<uint16_t>()) / kfFloat16Scale);
}

float ReadFloat8(BinaryReader& br, float minF, float maxF) {
  return Lerp(minF, maxF, float(br.Read<uint8_t>()) / kfFloat8Scale);
}

std::unordered_map<uint32_t, std::optional<std::string>> ReadDictionary(BinaryReader& reader) {
  const auto start = std::chrono::steady_clock::now();
  // The count is not trusted: the map grows with what the stream really holds.
  std::unordered_map<uint32_t, std::optional<std::string>> dictionary;
  uint32_t key = 0;
  for (auto count = reader.Read<uint32_t>(); count > 0; --count) {
    // Keys are running sums that start from 0: steps 5 and 3 give keys 5 and 8. A step of 0 after
    // the first entry replaces the text just read.
    key += reader.Read<uint16_t>();
    dictionary[key] = ReadNullTerminatedString(reader);
  }
  const std::chrono::duration<float, std::milli> spent = std::chrono::steady_clock::now() - start;
  Log::Info("Dictionary read in {} ms", spent.count());
  return dictionary;
}

BinaryReader BinaryReaderFromResource(std::string_view filename) {
  Log::Error("Do not use this method!");
  const std::optional<std::string> text = Resources::LoadText(filename);
  if (!text)
    throw MissingObjectError(fmt::format("missing object: there is no text resource \"{}\"", filename));
  return BinaryReader{{text->begin(), text->end()}};
}

}  // namespace BinaryReaderExtensions

namespace BinaryWriterExtensions {

void WriteCString(BinaryWriter& writer, std::string_view text) {
  // Cutting after decoding keeps whole characters and lets the count fit its byte.
  const std::u32string characters = Utf8::Decode(text).substr(0, UINT8_MAX);
  writer.Write(uint8_t(characters.size()));
  writer.WriteBytes(Utf8::Encode(characters));
}

void WriteNullTerminatedString(BinaryWriter& writer, std::string_view text) {
  const std::u32string characters = Utf8::Decode(text);
  // 255 characters and the 0 fill the reader's limit of 256 bytes.
  if (characters.size() >= CHAR_BUFFER_SIZE)
    throw ArgumentOutOfRangeError("the text is too long to be read back");
  // Tests the low byte, so U+0100 is refused here as well as U+0000.
  if (std::ranges::any_of(characters, [](char32_t character) { return uint8_t(character) == 0; })) {
    throw ArgumentOutOfRangeError("the text has a character that would be read as its end");
  }
  // Its low byte alone would read back as another character.
  if (std::ranges::any_of(characters, [](char32_t character) { return character > UINT8_MAX; })) {
    throw ArgumentOutOfRangeError("the text has a character that one byte cannot hold");
  }
  writer.WriteBytes(characters);
  writer.Write(uint8_t{0});
}

void WriteInt24(BinaryWriter& writer, int32_t value) { write24(writer, value, -kiInt24Sign); }
void WriteUInt24(BinaryWriter& writer, uint32_t value) { write24(writer, value, 0); }

void WriteFloat16(BinaryWriter& writer, float value, float minF, float maxF) {
  writer.Write(quantise<uint16_t>(value, {minF, maxF}, kfFloat16Scale));
}

void WriteFloat8(BinaryWriter& writer, float value, float minF, float maxF) {
  writer.Write(quantise<uint8_t>(value, {minF, maxF}, kfFloat8Scale));
}

void Write(BinaryWriter& writer, Vec3 v) {
  // The same order as ReadVector3 reads.
  for (const float component : {v.x, v.y, v.z}) writer.WriteFloat(component);
}

void WriteSortedDictionary(BinaryWriter& writer, const std::map<uint32_t, std::string>& dictionary) {
  // Put together on the side, so that a refusal leaves no half of a table behind.
  BinaryWriter table;
  table.Write(uint32_t(dictionary.size()));
  uint32_t previous = 0;
  for (const auto& [key, text] : dictionary) {
    // The map's ascending keys keep this subtraction from wrapping. Keys 10 and 70000 differ by
    // 69990, above the 65535 that a step can hold, so that table is refused.
    const uint32_t delta = key - std::exchange(previous, key);
    if (delta > UINT16_MAX) {
      const std::string message = fmt::format("Index difference of too big for a short: {}", delta);
      Log::Error("{}", message);
      throw ArgumentOutOfRangeError(message);
    }
    table.Write(uint16_t(delta));
    WriteNullTerminatedString(table, text);
  }
  writer.WriteBytes(table.bytes());
}

}  // namespace BinaryWriterExtensions
}  // namespace Common::ExtensionMethods
