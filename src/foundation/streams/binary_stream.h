// Reads and writes bytes in memory. Numbers are little-endian, and characters UTF-8.
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/errors.h"
#include "foundation/prelude.h"

namespace Common {

// ReadCharacters throws this as well as Read, so one handler covers both ways of running out of
// bytes.
struct EndOfStreamError : Error {
  EndOfStreamError() : Error("the stream ends before the field does") {}
};

// Every read throws EndOfStreamError if the bytes run out.
class BinaryReader {
 public:
  explicit BinaryReader(std::vector<uint8_t> bytes) : maBytes(std::move(bytes)) {}

  size_t remaining() const { return maBytes.size() - miPosition; }

  template <std::unsigned_integral Number>
  Number Read() {
    // Checked before any byte is taken, so a failed read leaves the position where it was.
    if (remaining() < sizeof(Number)) throw EndOfStreamError();
    uint64_t value = 0;
    // The lowest byte comes first: bytes 34 12 read as uint16_t give 0x34 | 0x12 << 8 = 0x1234.
    for (size_t i = 0; i < sizeof(Number); ++i) value |= uint64_t{maBytes[miPosition++]} << 8 * i;
    return Number(value);
  }
  float ReadFloat() { return std::bit_cast<float>(Read<uint32_t>()); }
  std::string ReadCharacters(int count);

 private:
  std::vector<uint8_t> maBytes;
  size_t miPosition = 0;
};

class BinaryWriter {
 public:
  // Refers to the writer's own buffer, so later writes show through it and it must not outlive the
  // writer.
  const std::vector<uint8_t>& bytes() const { return maBytes; }

  template <std::unsigned_integral Number>
  void Write(Number value) {
    for (size_t i = 0; i < sizeof(Number); ++i) maBytes.push_back(uint8_t(value >> 8 * i));
  }
  void WriteFloat(float value) { Write(std::bit_cast<uint32_t>(value)); }
  template <class Bytes>
  void WriteBytes(const Bytes& bytes) {
    // No length goes in front, so whoever reads the bytes back must know their count.
    for (const auto byte : bytes) Write(uint8_t(byte));
  }

 private:
  std::vector<uint8_t> maBytes;
};

}  // namespace Common
