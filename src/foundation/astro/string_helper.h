// Numbers and names as they are shown. Texts are UTF-8, and the user's locale plays no part.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/prelude.h"

namespace Common::StringHelper {

// As whole hours, minutes and seconds: "6:30:0".
std::string DegreesToHMS(float degrees);
// "1st", "12th"; no ending below 1.
std::string NumberToOrdinal(int num);
std::string DistanceInAUtoKM(double au);
// All 32 bits.
std::string AsBinary(int n);

std::optional<std::string> FirstLetterToUpper(std::optional<std::string_view> str);
// A word that is all capitals stays so.
std::string ToTitleCase(std::string_view str);

}  // namespace Common::StringHelper
