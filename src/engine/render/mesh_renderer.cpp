/*
 * Holds shared materials and meshes until a private one is asked for. The setters store what they
 * are given and clear the ownership flag; the non-const getters copy once and set it. Drawing
 * passes on whichever copy is held at the time.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/scene_object.h"
#include "engine/render/draw_list.h"

namespace Engine {

void Renderer::setSharedMaterial(MaterialPtr material) {
  if (material == mMaterial) return;
  mMaterial = std::move(material);
  mbOwnsMaterial = false;
}

const MaterialPtr& Renderer::material() {
  if (!mMaterial) throw MissingObjectError("missing object: \"" + name() + "\" has no material");
  // The exchange yields the old flag, so only the first call after a change copies.
  if (!std::exchange(mbOwnsMaterial, true)) mMaterial = mMaterial->Copy();
  return mMaterial;
}

void MeshFilter::setSharedMesh(MeshPtr mesh) {
  if (mesh == mMesh) return;
  mMesh = std::move(mesh);
  mbOwnsMesh = false;
}

const MeshPtr& MeshFilter::mesh() {
  // A filter without a mesh gets an empty one of its own, where material() would throw.
  if (!std::exchange(mbOwnsMesh, true)) mMesh = Mesh::Create(mMesh ? mMesh->data() : MeshData{});
  return mMesh;
}

void MeshRenderer::OnDraw(DrawList& list) {
  if (!mFilter) mFilter = sceneObject().Get<MeshFilter>();
  if (!mFilter || !mFilter->sharedMesh() || !sharedMaterial()) return;
  list.AddMesh(*mFilter->sharedMesh(), *sharedMaterial(), transform().localToWorld());
}

MeshRenderer& AddMesh(SceneObject& object, MeshPtr mesh, MaterialPtr material) {
  object.Add<MeshFilter>(std::move(mesh));
  return object.Add<MeshRenderer>(std::move(material));
}

}  // namespace Engine
