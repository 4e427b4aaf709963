/*
 * Creates a scene object and attaches a mesh and material to it, or does the same for an existing
 * object.
 */
#include "toolkit/meshes/game_object_helper.h"

#include "engine/core/scene_object.h"

namespace Common {

Ref<SceneObject> GameObjectHelper::CreateMeshRenderGameObject(std::string name, MeshPtr mesh,
                                                              MaterialPtr material) {
  if (!mesh) return nullptr;
  SceneObject& object = SceneObject::Create(std::move(name));
  // The material is shared, not copied, so values the caller sets on it later also reach this
  // object.
  SetMeshRenderGameObjectProperties(object, std::move(mesh), std::move(material), false);
  return object;
}

void GameObjectHelper::SetMeshRenderGameObjectProperties(SceneObject& gameObject, MeshPtr mesh,
                                                         MaterialPtr material, bool uniqueMaterial) {
  AddMesh(gameObject, std::move(mesh), uniqueMaterial && material ? material->Copy() : std::move(material));
}

}  // namespace Common
