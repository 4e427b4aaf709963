/*
 * Fills vertex, normal, texture coordinate and index lists, and makes a mesh of them. The flat
 * shapes are put together from single faces, while the ball is a grid of rings bent round the
 * origin.
 */
#include "engine/render/primitives.h"

namespace Engine::Primitives {
namespace {

// Appends one face. Its indices count from the vertices already there, so several faces can share
// one MeshData. Local forward points against the normal, which is why -distance moves the face
// outwards.
void addFace(MeshData& data, Vec3 normal, float distance) {
  const Quat facing = LookRotation(-normal);
  const int first = int(data.vertices.size());
  for (const Vec2 uv : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
    data.vertices.push_back(facing * Vec3{uv - 0.5f, -distance});
    data.normals.push_back(normal);
    data.uv.push_back(uv);
  }
  for (const int corner : {0, 1, 2, 0, 2, 3}) data.triangles.push_back(first + corner);
}

}  // namespace

MeshPtr Square() {
  MeshData data;
  addFace(data, -kvForward, 0);
  return Mesh::Create(std::move(data));
}

MeshPtr Cube() {
  MeshData data;
  for (const Vec3 axis : {kvRight, kvUp, kvForward}) {
    addFace(data, axis, 0.5f);
    addFace(data, -axis, 0.5f);
  }
  return Mesh::Create(std::move(data));
}

MeshPtr Ball(int segments) {
  // The column at the seam stands twice, at u = 0 and at u = 1. With 32 segments, 17 rings of 33
  // vertices make 561.
  const int rings = segments / 2, stride = segments + 1;
  MeshData data;
  for (int ring = 0; ring <= rings; ++ring) {
    for (int segment = 0; segment <= segments; ++segment) {
      const Vec2 uv{float(segment) / float(segments), float(ring) / float(rings)};
      const Vec3 normal = Euler(90 - 180 * uv.y, -360 * uv.x, 0) * kvForward;
      data.vertices.push_back(normal * 0.5f);
      data.normals.push_back(normal);
      data.uv.push_back(uv);
      // The last ring and the last column only close the cells before them and start none.
      if (ring == rings || segment == segments) continue;
      const int first = ring * stride + segment;
      for (const int step : {0, stride, stride + 1, 0, stride + 1, 1}) data.triangles.push_back(first + step);
    }
  }
  return Mesh::Create(std::move(data));
}

}  // namespace Engine::Primitives
