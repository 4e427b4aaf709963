// Shows the vertices, triangles and vertex directions of its object's mesh in the editor. Without a mesh it
// shows nothing.
#pragma once

#include "engine/editor/editor.h"
#include "engine/render/mesh.h"
#include "foundation/prelude.h"

namespace Common {

class DebugMeshHelper : public Component {
 public:
  const MeshPtr& mesh() const { return mMesh; }

  void OnFrame() override;
  void OnSelectedOverlay() override;
  void OnLabels() override;

  bool drawLabel = false;
  bool drawOnlyWhenSelected = true;
  bool cullBackFaces = true;
  bool showVertices = true;
  bool showTriangles = true;  // Not with drawOnlyWhenSelected.
  bool showNormals = false, showTangents = false, showBiTangents = false;
  float normalsLength = 0.1f;           // In the mesh's units.
  float drawVerticesPercentage = 0.1f;  // The fraction of the vertices whose directions are shown.

 private:
  bool findMesh();
  void drawVertices() const;
  void drawTriangles() const;
  void drawDirections() const;
  void drawDirectionsAt(size_t index) const;
  void drawLine(Vec3 start, Vec3 end, Color color) const;
  bool facesCamera(Vec3 normal) const;

  Editor::LabelStyle mLabelStyle;
  MeshPtr mMesh;
};

}  // namespace Common
