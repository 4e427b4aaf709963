// Base of the components that keep a procedural mesh on their object. The mesh is built when the object is
// created, and again in the frame after its values have changed to valid ones.
#pragma once

#include "engine/render/mesh_renderer.h"
#include "toolkit/meshes/mesh_builder.h"

namespace Common::Meshes {

class CustomMesh : public Component {
 public:
  // Adds a mesh filter and a mesh renderer if the object lacks them.
  void OnCreate() override;
  void OnFrame() override;

  FaceDirection faceDirection() const { return _faceDirection; }
  void SetProperties(FaceDirection newFaceDirection, MeshAxis newAxis);

  MeshAxis axis = MeshAxis::PositiveX;
  FaceDirection _faceDirection = FaceDirection::Front;

 protected:
  virtual void updateCachedValues();
  virtual bool valuesHaveChanged() const;
  virtual bool valuesAreValid() const = 0;
  virtual MeshPtr buildMesh() const = 0;

  const MaterialPtr& currentMaterial() const { return mRenderer->sharedMaterial(); }

 private:
  FaceDirection meFaceDirectionCache = FaceDirection::Front;
  MeshAxis meAxisCache = MeshAxis::PositiveX;
  Ref<MeshFilter> mFilter;
  Ref<MeshRenderer> mRenderer;
};

}  // namespace Common::Meshes
