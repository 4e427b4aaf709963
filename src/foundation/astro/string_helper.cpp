/*
 * Formats numbers for display and changes the case of names. The case functions decode UTF-8 into
 * whole characters, change those through one shared locale and encode the result, so a letter of
 * several bytes is never split.
 */
#include "foundation/astro/string_helper.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <locale>

#include "foundation/astro/distance.h"
#include "foundation/streams/utf8.h"

namespace Common::StringHelper {
namespace {

// Knows the case of every letter, or of the ASCII ones on a system without this locale.
const std::locale& letters() {
  // Built on the first call and kept, since looking up a named locale is costly and may throw.
  static const std::locale sLocale = [] {
    try {
      return std::locale{"C.UTF-8"};
    } catch (const std::runtime_error&) {
      return std::locale::classic();
    }
  }();
  return sLocale;
}

char32_t upper(char32_t character) { return char32_t(std::toupper(wchar_t(character), letters())); }
char32_t lower(char32_t character) { return char32_t(std::tolower(wchar_t(character), letters())); }
bool beginsWord(char32_t character) { return std::isalnum(wchar_t(character), letters()); }
// An apostrophe continues a word but cannot begin one, so "don't" becomes "Don't" and not "Don'T".
bool continuesWord(char32_t character) { return beginsWord(character) || character == '\''; }

}  // namespace

std::string DegreesToHMS(float degrees) {
  // Adding 0 turns a negative zero into a plain one.
  const auto whole = [](float value) { return std::trunc(value) + 0.0f; };
  // Each part is cut, not rounded, and hands its fraction to the next: 11.25 degrees are 0.75
  // hours, which gives "0:45:0".
  const float hours = degrees / 360 * 24;
  const float minutes = (hours - whole(hours)) * 60;
  return fmt::format("{}:{}:{}", whole(hours), whole(minutes), whole((minutes - whole(minutes)) * 60));
}

std::string NumberToOrdinal(int num) {
  if (num <= 0) return std::to_string(num);
  constexpr std::array kaEndings{"th", "st", "nd", "rd"};
  // The tens digit overrules the last one: 11 and 112 take "th", but 21 takes "st". A last digit
  // of 0 passes as not regular and still finds "th" at index 0.
  const bool isRegular = num % 10 > 3 || num % 100 / 10 == 1;
  return std::to_string(num) + kaEndings[isRegular ? 0 : size_t(num % 10)];
}

std::string DistanceInAUtoKM(double au) {
  return fmt::format("{} KM", Distance{au, Distance::Units::AU}.GetMagnitude(Distance::Units::KM));
}

std::string AsBinary(int n) { return fmt::format("{:032b}", uint32_t(n)); }

std::optional<std::string> FirstLetterToUpper(std::optional<std::string_view> str) {
  if (!str) return std::nullopt;
  std::u32string text = Utf8::Decode(*str);
  if (!text.empty()) text[0] = upper(text[0]);
  return Utf8::Encode(text);
}

std::string ToTitleCase(std::string_view str) {
  std::u32string text = Utf8::Decode(str);
  for (auto word = std::ranges::find_if(text, beginsWord); word != text.end();) {
    const auto end = std::find_if_not(word, text.end(), continuesWord);
    // One character that has a capital is enough to recase the whole word: "mcDONALD" becomes
    // "Mcdonald", while "NASA" and "42" are left alone.
    if (std::any_of(word, end, [](char32_t character) { return character != upper(character); })) {
      std::transform(word, end, word, lower);
      *word = upper(*word);
    }
    word = std::find_if(end, text.end(), beginsWord);
  }
  return Utf8::Encode(text);
}

}  // namespace Common::StringHelper
