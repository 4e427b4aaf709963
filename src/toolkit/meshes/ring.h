// Keeps a flat ring or arc on its object. It has an underside when the face direction is Both.
#pragma once

#include "foundation/math/range.h"
#include "toolkit/meshes/custom_mesh.h"

namespace Common::Meshes {

class Ring : public CustomMesh {
 public:
  using CustomMesh::SetProperties;
  // The face direction stays as it is, whatever `doubleSided` says.
  void SetProperties(Range newRadii, Range newSweepAngles, int newSegments, bool doubleSided,
                     MeshAxis newAxis);
  void SetProperties(Range newRadii, int newSegments, bool doubleSided, MeshAxis newAxis) {
    SetProperties(newRadii, {0, 360}, newSegments, doubleSided, newAxis);
  }

  Range radii;        // Inner and outer.
  Range sweepAngles;  // The start angle and the sweep (not the end angle), in degrees.
  int segments = 32;

 private:
  void updateCachedValues() override;
  bool valuesHaveChanged() const override;
  bool valuesAreValid() const override;
  MeshPtr buildMesh() const override;

  Range mRadiiCache, mSweepAnglesCache;
  int miSegmentsCache = 0;
};

}  // namespace Common::Meshes
