// The plus and minus signs that both tutorials pin on particles.
#pragma once

#include "game/tutorial/tutorial_manager_base.h"

namespace Zorvane::Content {

// Sets the marker template and both materials.
void GiveChargeMarkers(TutorialManagerBase& tutorial);

}  // namespace Zorvane::Content
