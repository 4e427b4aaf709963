/*
 * Tests, prints and samples intervals; one that runs backwards contains nothing and prints a
 * negative length.
 */
#include "foundation/math/range.h"

#include <fmt/core.h>

#include "foundation/math/math_helper.h"

namespace Common {

bool Range::Contains(float value, Type type) const {
  switch (type) {
    case Type::Exclusive:
      return _start < value && value < _end;
    case Type::ToEnd:
      return _start < value && value <= _end;
    case Type::FromStart:
      return _start <= value && value < _end;
    default:
      return IsInside(value);
  }
}

std::string Range::ToString() const {
  return fmt::format("[Range: {} > {} (length={})]", _start, _end, length());
}

// Defined here because math_helper.h itself includes range.h, which therefore cannot include it in
// turn.
double RangeDouble::GetValue(double mu) const { return MathHelper::Lerp(mdStart, mdEnd, mu); }

}  // namespace Common
