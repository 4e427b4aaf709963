// A sphere of latitudes and longitudes, or a band of one.
#pragma once

#include "foundation/math/range.h"
#include "toolkit/meshes/mesh_builder.h"

namespace Common::Meshes {

class SphereMesh : public MeshBuilder {
 public:
  // Latitudes are degrees down from the top pole.
  static constexpr Range kWholeSphere{0, 180};

  // A solid band has flat caps on its open ends.
  SphereMesh(float radius, int longitudinalSides, int latitudinalSides, Range angles, bool isSolid,
             MeshAxis meshAxis, FaceDirection faceDirection);
  SphereMesh(float radius, int longitudinalSides, int latitudinalSides, bool isSolid, MeshAxis meshAxis,
             FaceDirection faceDirection)
      : SphereMesh(radius, longitudinalSides, latitudinalSides, kWholeSphere, isSolid, meshAxis,
                   faceDirection) {}

 private:
  void commonConstructor(float radius, int longitudinalSides, int latitudinalSides, Range angles,
                         bool isSolid);
  void makeVertexRing(float radius, float latitudeAngle, int longitudinalSides, float longitudeStep, float v,
                      std::vector<Vertex>& ringVertices);
  void makeTriangleFanClockwise(const Vertex& pole, std::span<const Vertex> vertexRing);
  void makeTriangleFanAntiClockwise(const Vertex& pole, std::span<const Vertex> vertexRing);
};

}  // namespace Common::Meshes
