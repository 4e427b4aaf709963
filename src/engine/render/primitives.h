// Plain meshes of size 1 about the origin, with normals and texture coordinates.
#pragma once

#include "engine/render/mesh.h"

namespace Engine::Primitives {

// In the xy plane, seen from -z.
MeshPtr Square();
MeshPtr Cube();
MeshPtr Ball(int segments = 32);

}  // namespace Engine::Primitives
