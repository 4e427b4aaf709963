// Tangent frames from a mesh's positions, texture coordinates and normals.
#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "foundation/prelude.h"

namespace Common::Tangents {

// One a vertex: the direction in which u grows, and in w the side on which v grows. Every triangle must cover
// some area of the texture. Throws IndexOutOfRangeError for a missing channel or an index without a vertex.
std::vector<Vec4> Generate(const Mesh& mesh);

}  // namespace Common::Tangents
