// One textured rectangle in the xy plane, seen from -z.
#pragma once

#include "engine/render/mesh.h"
#include "foundation/prelude.h"

namespace Common {

class QuadMesh {
 public:
  static constexpr int VERTEX_COUNT = 4;

  explicit QuadMesh(const Rect& rect)
      : mMesh(Mesh::Create({
            .vertices =
                {{rect.min, 0}, {rect.min.x, rect.max.y, 0}, {rect.max, 0}, {rect.max.x, rect.min.y, 0}},
            .uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
            .triangles = {0, 1, 3, 1, 2, 3},
        })) {}

  const MeshPtr& mesh() const { return mMesh; }

 private:
  MeshPtr mMesh;
};

}  // namespace Common
