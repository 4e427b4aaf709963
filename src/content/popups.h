// The popup of each edition. Both sit in the middle of the rectangle that they are put under.
#pragma once

#include "engine/core/scene_object.h"
#include "foundation/prelude.h"

namespace Zorvane::Content {

// Carries a PopupController, and keeps the pointer from everything beneath it.
Template TouchPopup();
// Carries a PopupVRController; for a world canvas.
Template HeadsetPopup();

}  // namespace Zorvane::Content
