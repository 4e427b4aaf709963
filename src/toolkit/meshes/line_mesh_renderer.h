// Draws the triangle edges of its object's mesh, on a child named "Lines".
#pragma once

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "foundation/prelude.h"

namespace Common::Meshes {

class LineMeshRenderer : public Component {
 public:
  void OnStart() override;
  void OnFrame() override;

  MaterialPtr lineMaterial;
  float lineWidth = 0;  // As a fraction of the screen's shorter side.
};

}  // namespace Common::Meshes
