// The -x face of a cube sphere, in quads that each have four vertices of their own, with tangent frames and
// texture coordinates for a strip of six tiles. The colour channel carries the bitangents.
#pragma once

#include "toolkit/meshes/quad_sphere_mesh.h"

namespace Common::Meshes {

class QuadSphereMeshImproved {
 public:
  static constexpr int QUAD_VERTICES_COUNT = QuadSphereMesh::QUAD_VERTICES_COUNT;
  static constexpr size_t QUAD_INDICES_COUNT = QuadSphereMesh::QUAD_INDICES_COUNT;
  static constexpr size_t CUBE_FACES = QuadSphereMesh::CUBE_FACES;

  struct CubeFace {
    Vec3 faceDirection, xDirection, yDirection;
  };

  // `size` is the diameter; `segmentsPerSide` counts the quads along an edge of the face.
  QuadSphereMeshImproved(float size, int segmentsPerSide, bool sphericalNormals);

  const MeshPtr& mesh() const { return mMesh; }

 private:
  static constexpr std::array<int, QUAD_INDICES_COUNT> indexOffsets{2, 1, 0, 0, 3, 2};
  static constexpr std::array<CubeFace, 1> saCubeFaces{{{{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}}};

  void createSubdividedQuad(const CubeFace& cubeFace, float scale, int numSubdivisions,
                            bool sphericalNormals);
  // `onFace` runs from -1 to 1 each way.
  Vertex makeCorner(const CubeFace& cubeFace, Vec2 onFace, float scale, bool sphericalNormals) const;

  MeshPtr mMesh;
  std::vector<Vertex> maVertices;
  std::vector<int> maIndices;
  int miCurrentVertexIndex = 0;
  int miFace = 0;
};

}  // namespace Common::Meshes
