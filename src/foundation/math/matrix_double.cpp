/*
 * Builds rotation matrices, multiplies matrices and transforms points. The matrix product goes
 * through operator(), which folds row and column into one index, and on to operator[], which finds
 * the field with fieldAt. The rotations leave the fields they do not name at their default of 0.
 */
#include "foundation/math/matrix_double.h"

#include <array>

#include "engine/core/errors.h"

namespace Common {
namespace {

using M = Matrix4x4Double;

double M::*fieldAt(int index) {
  static constexpr std::array kaFields{&M::m00, &M::m01, &M::m02, &M::m03, &M::m10, &M::m11,
                                       &M::m12, &M::m13, &M::m20, &M::m21, &M::m22, &M::m23,
                                       &M::m30, &M::m31, &M::m32, &M::m33};
  // The cast turns a negative index into a huge one, so one comparison catches both ends.
  if (size_t(index) >= kaFields.size()) throw IndexOutOfRangeError("Invalid matrix index!");
  return kaFields[size_t(index)];
}

}  // namespace

Matrix4x4Double Matrix4x4Double::CreateXRotation(double radians) {
  const double c = std::cos(radians), s = std::sin(radians);
  // m12 is row 2 of column 1, so a quarter turn takes +y to -z.
  return {.m00 = 1, .m11 = c, .m12 = -s, .m21 = s, .m22 = c, .m33 = 1};
}

Matrix4x4Double Matrix4x4Double::CreateYRotation(double radians) {
  const double c = std::cos(radians), s = std::sin(radians);
  return {.m00 = c, .m02 = s, .m11 = 1, .m20 = -s, .m22 = c, .m33 = 1};
}

Matrix4x4Double Matrix4x4Double::CreateZRotation(double radians) {
  const double c = std::cos(radians), s = std::sin(radians);
  return {.m00 = c, .m01 = s, .m10 = -s, .m11 = c, .m22 = 1, .m33 = 1};
}

double& Matrix4x4Double::operator[](int index) { return this->*fieldAt(index); }
double Matrix4x4Double::operator[](int index) const { return this->*fieldAt(index); }

Matrix4x4Double Matrix4x4Double::operator*(const Matrix4x4Double& rhs) const {
  Matrix4x4Double product;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      // Adds onto the zeros that product starts with. Applied to a point, the result acts as rhs
      // first, then this matrix.
      for (int k = 0; k < 4; ++k) product(row, column) += (*this)(row, k) * rhs(k, column);
    }
  }
  return product;
}

Vector3Double Matrix4x4Double::operator*(Vector3Double v) const {
  return {m00 * v.x + m10 * v.y + m20 * v.z + m30, m01 * v.x + m11 * v.y + m21 * v.z + m31,
          m02 * v.x + m12 * v.y + m22 * v.z + m32};
}

}  // namespace Common
