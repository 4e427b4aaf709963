// Casts the touch ray each frame, and marks every selectable part of the atom view that lies under the
// finger.
#pragma once

#include <array>

#include "engine/physics/collider.h"
#include "foundation/prelude.h"

namespace Zorvane {

class SelectionComponent : public Component {
 public:
  static constexpr int MAX_RAYCAST_HITS = 10;

  void OnFrame() override;

 private:
  std::array<RayHit, MAX_RAYCAST_HITS> maRayHits;
};

}  // namespace Zorvane
