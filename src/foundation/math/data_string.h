// A cursor over the fields of one line of delimited text. Numbers are read the same in every locale.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/errors.h"
#include "foundation/math/vector_double.h"

namespace Common {

// A number is too large for its type.
struct OverflowError : Error {
  using Error::Error;
};

class DataString {
 public:
  // Empty fields count.
  explicit DataString(std::string_view dataLine, char seperator = ',');

  // A line without a separator is not.
  bool IsValid() const { return msDataComponents.size() > 1; }
  // Throws IndexOutOfRangeError.
  const std::string& operator[](int index) const;

  void Reset() { miIndex = 0; }
  void SetIndex(int index) { miIndex = index; }

  // The cursor moves on even if these throw: IndexOutOfRangeError, FormatError or OverflowError.
  const std::string& GetString() { return (*this)[miIndex++]; }
  double GetDouble();
  float GetFloat();
  int GetInt();
  Vec3 GetVector3() { return {GetFloat(), GetFloat(), GetFloat()}; }
  Vector3Double GetVector3Double() { return {GetDouble(), GetDouble(), GetDouble()}; }

 private:
  int miIndex = 0;
  std::vector<std::string> msDataComponents;
};

}  // namespace Common
