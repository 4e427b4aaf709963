// A few formatted words that need no heap, for labels and keys that are formed every frame.
#pragma once

#include <fmt/core.h>

#include <array>
#include <string_view>

namespace Zorvane {

class ShortText {
 public:
  template <class... Args>
  explicit ShortText(fmt::format_string<Args...> format, Args&&... args) {
    const auto result =
        fmt::format_to_n(maLetters.data(), maLetters.size(), format, std::forward<Args>(args)...);
    miLength = size_t(result.out - maLetters.data());
  }

  // With at most that many decimals, and no trailing zeros: 4.003, 12.
  static ShortText Decimal(double value, int mostDecimals) {
    ShortText text("{:#.{}f}", value, mostDecimals);
    text.miLength = std::string_view(text).find_last_not_of('0') + 1;
    if (std::string_view(text).ends_with('.')) --text.miLength;
    return text;
  }

  operator std::string_view() const { return {maLetters.data(), miLength}; }

 private:
  std::array<char, 48> maLetters{};
  size_t miLength = 0;
};

}  // namespace Zorvane
