// Whether and where the colliders of two objects meet. For the physics' own use.
#pragma once

#include <optional>

#include "engine/math/vectors.h"

namespace Engine {

class SceneObject;

struct Touch {
  Vec3 point;
  Vec3 normal;         // From the second object towards the first.
  float fraction = 0;  // Of the way.
};

// As they stand, counting a gap of up to `margin` as touching.
std::optional<Touch> FindOverlap(const SceneObject& first, const SceneObject& second, float margin);
// The earliest touch when the first object travels `way` and the second stands still. Two meshes never meet.
std::optional<Touch> FindTouchAlong(const SceneObject& first, const SceneObject& second, Vec3 way);

}  // namespace Engine
