/*
 * Turns the stored segments into one static line mesh and passes the screen's shape to the
 * material every frame.
 */
#include "toolkit/meshes/line_custom.h"

#include "toolkit/meshes/line_mesh.h"

namespace Common::Meshes {

void LineCustom::OnFrame() {
  CustomMesh::OnFrame();
  FeedAspectRatio(currentMaterial());
}

MeshPtr LineCustom::buildMesh() const {
  LineMesh all(lines.size(), false);
  for (size_t i = 0; i < lines.size(); ++i) {
    hasColors() ? all.AddLine(lines[i], colors[2 * i], colors[2 * i + 1]) : all.AddLine(lines[i]);
  }
  all.BuildMesh();
  return all.mesh();
}

}  // namespace Common::Meshes
