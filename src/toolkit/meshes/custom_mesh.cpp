/*
 * Compares the public values with cached copies each frame and rebuilds the mesh through the
 * subclass's buildMesh() when they differ. Setters only store values.
 */
#include "toolkit/meshes/custom_mesh.h"

#include "engine/core/scene_object.h"

namespace Common::Meshes {

void CustomMesh::OnCreate() {
  mFilter = sceneObject().GetOrAdd<MeshFilter>();
  mRenderer = sceneObject().GetOrAdd<MeshRenderer>();
  mFilter->setSharedMesh(buildMesh());
  updateCachedValues();
}

void CustomMesh::OnFrame() {
  if (valuesHaveChanged() && valuesAreValid()) mFilter->setSharedMesh(buildMesh());
  // Refreshed even when the values are invalid: the old mesh then stays, and the next change to
  // valid values rebuilds it.
  updateCachedValues();
}

void CustomMesh::SetProperties(FaceDirection newFaceDirection, MeshAxis newAxis) {
  _faceDirection = newFaceDirection;
  axis = newAxis;
}

void CustomMesh::updateCachedValues() {
  meAxisCache = axis;
  meFaceDirectionCache = _faceDirection;
}

bool CustomMesh::valuesHaveChanged() const {
  return axis != meAxisCache || _faceDirection != meFaceDirectionCache;
}

}  // namespace Common::Meshes
