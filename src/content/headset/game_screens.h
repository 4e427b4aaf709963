// The screens of the headset edition's game scene.
#pragma once

#include "engine/core/scene_object.h"
#include "foundation/prelude.h"

namespace Zorvane::Content {

// For the main canvas. Its middle is left open for the atom.
Template HeadsetDescription();
// It hangs from the top of the card's place.
Template HeadsetTutorialPanel();

}  // namespace Zorvane::Content
