/*
 * Compares the ring's settings with the copies taken at the last update, checks them, and returns
 * the mesh of a temporary RingMesh built from them.
 */
#include "toolkit/meshes/ring.h"

#include "toolkit/meshes/ring_mesh.h"

namespace Common::Meshes {

void Ring::SetProperties(Range newRadii, Range newSweepAngles, int newSegments, bool, MeshAxis newAxis) {
  radii = newRadii;
  sweepAngles = newSweepAngles;
  segments = newSegments;
  axis = newAxis;
}

void Ring::updateCachedValues() {
  CustomMesh::updateCachedValues();
  mRadiiCache = radii;
  mSweepAnglesCache = sweepAngles;
  miSegmentsCache = segments;
}

bool Ring::valuesHaveChanged() const {
  return CustomMesh::valuesHaveChanged() || radii != mRadiiCache || sweepAngles != mSweepAnglesCache ||
         segments != miSegmentsCache;
}

// The second sweep value is a length, so it need only be positive: {270, 180} starts at 270
// degrees and covers 180 from there.
bool Ring::valuesAreValid() const {
  return 0 <= radii.start() && radii.start() < radii.end() && sweepAngles.end() > 0 && segments > 2;
}

MeshPtr Ring::buildMesh() const {
  return RingMesh(radii.start(), radii.end(), segments, faceDirection() == FaceDirection::Both, axis,
                  Colors::White, Colors::White, sweepAngles.start(), sweepAngles.end())
      .mesh();
}

}  // namespace Common::Meshes
