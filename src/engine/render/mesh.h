// Triangles with their vertex data. Front faces are clockwise.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/shapes.h"
#include "engine/render/revision.h"

namespace Engine {

// A channel is used when it has one entry per vertex. Absent colours are white, other channels zero.
struct MeshData {
  std::vector<Vec3> vertices{};
  std::vector<Vec3> normals{};
  std::vector<Vec4> tangents{};
  std::vector<Color> colors{};
  std::vector<Vec2> uv{};
  std::vector<Vec4> uv1{};
  std::vector<int> triangles{};  // Three indices each.

  // Smooth normals, weighted by triangle area.
  void RecalculateNormals();
};

class Mesh {
 public:
  static std::shared_ptr<Mesh> Create(MeshData data = {});

  const MeshData& data() const { return mData; }
  // For changing the mesh now; do not keep the reference. The mesh is uploaded again when next drawn.
  MeshData& Edit();
  void Clear() { Edit() = {}; }
  const Bounds& bounds() const;
  const Revision& revision() const { return mRevision; }

 private:
  MeshData mData;
  Revision mRevision;
  mutable Bounds mBounds;
  mutable bool mbBoundsStale = true;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace Engine
