// Something that a canvas draws in a rectangle, and that the pointer can hit. One to an object.
#pragma once

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_mesh.h"

namespace Engine {

class Graphic : public RectComponent {
 public:
  void OnAttached() override;

  Color color() const { return mColor; }
  void setColor(Color color) { mColor = color; }
  void setAlpha(float alpha) { mColor.a = alpha; }
  // Multiplies the colour; a button's state sets it.
  Color tint() const { return mTint; }
  void setTint(Color tint) { mTint = tint; }

  // This graphic's own material, made on first use; it costs a draw call. "_Value" scales its opacity.
  const MaterialPtr& material();
  void setMaterial(MaterialPtr material);

  // Fills the mesh afresh, in local units. The base covers the rectangle.
  virtual void OnPopulateMesh(UiMesh& mesh);
  // Both have the mesh filled again before it is next drawn.
  virtual void SetVerticesDirty() { mbDirty = true; }
  virtual void SetMaterialDirty() { mbDirty = true; }

  // The length that the content asks of a layout, if it has a wish.
  virtual std::optional<float> PreferredLength(Axis) { return std::nullopt; }

  // Whether the pointer can hit it, however transparent it is.
  bool raycastTarget = true;

 protected:
  // Fills the mesh if it is out of date.
  const UiMesh& mesh();
  // Whether a public field has changed since the mesh was filled.
  virtual bool isMeshStale() const { return false; }
  virtual void noteText(DrawList&, DrawSpace) {}

 private:
  friend class Canvas;

  UiMesh mMesh;
  Rect mFilledFor;
  Color mColor = Colors::White, mTint = Colors::White;
  MaterialPtr mMaterial;
  bool mbDirty = true;
};

}  // namespace Engine
