// The one rhythm in which the tutorial's glows and arrows ask to be pressed.
#pragma once

#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "foundation/prelude.h"

namespace Zorvane::Attention {

inline float phase() { return 6 * Time::time(); }
inline void Pulse(Image& glow) { glow.material()->SetFloat("_Value", std::cos(phase()) + 1); }

}  // namespace Zorvane::Attention
