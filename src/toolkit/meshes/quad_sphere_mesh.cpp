/*
 * Builds a sphere from the six faces of a cube, pushing each grid point out to the radius. Faces
 * are made in a fixed order and record the vertex indices along their edges, so that later faces
 * reuse them instead of adding duplicates. With 3 points a side the faces add 9, 6, 6, 3, 1 and 1
 * vertices, 26 in all.
 */
#include "toolkit/meshes/quad_sphere_mesh.h"

#include <optional>

#include "engine/core/errors.h"

namespace Common::Meshes {
namespace {

using Border = QuadSphereMesh::Border;
using Edge = QuadSphereMesh::Edge;

Border reversing(Border border, Edge first, Edge second) {
  border.SetDirection(first, -1);
  border.SetDirection(second, -1);
  return border;
}

// Empty when the point is inside the face or on an edge that no earlier face has supplied; the
// caller then adds a new vertex.
std::optional<int> sharedVertex(const Border& border, size_t row, size_t column, size_t last) {
  if (column == last && !border.rightEdge.empty()) return border.GetVertexIndex(Edge::Right, row);
  if (column == 0 && !border.leftEdge.empty()) return border.GetVertexIndex(Edge::Left, row);
  if (row == 0 && !border.bottomEdge.empty()) return border.GetVertexIndex(Edge::Bottom, column);
  if (row == last && !border.topEdge.empty()) return border.GetVertexIndex(Edge::Top, column);
  return std::nullopt;
}

Vertex vertexTowards(Vec3 point, float radius) {
  const Vec3 normal = Normalised(point);
  // The tangent is horizontal and at right angles to the normal: (0, 0, 1) gives (1, 0, 0).
  return Vertex(normal * radius, normal, Vec4{Normalised(Vec3{normal.z, 0, -normal.x}), 1});
}

}  // namespace

int Border::GetVertexIndex(Edge edge, size_t index) const {
  const std::vector<int>& indices = edge == Edge::Bottom  ? bottomEdge
                                    : edge == Edge::Left  ? leftEdge
                                    : edge == Edge::Right ? rightEdge
                                                          : topEdge;
  const bool backwards = size_t(edge) < directions.size() && directions[size_t(edge)] == -1;
  // Read backwards, an edge of 5 vertices answers index 1 with its entry 3.
  return indices.at(backwards ? indices.size() - 1 - index : index);
}

QuadSphereMesh::QuadSphereMesh(float size, int segmentsPerSide)
    : MeshBuilder(MeshAxis::PositiveY, FaceDirection::Front) {
  // This counts points, not gaps: 5 points make 4 quads a side. A single point would make the grid
  // step divide by zero.
  if (segmentsPerSide < 2) throw ArgumentOutOfRangeError("a quad sphere needs at least 2 points a side");
  const auto n = size_t(segmentsPerSide);
  std::array<CubeFace, CUBE_FACES> faces{{
      {kvForward, -kvRight, -kvUp, n},
      {kvRight, kvForward, -kvUp, n},
      {-kvRight, -kvForward, -kvUp, n},
      {-kvForward, kvRight, -kvUp, n},
      {kvUp, -kvRight, kvForward, n},
      {-kvUp, -kvRight, -kvForward, n},
  }};
  const auto build = [&](size_t face, const Border& shared) {
    createSubdividedQuad(faces[face], size / 2, n, shared);
  };
  // References into the array, whose edges fill up as the faces are built. A face must therefore
  // be built before another borrows its edges.
  const Border &front = faces[0].border, &right = faces[1].border;
  const Border &left = faces[2].border, &back = faces[3].border;
  build(0, Border(0));
  build(1, Border({}, {}, {}, front.leftEdge));
  build(2, Border({}, {}, front.rightEdge, {}));
  build(3, Border({}, {}, left.rightEdge, right.leftEdge));
  // The side faces run downwards, so their bottom edges, at row 0, meet the upper cap and their
  // top edges the lower one. Edges that run against the cap's own rows or columns are read in
  // reverse; a wrong direction would join the wrong vertices.
  build(4, reversing(Border(front.bottomEdge, back.bottomEdge, right.bottomEdge, left.bottomEdge),
                     Edge::Bottom, Edge::Right));
  build(5,
        reversing(Border(back.topEdge, front.topEdge, right.topEdge, left.topEdge), Edge::Top, Edge::Left));
  Build(true);
}

void QuadSphereMesh::createSubdividedQuad(CubeFace& cubeFace, float scale, size_t numSubdivisions,
                                          const Border& border) {
  const size_t last = numSubdivisions - 1;
  const float step = 2 / float(last);
  // Spreads the points from -1 to 1: with 5 of them the step is 0.5.
  const auto coordinate = [&](size_t i) { return step * float(i) - 1; };
  std::vector<int> previous(numSubdivisions), current(numSubdivisions);
  for (size_t row = 0; row <= last; ++row) {
    for (size_t column = 0; column <= last; ++column) {
      const Vec3 point = cubeFace.xDirection * coordinate(column) + cubeFace.yDirection * coordinate(row) +
                         cubeFace.faceDirection;
      const std::optional<int> shared = sharedVertex(border, row, column, last);
      current[column] = shared ? *shared : AddVertex(vertexTowards(point, scale));
    }
    // Shared indices are recorded too, so the edges are complete whichever face first made their
    // vertices.
    cubeFace.border.leftEdge[row] = current.front();
    cubeFace.border.rightEdge[row] = current.back();
    if (row == 0) cubeFace.border.bottomEdge = current;
    if (row == last) cubeFace.border.topEdge = current;

    // Row 0 has no row before it to join. The axes of all six faces have the same handedness, so
    // one winding suits them all.
    for (size_t k = 0; row > 0 && k < last; ++k) {
      AddTriangle({previous[k + 1], current[k], previous[k]});
      AddTriangle({previous[k + 1], current[k + 1], current[k]});
    }
    // The old row becomes scratch space; the next pass overwrites every column.
    previous.swap(current);
  }
}

}  // namespace Common::Meshes
