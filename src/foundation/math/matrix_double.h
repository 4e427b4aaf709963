// A 4 by 4 matrix in double precision, stored column by column: m30 is row 0 of column 3.
#pragma once

#include "foundation/math/vector_double.h"

namespace Common {

struct Matrix4x4Double {
  double m00 = 0, m01 = 0, m02 = 0, m03 = 0;
  double m10 = 0, m11 = 0, m12 = 0, m13 = 0;
  double m20 = 0, m21 = 0, m22 = 0, m23 = 0;
  double m30 = 0, m31 = 0, m32 = 0, m33 = 0;

  static constexpr Matrix4x4Double zero() { return {}; }
  static constexpr Matrix4x4Double identity() { return {.m00 = 1, .m11 = 1, .m22 = 1, .m33 = 1}; }
  // Z turns the same way as Vector3Double::RotateZ; X and Y turn against RotateX and RotateY.
  static Matrix4x4Double CreateXRotation(double radians);
  static Matrix4x4Double CreateYRotation(double radians);
  static Matrix4x4Double CreateZRotation(double radians);

  // The fields in order. Throws IndexOutOfRangeError.
  double& operator[](int index);
  double operator[](int index) const;
  // Only the combined index is checked.
  double& operator()(int row, int column) { return (*this)[row + 4 * column]; }
  double operator()(int row, int column) const { return (*this)[row + 4 * column]; }

  Matrix4x4Double operator*(const Matrix4x4Double& rhs) const;
  // Transforms a point; the last row is not read.
  Vector3Double operator*(Vector3Double v) const;
};

}  // namespace Common
