// The headset's ring of state buttons.
#pragma once

#include "engine/core/scene_object.h"
#include "foundation/prelude.h"

namespace Zorvane::Content {

// It is a canvas of its own, sized for the distance at which the interface manager opens it.
Template RadialMenuTemplate();

}  // namespace Zorvane::Content
