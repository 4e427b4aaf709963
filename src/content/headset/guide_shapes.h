// The ghostly shapes with which a tutorial can point out a part of the atom.
#pragma once

#include "engine/core/scene_object.h"
#include "foundation/prelude.h"

namespace Zorvane::Content {

// A dome over the +x half of a small nucleus.
Template NucleusHalfGuide();
// A Torus that faces the player.
Template ShellGuide();

}  // namespace Zorvane::Content
