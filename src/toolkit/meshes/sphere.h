// Keeps a sphere, or a band of one, on its object.
#pragma once

#include "toolkit/meshes/custom_mesh.h"
#include "toolkit/meshes/sphere_mesh.h"

namespace Common::Meshes {

class Sphere : public CustomMesh {
 public:
  float radius = 0.5f;
  int longitudinalSides = 24;
  int latitudinalSides = 24;
  Range sweepAngles = SphereMesh::kWholeSphere;  // The first and the last latitude.
  bool isSolid = false;

 private:
  void updateCachedValues() override;
  bool valuesHaveChanged() const override;
  bool valuesAreValid() const override;
  MeshPtr buildMesh() const override;

  float mfRadiusCache = 0;
  int miLongitudinalSidesCache = 0, miLatitudinalSidesCache = 0;
  Range mSweepAnglesCache;
  bool mbIsSolidCache = false;
};

}  // namespace Common::Meshes
