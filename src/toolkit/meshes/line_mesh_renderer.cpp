/*
 * Reads the object's triangles once at start, turns them into a static line mesh on a child
 * object, and then updates the shared line material each frame.
 */
#include "toolkit/meshes/line_mesh_renderer.h"

#include "engine/core/scene_object.h"
#include "toolkit/meshes/game_object_helper.h"
#include "toolkit/meshes/line_mesh.h"

namespace Common::Meshes {

void LineMeshRenderer::OnStart() {
  const MeshData& source = sceneObject().Require<MeshFilter>().mesh()->data();
  // Three indices give three edges, so the index count is also the line count. An edge shared by
  // two triangles is added twice.
  LineMesh edges(source.triangles.size(), false);
  for (size_t first = 0; first + 2 < source.triangles.size(); first += 3) {
    // The remainder closes the triangle: corner 3 is corner 0 again.
    const auto corner = [&](size_t k) { return source.vertices.at(size_t(source.triangles[first + k % 3])); };
    for (size_t k = 0; k < 3; ++k) edges.AddLine(corner(k), corner(k + 1));
  }
  edges.BuildMesh();
  GameObjectHelper::CreateMeshRenderGameObject("Lines", edges.mesh(), lineMaterial)
      ->transform()
      .SetParent(&transform(), Keep::World);
}

void LineMeshRenderer::OnFrame() {
  FeedAspectRatio(lineMaterial);
  if (lineMaterial) lineMaterial->SetFloat("lineWidth", lineWidth);
}

}  // namespace Common::Meshes
