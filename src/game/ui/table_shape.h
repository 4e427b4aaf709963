// Where each element stands in the periodic table: 18 columns, seven periods, an empty row, and the
// lanthanoids and actinoids below.
#pragma once

#include <array>

namespace Zorvane::TableShape {

inline constexpr int COLUMNS = 18;
inline constexpr int ROWS = 10;
inline constexpr int AN_LANTHANUM = 57;
inline constexpr int AN_ACTINIUM = 89;
inline constexpr int kiElementCount = 118;

struct Place {
  int column, row;  // From the top left.
  bool operator==(const Place&) const = default;
};

constexpr Place PlaceOf(int atomicNumber) {
  constexpr int kiSeriesLength = 15, kiSeriesColumn = 2, kiLanthanoidRow = 8;
  for (int row = kiLanthanoidRow; const int first : {AN_LANTHANUM, AN_ACTINIUM}) {
    const int offset = atomicNumber - first;
    if (offset >= 0 && offset < kiSeriesLength) return {kiSeriesColumn + offset, row};
    ++row;
  }
  // A period starts with two elements at the left, and the rest end at its noble gas on the right.
  constexpr std::array kaNobleGases{0, 2, 10, 18, 36, 54, 86, kiElementCount};
  size_t period = 1;
  while (period + 1 < kaNobleGases.size() && atomicNumber > kaNobleGases[period]) ++period;
  const int fromLeft = atomicNumber - kaNobleGases[period - 1] - 1;
  const int fromRight = kaNobleGases[period] - atomicNumber;
  return {fromLeft < 2 && fromRight > 0 ? fromLeft : COLUMNS - 1 - fromRight, int(period) - 1};
}

}  // namespace Zorvane::TableShape
