// Collects lines, and builds one mesh with a flat quad for each. It is used once: after BuildMesh, adding or
// building throws InvalidOperationError.
#pragma once

#include <array>
#include <optional>

#include "engine/render/mesh.h"
#include "foundation/prelude.h"

namespace Common {

class LineRenderMesh {
 public:
  struct Line {
    Vec3 start, end, normal;
  };

  // `lineCount` is only how many are expected.
  LineRenderMesh(float lineWidth, int lineCount);

  const MeshPtr& mesh() const { return mMesh; }
  void AddLine(Vec3 s, Vec3 e) { AddLine(s, e, Cross(s, e)); }
  void AddLine(Vec3 s, Vec3 e, Vec3 normal) { lines().push_back({s, e, normal}); }
  // Unless the width is fixed it grows with the distance from the origin, so that it looks even from there.
  void BuildMesh(bool fixedLineWidth);

 private:
  std::vector<Line>& lines();
  std::array<Vec3, 4> makeQuad(const Line& line, bool fixedLineWidth) const;

  float mfLineWidth;
  MeshPtr mMesh = Mesh::Create();
  std::optional<std::vector<Line>> maLines{std::in_place};
};

}  // namespace Common
