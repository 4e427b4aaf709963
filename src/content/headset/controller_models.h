// The two hand controllers. Each is one mesh on its root object, with its tip at the origin, pointing along
// +z.
#pragma once

#include "engine/core/scene_object.h"
#include "foundation/prelude.h"

namespace Zorvane::Content {

Template RemoteModel();
// With a thumbstick and a tracking ring.
Template HandControllerModel();

}  // namespace Zorvane::Content
