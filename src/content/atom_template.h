// The atom, as the game's states create it. The scene needs one of the stages of atom_stage.h.
#pragma once

#include "engine/core/scene_object.h"
#include "foundation/prelude.h"

namespace Zorvane::Content {

Template AtomTemplate();

}  // namespace Zorvane::Content
