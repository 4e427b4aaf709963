// Where the engine's types meet Bullet's. For the physics' own source files only.
#pragma once

#include <btBulletCollisionCommon.h>

#include <optional>

#include "engine/render/mesh.h"

namespace Engine {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

// A copy of a mesh's triangles, sorted for quick searches.
struct TriangleTree {
  btTriangleMesh triangles;
  std::optional<btBvhTriangleMeshShape> shape;
};

}  // namespace Engine
