// The outline of a circle, for a material with the shader "Line".
#pragma once

#include "toolkit/meshes/custom_mesh.h"

namespace Common::Meshes {

class LineCircle : public CustomMesh {
 public:
  void OnFrame() override;

  using CustomMesh::SetProperties;
  void SetProperties(float newRadius, int newSegments, MeshAxis newAxis);

  float radius = 0;
  int segments = 32;

 private:
  void updateCachedValues() override;
  bool valuesHaveChanged() const override;
  bool valuesAreValid() const override { return radius >= 0 && segments > 2; }
  MeshPtr buildMesh() const override;

  float mfRadiusCache = 0;
  int miSegmentsCache = 0;
};

}  // namespace Common::Meshes
