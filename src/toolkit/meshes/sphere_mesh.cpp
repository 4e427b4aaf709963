/*
 * Stacks rings of vertices from the first latitude to the last and joins each to the one before
 * with a band. Fans close the ends, at a pole or as the flat cap of a solid band. A ring's
 * vertices are added before the bands and fans that use them. Build runs even when a side count of
 * zero or less has left nothing to build.
 */
#include "toolkit/meshes/sphere_mesh.h"

namespace Common::Meshes {

SphereMesh::SphereMesh(float radius, int longitudinalSides, int latitudinalSides, Range angles, bool isSolid,
                       MeshAxis meshAxis, FaceDirection faceDirection)
    : MeshBuilder(meshAxis, faceDirection) {
  if (longitudinalSides > 0 && latitudinalSides > 0) {
    commonConstructor(radius, longitudinalSides, latitudinalSides, angles, isSolid);
  }
  Build(true);
}

void SphereMesh::commonConstructor(float radius, int longitudinalSides, int latitudinalSides, Range angles,
                                   bool isSolid) {
  // At a pole the ring would shrink to a point, so it is left out and the fan's tip takes its
  // place. A whole sphere with 4 latitudinal sides has rings at 45, 90 and 135 degrees, two bands
  // and two fans.
  const bool hasTopPole = angles.start() == kWholeSphere.start();
  const bool hasBottomPole = angles.end() == kWholeSphere.end();
  const int first = hasTopPole ? 1 : 0;
  const int last = hasBottomPole ? latitudinalSides - 1 : latitudinalSides;

  std::vector<Vertex> previous, ring;
  for (int j = first; j <= last; ++j) {
    const float along = float(j) / float(latitudinalSides);
    makeVertexRing(radius, angles.GetValue(along), longitudinalSides, 360 / float(longitudinalSides),
                   1 - along, ring);
    const float height = ring.front().position().y;
    if (j > first) addBand(previous, ring);
    if (j == first && (isSolid || hasTopPole)) {
      makeTriangleFanClockwise(Vertex(kvUp * (hasTopPole ? radius : height), Vec2{0.5f, 1}, kvUp), ring);
    }
    if (j > first && j == last && (isSolid || hasBottomPole)) {
      makeTriangleFanAntiClockwise(Vertex(kvUp * (hasBottomPole ? -radius : height), Vec2{0.5f, 0}, -kvUp),
                                   ring);
    }
    // The next pass clears and refills what is now in ring, so the swap has to come after its last
    // use.
    previous.swap(ring);
  }
}

// The last vertex repeats the first, for the texture's seam.
void SphereMesh::makeVertexRing(float radius, float latitudeAngle, int longitudinalSides, float longitudeStep,
                                float v, std::vector<Vertex>& ringVertices) {
  const float theta = latitudeAngle * kfDegToRad;
  ringVertices.clear();
  for (int i = 0; i <= longitudinalSides; ++i) {
    const float phi = float(i) * longitudeStep * kfDegToRad;
    const Vec3 position =
        Vec3{-std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)} * radius;
    const Vec2 uv{1 - float(i) / float(longitudinalSides), v};
    AddVertex(ringVertices.emplace_back(position, uv, Normalised(position)));
  }
}

// The ring's repeated last vertex closes the fan, so k need not wrap round.
void SphereMesh::makeTriangleFanClockwise(const Vertex& pole, std::span<const Vertex> vertexRing) {
  AddVertex(pole);
  for (size_t k = 0; k + 1 < vertexRing.size(); ++k) AddTriangle({pole, vertexRing[k], vertexRing[k + 1]});
}

// Winds the opposite way to the top's fan, because this end is seen from the other side.
void SphereMesh::makeTriangleFanAntiClockwise(const Vertex& pole, std::span<const Vertex> vertexRing) {
  AddVertex(pole);
  for (size_t k = 0; k + 1 < vertexRing.size(); ++k) AddTriangle({pole, vertexRing[k + 1], vertexRing[k]});
}

}  // namespace Common::Meshes
