// Components that show a mesh: the filter holds it, the renderer gives it a material.
#pragma once

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Engine {

// Base of everything that draws with one material.
class Renderer : public Component {
 public:
  // The material as given, which others may be using too. Without one nothing is drawn.
  const MaterialPtr& sharedMaterial() const { return mMaterial; }
  void setSharedMaterial(MaterialPtr material);
  // This renderer's own material: the shared one is copied on first use.
  const MaterialPtr& material();

 private:
  MaterialPtr mMaterial;
  bool mbOwnsMaterial = false;
};

class MeshFilter : public Component {
 public:
  explicit MeshFilter(MeshPtr mesh = nullptr) : mMesh(std::move(mesh)) {}

  const MeshPtr& sharedMesh() const { return mMesh; }
  void setSharedMesh(MeshPtr mesh);
  // This filter's own mesh: the shared one is copied on first use.
  const MeshPtr& mesh();

 private:
  MeshPtr mMesh;
  bool mbOwnsMesh = false;
};

// Draws the mesh of the MeshFilter on the same object. The engine has no shadows and no probes.
class MeshRenderer : public Renderer {
 public:
  explicit MeshRenderer(MaterialPtr material = nullptr) { setSharedMaterial(std::move(material)); }

  void OnDraw(DrawList& list) override;

 private:
  Ref<MeshFilter> mFilter;
};

// Adds a filter and a renderer.
MeshRenderer& AddMesh(SceneObject& object, MeshPtr mesh, MaterialPtr material);

}  // namespace Engine
