// Any line segments, for a material with the shader "Line". They are read when the object is created and when
// the axis or the face direction changes, though neither turns them.
#pragma once

#include <vector>

#include "foundation/math/geometry.h"
#include "toolkit/meshes/custom_mesh.h"

namespace Common::Meshes {

class LineCustom : public CustomMesh {
 public:
  void OnFrame() override;

  std::vector<Line3> lines;
  std::vector<Color> colors;  // Start and end of each line. With any other count the lines are white.

 private:
  bool hasColors() const { return colors.size() == 2 * lines.size(); }
  bool valuesAreValid() const override { return !lines.empty() && (colors.empty() || hasColors()); }
  MeshPtr buildMesh() const override;
};

}  // namespace Common::Meshes
