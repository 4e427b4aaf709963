// The recent path of one particle, drawn as a ribbon that narrows and fades towards its end.
#pragma once

#include <array>

#include "engine/math/color.h"
#include "engine/math/vectors.h"

namespace Engine {

class DrawList;

class Trail {
 public:
  void Clear() { miCount = 0; }
  // Moves the head. The path of the last `seconds` before `now` is remembered.
  void Extend(Vec3 position, double now, float seconds);
  // Each vertex has the path's direction in aTangent, and (side: -1 or 1, age: 0 to 1, width) in aUv.
  void Draw(DrawList& list, const Mat4& toWorld, Color color, float width) const;

 private:
  static constexpr int kiCapacity = 32;

  struct Point {
    Vec3 position;
    double time = 0;
  };

  // Towards the tail, per point.
  Vec3 slopeAt(int index) const;

  std::array<Point, kiCapacity> maPoints;  // The head first.
  int miCount = 0;
  float mfSeconds = 1;
};

}  // namespace Engine
