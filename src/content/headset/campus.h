// The launch room's map table and the miniature campus that unfolds on it.
#pragma once

#include "engine/animation/animator.h"
#include "foundation/prelude.h"

namespace Zorvane::Content {

struct Campus {
  Ref<Animator> map;        // "ShowMenu" unfolds it; "ShowMenuEnd" shows it unfolded.
  Ref<Animator> particles;  // "StartParticles".
};

// For an eye at the origin, on a floor at that height.
Campus AddCampus(float floorHeight);

}  // namespace Zorvane::Content
