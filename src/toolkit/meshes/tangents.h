// Tangent frames from a mesh's positions, texture coordinates and normals.
#pragma once

#include <array>
#include <vector>

#include "engine/render/mesh.h"
#include "foundation/prelude.h"

namespace Common::Tangents {

struct Triangle {
  Triangle(int v1, int v2, int v3) : index{size_t(v1), size_t(v2), size_t(v3)} {}

  std::array<size_t, 3> index;
};

// One a vertex: the direction in which u grows, and in w the side on which v grows. Every triangle must cover
// some area of the texture. Throws IndexOutOfRangeError for a missing channel or an index without a vertex.
std::vector<Vec4> Generate(const Mesh& mesh);

}  // namespace Common::Tangents
