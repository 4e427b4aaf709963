// A flat band between two radii, all the way round or over an arc. Before it is turned to its axis it faces
// +y, and its angles grow from -x towards +z. u runs from the outer edge to the inner, v along the band.
#pragma once

#include <vector>

#include "toolkit/meshes/mesh_builder.h"

namespace Common::Meshes {

class RingMesh {
 public:
  // `segments` counts the spokes, so an arc has one quad fewer. Angles are in degrees.
  RingMesh(float innerSize, float outerSize, int segments, bool createUnderside, MeshAxis meshAxis,
           Color innerColor = Colors::White, Color outerColor = Colors::White, float startAngle = 0,
           float sweepAngle = 360, bool isDynamic = false);

  const MeshPtr& mesh() const { return mMesh; }

  // Does nothing unless the ring is dynamic. A mesh's bounds always follow its vertices.
  void SetRingSize(float innerSize, float outerSize, bool recalculateBounds = true);
  // Shows the first part of a dynamic ring, in whole quads. Throws for any other ring or outside [0, 1].
  void SetRingDrawFraction(float fraction);
  void SetRingDrawAll();

 private:
  struct Rim {
    float radius;
    Color color;
  };

  void addSide(MeshData& data, Rim inner, Rim outer, bool isClosed, bool isUnderside);
  void addQuad(int spoke, int previous, bool isUnderside);
  Vec3 pointAt(size_t spoke, float radius) const;

  MeshPtr mMesh;
  int miSegments;
  bool mbIsDynamic;
  Quat mqRotation;
  std::vector<Vec2> maVertexPositions;                // On the unit circle, one a spoke.
  std::vector<int> maVerticesInner, maVerticesOuter;  // The top's spokes, then the underside's.
  std::vector<int> maIndices;
  bool mbIsDrawingFraction = false;
};

}  // namespace Common::Meshes
