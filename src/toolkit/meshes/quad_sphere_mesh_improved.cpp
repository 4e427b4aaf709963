#include "toolkit/meshes/quad_sphere_mesh_improved.h"

#include "foundation/math/vector_extensions.h"

namespace Common::Meshes {

QuadSphereMeshImproved::QuadSphereMeshImproved(float size, int segmentsPerSide, bool sphericalNormals) {
  Vertex::ResetIndexCounter();
  for (const CubeFace& face : saCubeFaces)
    createSubdividedQuad(face, size / 2, segmentsPerSide, sphericalNormals);
  mMesh = Mesh::Create(ToMeshData(maVertices, maIndices));
}

void QuadSphereMeshImproved::createSubdividedQuad(const CubeFace& cubeFace, float scale, int numSubdivisions,
                                                  bool sphericalNormals) {
  for (int i = 0; i < numSubdivisions; ++i) {
    for (int j = 0; j < numSubdivisions; ++j) {
      for (const Vec2 corner : {Vec2{i, j}, Vec2{i + 1, j}, Vec2{i + 1, j + 1}, Vec2{i, j + 1}}) {
        const Vec2 onFace = corner * 2.0f / float(numSubdivisions) - 1.0f;
        maVertices.push_back(makeCorner(cubeFace, onFace, scale, sphericalNormals));
      }
      for (const int offset : indexOffsets) maIndices.push_back(miCurrentVertexIndex + offset);
      miCurrentVertexIndex += QUAD_VERTICES_COUNT;
    }
  }
  ++miFace;
}

Vertex QuadSphereMeshImproved::makeCorner(const CubeFace& cubeFace, Vec2 onFace, float scale,
                                          bool sphericalNormals) const {
  const auto& [outward, x, y] = cubeFace;
  const Vec3 direction = Normalised(outward + x * onFace.x + y * onFace.y);
  const Vec3 position = direction * scale;
  const Vec2 inTile = 0.5f - onFace / 2.0f;
  const Vec2 uv{(inTile.x + float(miFace)) / CUBE_FACES, inTile.y};
  if (!sphericalNormals) return {position, uv, outward, Vec4{x, 0}, y};
  const float yaw = Vector3Extensions::ExtractYaw(position) * kfDegToRad;
  return {position, uv, direction, Vec4{std::cos(-yaw), 0, std::sin(-yaw), 1}, x};
}

}  // namespace Common::Meshes
