/*
 * Collects lines, then writes each as four vertices and two triangles into the mesh. A static line
 * mesh drops its lines once built and refuses further use until Clear(); a dynamic one keeps them,
 * so Clear() must come before adding a replacement set.
 */
#include "toolkit/meshes/line_mesh.h"

#include <utility>

#include "engine/core/errors.h"
#include "engine/host/screen.h"

namespace Common::Meshes {
namespace {

// Keeps the memory, so that a dynamic mesh is rebuilt without allocating.
void empty(MeshData& data) {
  data.vertices.clear();
  data.colors.clear();
  data.uv.clear();
  data.tangents.clear();
  data.triangles.clear();
}

void addQuad(MeshData& data, const LineMesh::RenderableLine& line) {
  const int first = int(data.vertices.size());
  // Corners 0 and 1 lie at the start, 2 and 3 at the end. The channels below must follow the same
  // order as ToQuad().
  for (const int corner : {0, 1, 2, 1, 3, 2}) data.triangles.push_back(first + corner);
  for (const Vec3 position : line.ToQuad()) data.vertices.push_back(position);
  for (const int along : {0, 1}) {
    for (const int side : {0, 1}) {
      data.uv.emplace_back(along, side);
      // The fourth component, -1 or 1, tells apart the two vertices that share a position.
      data.tangents.emplace_back(line.direction, 2 * side - 1);
      data.colors.push_back(along == 0 ? line.startColor : line.endColor);
    }
  }
}

}  // namespace

LineMesh::LineMesh(size_t lineCount, bool isDynamic) : mbIsDynamic(isDynamic) { maLines.reserve(lineCount); }

void LineMesh::AddLine(Vec3 s, Vec3 e, Color startColor, Color endColor) {
  requireOpen();
  maLines.emplace_back(s, e, startColor, endColor);
}

void LineMesh::BuildMesh() {
  requireOpen();
  if (!std::exchange(mbArraysBuilt, true)) miFirstLineCount = maLines.size();
  // Checked before the mesh is touched, so a failed build leaves the old one. After a first build
  // of 10 lines, 8 are accepted and 11 throw.
  if (maLines.size() > miFirstLineCount) {
    throw IndexOutOfRangeError("a dynamic line mesh cannot outgrow its first build");
  }
  MeshData& data = mMesh->Edit();
  empty(data);
  for (const RenderableLine& line : maLines) addQuad(data, line);
  if (!mbIsDynamic) maLines = std::vector<RenderableLine>();
}

void LineMesh::Clear() {
  maLines.clear();
  empty(mMesh->Edit());
  // A dynamic mesh stays marked as built, which preserves its line limit.
  if (!mbIsDynamic) mbArraysBuilt = false;
}

void LineMesh::requireOpen() const {
  if (mbArraysBuilt && !mbIsDynamic) throw InvalidOperationError("the line mesh is built: clear it first");
}

void FeedAspectRatio(const MaterialPtr& material) {
  if (material) material->SetFloat("aspectRatio", Screen::size().x / Screen::size().y);
}

}  // namespace Common::Meshes
