/*
 * Draws a mesh's vertices, triangle edges and vertex directions, in one of two passes. With
 * drawOnlyWhenSelected off, OnFrame does the drawing; with it on, OnSelectedOverlay does, without
 * triangles. Each pass calls findMesh before any draw method, because those dereference mMesh
 * unchecked. All lines end in drawLine, which picks the drawing call that suits the pass.
 */
#include "foundation/debug/debug_mesh_helper.h"

#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/debug/debug_utils.h"

namespace Common {
namespace {
constexpr float kfCrossRadius = 0.1f;
}  // namespace

void DebugMeshHelper::OnFrame() {
  // findMesh comes first so that mesh() is filled in even when this pass draws nothing.
  if (!findMesh() || drawOnlyWhenSelected) return;
  if (showVertices) drawVertices();
  if (showTriangles) drawTriangles();
  if (drawVerticesPercentage > 0) drawDirections();
}

void DebugMeshHelper::OnSelectedOverlay() {
  if (!drawOnlyWhenSelected || !findMesh() || drawVerticesPercentage <= 0) return;
  if (showVertices) drawVertices();
  drawDirections();
}

void DebugMeshHelper::OnLabels() {
  if (drawLabel) DebugUtils::DrawLabelOver(transform().position(), name(), mLabelStyle);
}

// The filter is asked only while mMesh is null. Once found, the mesh is kept.
bool DebugMeshHelper::findMesh() {
  if (const auto* filter = mMesh ? nullptr : sceneObject().Get<MeshFilter>()) mMesh = filter->sharedMesh();
  return mMesh != nullptr;
}

void DebugMeshHelper::drawVertices() const {
  for (const Vec3 vertex : mMesh->data().vertices) {
    DebugUtils::DrawCross(transform().TransformPoint(vertex), kfCrossRadius,
                          [this](Vec3 start, Vec3 end) { drawLine(start, end, Colors::Red); });
  }
}

void DebugMeshHelper::drawTriangles() const {
  const MeshData& data = mMesh->data();
  for (size_t first = 0; first + 2 < data.triangles.size(); first += 3) {
    // The remainder makes corner(3) the first corner again, which closes the outline below.
    const auto corner = [&](size_t i) { return data.vertices.at(size_t(data.triangles[first + i % 3])); };
    if (!facesCamera(Cross(corner(1) - corner(0), corner(2) - corner(0)))) continue;
    for (size_t i = 0; i < 3; ++i) {
      drawLine(transform().TransformPoint(corner(i)), transform().TransformPoint(corner(i + 1)),
               Colors::Grey);
    }
  }
}

void DebugMeshHelper::drawDirections() const {
  const MeshData& data = mMesh->data();
  const auto count = float(std::min(data.normals.size(), data.vertices.size()));
  // Callers make sure the fraction is above 0, or this would divide by zero. 0.1 gives a step of
  // 10, so 100 vertices are sampled at 10, 20 and so on up to 90.
  const float step = 1 / Clamp01(drawVerticesPercentage);
  for (int i = 1; float(i) * step < count; ++i) drawDirectionsAt(size_t(float(i) * step));
}

void DebugMeshHelper::drawDirectionsAt(size_t index) const {
  const MeshData& data = mMesh->data();
  const Vec3 vertex = data.vertices[index], normal = data.normals[index];
  if (!facesCamera(normal)) return;
  const auto draw = [&](Vec3 direction, Color color) {
    drawLine(transform().TransformPoint(vertex),
             transform().TransformPoint(vertex + direction * normalsLength), color);
  };
  if (showNormals) draw(normal, Colors::Red);
  // A mesh may have fewer tangents than normals; its normal is already drawn by now.
  if (index >= data.tangents.size()) return;
  const Vec4 tangent = data.tangents[index];
  if (showTangents) draw(tangent, Colors::Green);
  // A negative w flips the bitangent to the other side.
  if (showBiTangents) draw(Normalised(Cross(normal, tangent) * tangent.w), Colors::Yellow);
}

void DebugMeshHelper::drawLine(Vec3 start, Vec3 end, Color color) const {
  if (!drawOnlyWhenSelected) return Editor::DrawDebugLine(start, end, color);
  Editor::SetOverlayColor(color);
  Editor::DrawOverlayLine(start, end);
}

// Only the sign of the dot product counts, so the normal needs no unit length. Without culling or
// a main camera everything passes.
bool DebugMeshHelper::facesCamera(Vec3 normal) const {
  const Ref<Camera> camera = Camera::main();
  return !cullBackFaces || !camera ||
         Dot(transform().TransformDirection(normal), camera->transform().forward()) < 0;
}

}  // namespace Common
