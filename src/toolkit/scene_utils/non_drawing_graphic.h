// A touch area: the pointer hits it, but it has nothing to draw and nothing to rebuild.
#pragma once

#include "engine/ui/graphic.h"
#include "foundation/prelude.h"

namespace Common {

class NonDrawingGraphic : public Graphic {
 public:
  void OnPopulateMesh(UiMesh& vh) override { vh.Clear(); }
  void SetVerticesDirty() override {}
  void SetMaterialDirty() override {}
};

}  // namespace Common
