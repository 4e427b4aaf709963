// Shows boxes while its object is selected in the editor. They must be added again in every frame, after
// this component's frame step.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/shapes.h"
#include "foundation/prelude.h"

namespace Common {

class DebugBounds : public Component {
 public:
  // A box that is inside out is red whatever its colour.
  void AddBoundsToDraw(const Bounds& bounds, Color color = Colors::White) {
    maBoundsList.push_back({color, bounds});
  }
  // Throws ArgumentOutOfRangeError if there is no box.
  void SetLastColor(Color color);

  void OnFrame() override { maBoundsList.clear(); }
  void OnSelectedOverlay() override;

 private:
  struct BoundsData {
    Color color;
    Bounds bounds;
  };

  std::vector<BoundsData> maBoundsList;
};

}  // namespace Common
