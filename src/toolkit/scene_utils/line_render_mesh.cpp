/*
 * Collected lines become flat quads in a single mesh. BuildMesh appends four corners and two
 * triangles per line, then replaces the mesh's data in one step. The optional list doubles as the
 * flag for whether building is still allowed.
 */
#include "toolkit/scene_utils/line_render_mesh.h"

#include "engine/core/errors.h"

namespace Common {

LineRenderMesh::LineRenderMesh(float lineWidth, int lineCount) : mfLineWidth(lineWidth) {
  if (lineCount > 0) lines().reserve(size_t(lineCount));
}

void LineRenderMesh::BuildMesh(bool fixedLineWidth) {
  MeshData data;
  for (const Line& line : lines()) {
    const int first = int(data.vertices.size());
    for (const Vec3 corner : makeQuad(line, fixedLineWidth)) data.vertices.push_back(corner);
    data.uv.insert(data.uv.end(), {{0, 0}, {0, 1}, {1, 0}, {1, 1}});
    // Corners 0 and 1 lie at the start and 2 and 3 at the end. The second line has first = 4 and
    // gets 4, 5, 6 and 5, 7, 6.
    for (const int corner : {0, 1, 2, 1, 3, 2}) data.triangles.push_back(first + corner);
  }
  mMesh->Edit() = std::move(data);
  // From here on lines() finds no list and throws.
  maLines.reset();
}

std::vector<LineRenderMesh::Line>& LineRenderMesh::lines() {
  if (!maLines) throw InvalidOperationError("the mesh of these lines has been built already");
  return *maLines;
}

std::array<Vec3, 4> LineRenderMesh::makeQuad(const Line& line, bool fixedLineWidth) const {
  const Vec3 side = Normalised(Cross(line.normal, line.end - line.start)) * (mfLineWidth / 2);
  // With a width of 0.1, an end 20 units from the origin gets a half width of 0.05 * 20 = 1.
  const Vec3 atStart = fixedLineWidth ? side : side * Length(line.start);
  const Vec3 atEnd = fixedLineWidth ? side : side * Length(line.end);
  return {line.start + atStart, line.start - atStart, line.end + atEnd, line.end - atEnd};
}

}  // namespace Common
