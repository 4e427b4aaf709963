// Keeps a torus on its object.
#pragma once

#include "toolkit/meshes/custom_mesh.h"

namespace Common::Meshes {

class Torus : public CustomMesh {
 public:
  float majorRadius = 0.75f;  // To the middle of the tube.
  float minorRadius = 0.25f;
  int majorSegments = 24;
  int minorSegments = 24;

 private:
  void updateCachedValues() override;
  bool valuesHaveChanged() const override;
  bool valuesAreValid() const override;
  MeshPtr buildMesh() const override;

  float mfMajorRadiusCache = 0, mfMinorRadiusCache = 0;
  int miMajorSegmentsCache = 0, miMinorSegmentsCache = 0;
};

}  // namespace Common::Meshes
