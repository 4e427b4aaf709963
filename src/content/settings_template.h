// The settings screen, for both editions. It centres itself in the rectangle that it is put under; on a world
// canvas, give it at least 680 by 340 units.
#pragma once

#include "engine/core/scene_object.h"
#include "foundation/prelude.h"

namespace Zorvane::Content {

Template SettingsTemplate();

}  // namespace Zorvane::Content
