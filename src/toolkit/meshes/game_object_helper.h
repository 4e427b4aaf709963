// Makes objects that show a mesh.
#pragma once

#include <string>

#include "engine/render/mesh_renderer.h"
#include "foundation/prelude.h"

namespace Common::GameObjectHelper {

// Without a mesh nothing is made, and the answer is empty.
Ref<SceneObject> CreateMeshRenderGameObject(std::string name, MeshPtr mesh, MaterialPtr material);
// For an object that has no mesh filter or renderer yet.
void SetMeshRenderGameObjectProperties(SceneObject& gameObject, MeshPtr mesh, MaterialPtr material,
                                       bool uniqueMaterial);

}  // namespace Common::GameObjectHelper
