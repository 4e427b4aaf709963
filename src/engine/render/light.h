// A point light's settings. The renderer does no lighting of its own: the owner hands them to its materials.
#pragma once

#include "engine/core/component.h"
#include "engine/math/color.h"

namespace Engine {

class Light : public Component {
 public:
  Color color = Colors::White;
  float intensity = 1;
  float range = 10;  // World units.
};

}  // namespace Engine
