// The drawn symbols of the interface, for AddIcon.
#pragma once

#include "engine/ui/icon.h"
#include "foundation/prelude.h"

namespace Zorvane::Content::Symbols {

float Atom(Vec2 point);
float Table(Vec2 point);
float Gear(Vec2 point);
float ArrowDown(Vec2 point);
float RingedPlanet(Vec2 point);

}  // namespace Zorvane::Content::Symbols
