// The element card and the pane that holds it beside the atom, for both editions.
#pragma once

#include "engine/core.h"
#include "foundation/prelude.h"

namespace Zorvane::Content {

inline constexpr Vec2 kvCardSize{136, 148};

// "ElementCard", in the middle of the rectangle that it is put under.
Template ElementCard();
// The same, for show: it cannot be pressed.
Template StillElementCard();
// Its card is centred on it, at the size above.
Template DiscoveryPaneTemplate();

}  // namespace Zorvane::Content
