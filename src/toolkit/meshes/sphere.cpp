/*
 * Supplies the change test, the validity test and the mesh for the sphere's settings.
 */
#include "toolkit/meshes/sphere.h"

namespace Common::Meshes {

// A setting that valuesHaveChanged compares needs its copy taken here, or it would go on counting
// as changed.
void Sphere::updateCachedValues() {
  CustomMesh::updateCachedValues();
  mfRadiusCache = radius;
  miLongitudinalSidesCache = longitudinalSides;
  miLatitudinalSidesCache = latitudinalSides;
  mSweepAnglesCache = sweepAngles;
  mbIsSolidCache = isSolid;
}

bool Sphere::valuesHaveChanged() const {
  return CustomMesh::valuesHaveChanged() || radius != mfRadiusCache ||
         longitudinalSides != miLongitudinalSidesCache || latitudinalSides != miLatitudinalSidesCache ||
         sweepAngles != mSweepAnglesCache || isSolid != mbIsSolidCache;
}

// Both latitudes must lie within 0 to 180 degrees and span a positive length, and each direction
// needs at least three sides.
bool Sphere::valuesAreValid() const {
  const Range whole = SphereMesh::kWholeSphere;
  return radius > 0 && whole.IsInside(sweepAngles.start()) && whole.IsInside(sweepAngles.end()) &&
         sweepAngles.length() > 0 && longitudinalSides > 2 && latitudinalSides > 2;
}

MeshPtr Sphere::buildMesh() const {
  return SphereMesh(radius, longitudinalSides, latitudinalSides, sweepAngles, isSolid, axis, faceDirection())
      .mesh();
}

}  // namespace Common::Meshes
