// Appends a move or a turn to a matrix, on the right. Angles are in degrees: roll is about x, pitch about y
// and yaw about z.
#pragma once

#include "engine/math/vectors.h"
#include "foundation/prelude.h"

namespace Common::MatrixHelper {

// `rotate` is (pitch, yaw, roll).
inline Mat4 TranslateRotate(const Mat4& matrix, Vec3 translate, Vec3 rotate) {
  return matrix * Compose(translate, Euler(rotate.z, rotate.x, rotate.y), Vec3{1});
}
inline Mat4 TranslateRotate(const Mat4& matrix, float x, float y, float z, float pitch, float yaw,
                            float roll) {
  return TranslateRotate(matrix, {x, y, z}, {pitch, yaw, roll});
}
inline Mat4 Translate(const Mat4& matrix, Vec3 translate) { return TranslateRotate(matrix, translate, {}); }
inline Mat4 Translate(const Mat4& matrix, float x, float y, float z) { return Translate(matrix, {x, y, z}); }
inline Mat4 Pitch(const Mat4& matrix, float pitch) { return TranslateRotate(matrix, {}, {pitch, 0, 0}); }
inline Mat4 Yaw(const Mat4& matrix, float yaw) { return TranslateRotate(matrix, {}, {0, yaw, 0}); }
inline Mat4 Roll(const Mat4& matrix, float roll) { return TranslateRotate(matrix, {}, {0, 0, roll}); }

inline Vec3 Position(const Mat4& matrix) { return matrix[3]; }

inline Mat4 CreateXRotationUsingRadians(float radians) { return Roll(Mat4{1}, radians * kfRadToDeg); }
inline Mat4 CreateYRotationUsingRadians(float radians) { return Pitch(Mat4{1}, radians * kfRadToDeg); }
inline Mat4 CreateZRotationUsingRadians(float radians) { return Yaw(Mat4{1}, radians * kfRadToDeg); }

}  // namespace Common::MatrixHelper
