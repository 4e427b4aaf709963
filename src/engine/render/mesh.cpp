/*
 * Computes normals and bounds for mesh data, and marks the mesh as changed whenever it is opened
 * for editing.
 */
#include "engine/render/mesh.h"

namespace Engine {

void MeshData::RecalculateNormals() {
  normals.assign(vertices.size(), {});
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const auto a = size_t(triangles[i]), b = size_t(triangles[i + 1]), c = size_t(triangles[i + 2]);
    // The cross product's length is twice the triangle's area, so adding it unnormalised gives
    // larger faces more weight. A bad index throws here, before the unchecked write below.
    const Vec3 face = Cross(vertices.at(b) - vertices.at(a), vertices.at(c) - vertices.at(a));
    for (const size_t corner : {a, b, c}) normals[corner] += face;
  }
  for (Vec3& normal : normals) normal = Normalised(normal);
}

MeshPtr Mesh::Create(MeshData data) {
  auto mesh = std::make_shared<Mesh>();
  mesh->mData = std::move(data);
  return mesh;
}

MeshData& Mesh::Edit() {
  mRevision.Advance();
  mbBoundsStale = true;
  return mData;
}

// Recomputed only after an edit. An empty mesh gives a zero-sized box at the origin.
const Bounds& Mesh::bounds() const {
  if (!mbBoundsStale) return mBounds;
  Vec3 low = mData.vertices.empty() ? Vec3{} : mData.vertices.front();
  Vec3 high = low;
  for (const Vec3& vertex : mData.vertices) {
    low = glm::min(low, vertex);
    high = glm::max(high, vertex);
  }
  mbBoundsStale = false;
  return mBounds = Bounds::FromCorners(low, high);
}

}  // namespace Engine
