// Texts as whole characters, and back.
#pragma once

#include <string>
#include <string_view>

#include "foundation/prelude.h"

namespace Common::Utf8 {

// A malformed sequence reads as U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

}  // namespace Common::Utf8
