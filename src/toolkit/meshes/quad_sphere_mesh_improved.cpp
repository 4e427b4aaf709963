/*
 * Turns a square grid into a patch of a sphere by normalising each grid point and scaling it to
 * the radius. The constructor fills the vertex and index lists face by face and creates the mesh
 * from them last. The running vertex index and the face number carry over from one quad or face to
 * the next.
 */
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
  // Four subdivisions give a step of 0.5, with sides at -1, -0.5, 0, 0.5 and 1: 16 quads and 64
  // vertices.
  const float step = 2.0f / float(numSubdivisions);
  // A quad's far side is where its neighbour's near side is, to the bit, so that they meet without a crack.
  const auto side = [step](int index) { return step * float(index) - 1; };
  for (int i = 0; i < numSubdivisions; ++i) {
    const float a0 = side(i), a1 = side(i + 1);
    for (int j = 0; j < numSubdivisions; ++j) {
      const float b0 = side(j), b1 = side(j + 1);
      for (const Vec2 onFace : {Vec2{a0, b0}, Vec2{a1, b0}, Vec2{a1, b1}, Vec2{a0, b1}}) {
        maVertices.push_back(makeCorner(cubeFace, onFace, scale, sphericalNormals));
      }
      for (const int offset : indexOffsets) maIndices.push_back(miCurrentVertexIndex + offset);
      // The index offsets count from a quad's first vertex, so this has to move past the four just
      // added.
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
  // Mirrors the tile both ways: onFace (-1, -1) becomes (1, 1), which on face 0 gives u = 1/6 and
  // v = 1.
  const Vec2 inTile = 1.0f - (onFace / 2.0f + 0.5f);
  const Vec2 uv{inTile.x / CUBE_FACES + float(miFace) / CUBE_FACES, inTile.y};
  if (!sphericalNormals) return {position, uv, outward, Vec4{x, 0}, y};
  const float yaw = Vector3Extensions::ExtractYaw(position) * kfDegToRad;
  return {position, uv, direction, Vec4{std::cos(-yaw), 0, std::sin(-yaw), 1}, x};
}

}  // namespace Common::Meshes
