// A tube bent into a ring. u runs round the ring and v round the tube.
#pragma once

#include "toolkit/meshes/mesh_builder.h"

namespace Common::Meshes {

class TorusMesh : public MeshBuilder {
 public:
  TorusMesh(float majorRadius, float minorRadius, int majorSegments, int minorSegments, MeshAxis meshAxis,
            FaceDirection faceDirection);

 private:
  void makeVertexRing(float majorRadius, float minorRadius, float angle, int segments, float u,
                      std::vector<Vertex>& ringVertices);
};

}  // namespace Common::Meshes
