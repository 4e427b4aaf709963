/*
 * Carries a circle of vertices round the y axis and joins each ring to the one before with a band.
 */
#include "toolkit/meshes/torus_mesh.h"

namespace Common::Meshes {

TorusMesh::TorusMesh(float majorRadius, float minorRadius, int majorSegments, int minorSegments,
                     MeshAxis meshAxis, FaceDirection faceDirection)
    : MeshBuilder(meshAxis, faceDirection) {
  if (majorSegments > 0 && minorSegments > 0) {
    std::vector<Vertex> previous, ring;
    // The last ring lies where the first does but has u = 1 instead of 0, so the texture does not
    // run backwards across the seam.
    for (int i = 0; i <= majorSegments; ++i) {
      const float u = float(i) / float(majorSegments);
      makeVertexRing(majorRadius, minorRadius, 360 * u, minorSegments, u, ring);
      if (i > 0) addBand(previous, ring);
      previous.swap(ring);
    }
  }
  Build(true);
}

// From the tube's inner equator, over its top.
void TorusMesh::makeVertexRing(float majorRadius, float minorRadius, float angle, int segments, float u,
                               std::vector<Vertex>& ringVertices) {
  const Quat turn = Euler(0, -angle, 0);
  const Vec3 center = turn * kvRight * majorRadius;
  ringVertices.clear();
  for (int k = 0; k <= segments; ++k) {
    const float round = float(k) / float(segments);
    // Has unit length, so it serves as both offset and normal. Half way round it points away from
    // the axis: radii of 0.75 and 0.25 put that vertex 1 from the axis.
    const Vec3 outward = turn * Vec3{-std::cos(2 * kfPi * round), std::sin(2 * kfPi * round), 0};
    AddVertex(ringVertices.emplace_back(center + outward * minorRadius, Vec2{u, 1 - round}, outward));
  }
}

}  // namespace Common::Meshes
