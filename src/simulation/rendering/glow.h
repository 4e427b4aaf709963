// The settings of a glow that would show an atom's charge. It has no behaviour, and no scene uses it.
#pragma once

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "foundation/prelude.h"

namespace Zorvane {

class Glow : public Component {
 public:
  static constexpr int CHARGE_MAX = 6;

  float scaleFactor = 1.15f;
  Gradient colorGradient;
};

}  // namespace Zorvane
