// The periodic-table screen, for both editions. It fills the rectangle that it is put under; on a world
// canvas, give it about 900 by 600 units.
#pragma once

#include "engine/core/scene_object.h"
#include "foundation/prelude.h"

namespace Zorvane::Content {

Template PeriodicTableTemplate();

}  // namespace Zorvane::Content
