/*
 * Splits a line into fields and turns them into numbers with std::from_chars, which ignores the
 * locale. The numeric getters take their field through GetString, so each call moves the cursor by
 * one.
 */
#include "foundation/math/data_string.h"

#include <fmt/core.h>

#include <charconv>

namespace Common {
namespace {

template <class Number>
Number parse(std::string_view field) {
  constexpr std::string_view ksSpaces = " \t\r\n";
  // For a blank field npos + 1 wraps to 0, leaving empty text that fails as not a number.
  std::string_view text = field.substr(0, field.find_last_not_of(ksSpaces) + 1);
  text.remove_prefix(std::min(text.find_first_not_of(ksSpaces), text.size()));
  // from_chars rejects a leading plus. "+-5" keeps its plus and so fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  Number value{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error == std::errc::invalid_argument || stop != end)
    throw FormatError(fmt::format("\"{}\" is not a number", field));
  if (error != std::errc{}) throw OverflowError(fmt::format("\"{}\" is out of range", field));
  return value;
}

}  // namespace

// Starting with one field, "a,,b" gives three and an empty line gives one.
DataString::DataString(std::string_view dataLine, char seperator) : msDataComponents(1) {
  for (const char character : dataLine) {
    if (character == seperator) {
      msDataComponents.emplace_back();
    } else {
      msDataComponents.back() += character;
    }
  }
}

const std::string& DataString::operator[](int index) const {
  // A negative index becomes huge as size_t, so one test covers both ends.
  if (size_t(index) >= msDataComponents.size())
    throw IndexOutOfRangeError(fmt::format("the line has no field {}", index));
  return msDataComponents[size_t(index)];
}

double DataString::GetDouble() { return parse<double>(GetString()); }
float DataString::GetFloat() { return parse<float>(GetString()); }
int DataString::GetInt() { return parse<int>(GetString()); }

}  // namespace Common
