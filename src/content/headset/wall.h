// The periodic table as a curved wall of cells, which the game colours, and the marker that it puts on one.
#pragma once

#include "engine/core/scene_object.h"
#include "foundation/prelude.h"

namespace Zorvane::Content {

// The object "PToE": part of an upright cylinder about `centre`, ahead of it in +z, `spanDegrees` wide and
// with its middle at the height of `centre`. Cells are square, so it is 10/18 as high as its arc is long. A
// symbol is 1.5 degrees high from a span of 60.
SceneObject& AddWall(Vec3 centre, float radius, float spanDegrees);

// For StateManager::PToEglow. It is out of sight until it is put on a label, and then fits that cell.
SceneObject& AddWallGlow();

}  // namespace Zorvane::Content
