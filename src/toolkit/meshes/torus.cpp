/*
 * Compares the torus's settings with the copies taken at the last update, checks them, and builds
 * a TorusMesh from them.
 */
#include "toolkit/meshes/torus.h"

#include "toolkit/meshes/torus_mesh.h"

namespace Common::Meshes {

void Torus::updateCachedValues() {
  CustomMesh::updateCachedValues();
  mfMajorRadiusCache = majorRadius;
  mfMinorRadiusCache = minorRadius;
  miMajorSegmentsCache = majorSegments;
  miMinorSegmentsCache = minorSegments;
}

bool Torus::valuesHaveChanged() const {
  return CustomMesh::valuesHaveChanged() || majorRadius != mfMajorRadiusCache ||
         minorRadius != mfMinorRadiusCache || majorSegments != miMajorSegmentsCache ||
         minorSegments != miMinorSegmentsCache;
}

// With only two segments the ring or the tube would fold flat, so three is the least.
bool Torus::valuesAreValid() const {
  return majorRadius > 0 && minorRadius > 0 && majorSegments > 2 && minorSegments > 2;
}

MeshPtr Torus::buildMesh() const {
  return TorusMesh(majorRadius, minorRadius, majorSegments, minorSegments, axis, faceDirection()).mesh();
}

}  // namespace Common::Meshes
