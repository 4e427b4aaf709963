/*
 * Keeps a graphic's mesh and material, and fills the mesh again only when the rectangle, a stale
 * field or the dirty flag calls for it.
 */
#include "engine/ui/graphic.h"

namespace Engine {

void Graphic::OnAttached() {
  RectComponent::OnAttached();
  rectTransform().parts.graphic = this;
}

const MaterialPtr& Graphic::material() {
  if (!mMaterial) setMaterial(UiMesh::SharedMaterial(true)->Copy());
  return mMaterial;
}

void Graphic::setMaterial(MaterialPtr material) {
  mMaterial = std::move(material);
  SetMaterialDirty();
}

void Graphic::OnPopulateMesh(UiMesh& mesh) {
  const Rect& rect = rectTransform().rect();
  const Vec2 half = rect.size() / 2.0f;
  mesh.Clear();
  mesh.patches.push_back({rect, {-half, half}, {half, 0, 0}});
}

const UiMesh& Graphic::mesh() {
  const Rect& rect = rectTransform().rect();
  if (mFilledFor != rect || isMeshStale()) SetVerticesDirty();
  mFilledFor = rect;
  // The flag is cleared first, so a SetVerticesDirty during the filling counts for the next call.
  if (std::exchange(mbDirty, false)) OnPopulateMesh(mMesh);
  return mMesh;
}

}  // namespace Engine
