/*
 * Builds the band as a row of spokes, each with an inner and an outer vertex, and joins
 * neighbouring spokes with quads. The constructor first lays out points on the unit circle, which
 * both sides then scale to their radii. A dynamic ring keeps its tables, so that later calls can
 * move vertices or choose triangles; a static one drops them once its mesh exists.
 */
#include "toolkit/meshes/ring_mesh.h"

#include <algorithm>
#include <utility>

#include "engine/core/errors.h"

namespace Common::Meshes {
namespace {

constexpr size_t kiIndicesPerQuad = 2 * Triangle::TRIANGLE_INDEX_COUNT;

// The returned index must equal the vertex's place in these arrays, since triangles and
// SetRingSize address vertices by it.
int append(MeshData& data, const Vertex& vertex) {
  data.vertices.push_back(vertex.position());
  data.uv.push_back(vertex.uv());
  data.normals.push_back(vertex.normal());
  data.colors.push_back(vertex.color());
  return vertex.index();
}

}  // namespace

RingMesh::RingMesh(float innerSize, float outerSize, int segments, bool createUnderside, MeshAxis meshAxis,
                   Color innerColor, Color outerColor, float startAngle, float sweepAngle, bool isDynamic)
    : miSegments(segments), mbIsDynamic(isDynamic), mqRotation(MeshBuilder::GetRotation(meshAxis)) {
  // An open arc has a spoke on both ends: 180 degrees over 5 spokes is a step of 45. A full turn
  // leaves its last step to the closing quad: 360 over 5 is 72, so the last spoke is at 288.
  const float step = sweepAngle / float(std::max(sweepAngle < 360 ? segments - 1 : segments, 1));
  for (int i = 0; i < segments; ++i) {
    const float angle = (step * float(i) + startAngle) * kfDegToRad;
    maVertexPositions.emplace_back(-std::cos(angle), std::sin(angle));
  }

  Vertex::ResetIndexCounter();
  MeshData data;
  const Rim inner{innerSize, innerColor}, outer{outerSize, outerColor};
  addSide(data, inner, outer, sweepAngle == 360, false);
  if (createUnderside) addSide(data, inner, outer, sweepAngle == 360, true);
  data.triangles = maIndices;
  mMesh = Mesh::Create(std::move(data));

  if (isDynamic) return;
  maVertexPositions = std::vector<Vec2>();
  for (std::vector<int>* table : {&maVerticesInner, &maVerticesOuter, &maIndices})
    *table = std::vector<int>();
}

void RingMesh::addSide(MeshData& data, Rim inner, Rim outer, bool isClosed, bool isUnderside) {
  const Vec3 normal = mqRotation * (isUnderside ? -kvUp : kvUp);
  // The underside's spokes follow the top's in the tables, so its quads count from here.
  const int first = int(maVerticesInner.size());
  const float vStep = 1 / float(std::max(miSegments - 1, 1));
  for (int i = 0; i < miSegments; ++i) {
    const float v = vStep * float(i);
    const auto vertexOn = [&](Rim rim, float u) {
      return append(data, Vertex(pointAt(size_t(i), rim.radius), Vec2{u, v}, normal, rim.color));
    };
    maVerticesInner.push_back(vertexOn(inner, 1));
    maVerticesOuter.push_back(vertexOn(outer, 0));
    if (i > 0) addQuad(first + i, first + i - 1, isUnderside);
  }
  if (isClosed && miSegments > 0) addQuad(first, first + miSegments - 1, isUnderside);
}

// The underside's spokes wrap onto the same circle points: with 5 segments, spoke 7 uses point 2.
Vec3 RingMesh::pointAt(size_t spoke, float radius) const {
  const Vec2 point = maVertexPositions[spoke % size_t(miSegments)] * radius;
  return mqRotation * Vec3{point.x, 0, point.y};
}

void RingMesh::addQuad(int spoke, int previous, bool isUnderside) {
  const int inner = maVerticesInner[size_t(spoke)], innerBefore = maVerticesInner[size_t(previous)];
  const int outer = maVerticesOuter[size_t(spoke)], outerBefore = maVerticesOuter[size_t(previous)];
  for (Triangle triangle : {Triangle(outer, inner, outerBefore), Triangle(inner, innerBefore, outerBefore)}) {
    // Swapping two corners reverses the winding, which turns the triangle to face the other way.
    if (isUnderside) std::swap(triangle.indices[1], triangle.indices[2]);
    triangle.addToIndices(maIndices);
  }
}

void RingMesh::SetRingSize(float innerSize, float outerSize, bool) {
  if (!mbIsDynamic) return;
  std::vector<Vec3>& vertices = mMesh->Edit().vertices;
  for (size_t spoke = 0; spoke < maVerticesInner.size(); ++spoke) {
    vertices.at(size_t(maVerticesInner[spoke])) = pointAt(spoke, innerSize);
    vertices.at(size_t(maVerticesOuter[spoke])) = pointAt(spoke, outerSize);
  }
}

void RingMesh::SetRingDrawFraction(float fraction) {
  if (!mbIsDynamic) throw InvalidOperationError("only a dynamic ring can be drawn in part");
  // Written as a negation so that NaN is refused too.
  if (!(fraction >= 0 && fraction <= 1)) throw ArgumentOutOfRangeError("the fraction must be from 0 to 1");
  // Rounds down to whole quads: with 24 indices, six a quad, 0.6 gives 14 and then 12. Cutting
  // from the full table lets a later, larger fraction bring quads back.
  const size_t count = size_t(float(maIndices.size()) * fraction) / kiIndicesPerQuad * kiIndicesPerQuad;
  mMesh->Edit().triangles.assign(maIndices.begin(), maIndices.begin() + std::ptrdiff_t(count));
  mbIsDrawingFraction = true;
}

void RingMesh::SetRingDrawAll() {
  // The flag is set only on a dynamic ring, so the emptied table of a static one never overwrites
  // its mesh.
  if (std::exchange(mbIsDrawingFraction, false)) mMesh->Edit().triangles = maIndices;
}

}  // namespace Common::Meshes
