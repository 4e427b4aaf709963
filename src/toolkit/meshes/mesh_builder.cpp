/*
 * Gathers vertices and indices in lists, converts them into mesh channels and turns the result to
 * the chosen axis. The lists themselves stay unrotated, so Build(false) can be repeated without
 * turning the shape twice. Build(true) releases them, and the guard at the start of each operation
 * on the lists then throws.
 */
#include "toolkit/meshes/mesh_builder.h"

#include "engine/core/errors.h"

namespace Common::Meshes {
namespace {

void rotate(MeshData& data, Quat rotation) {
  for (Vec3& position : data.vertices) position = rotation * position;
  for (Vec3& normal : data.normals) normal = rotation * normal;
  // Only the direction turns; w is carried over unchanged.
  for (Vec4& tangent : data.tangents) tangent = {rotation * Vec3(tangent), tangent.w};
  for (Color& color : data.colors) {
    // The colours hold bitangents here, so they must turn with the normals and tangents.
    const Vec3 biTangent = rotation * Vec3{color.r, color.g, color.b};
    color = {biTangent.x, biTangent.y, biTangent.z};
  }
}

}  // namespace

MeshBuilder::MeshBuilder(MeshAxis axis, FaceDirection faceDirection)
    : mbVerticesNeedRotating(axis != MeshAxis::PositiveY),
      mqMeshRotation(GetRotation(axis)),
      meFaceDirection(faceDirection) {
  Vertex::ResetIndexCounter();
}

Quat MeshBuilder::GetRotation(MeshAxis axis) {
  switch (axis) {
    case MeshAxis::PositiveX:
      return Euler(0, 0, 90);
    case MeshAxis::PositiveZ:
      return Euler(90, 0, 0);
    case MeshAxis::NegativeX:
      return Euler(0, 0, -90);
    case MeshAxis::NegativeY:
      return Euler(0, 180, 0);
    case MeshAxis::NegativeZ:
      return Euler(-90, 0, 0);
    default:
      return {};
  }
}

int MeshBuilder::AddVertex(const Vertex& vertex) {
  requireLists();
  maVertices.push_back(vertex);
  return int(maVertices.size()) - 1;
}

void MeshBuilder::AddTriangle(const Triangle& triangle) {
  requireLists();
  if (meFaceDirection != FaceDirection::Back) triangle.addToIndices(maIndices);
  // Both adds the triangle twice, once in each winding, over the same vertices.
  if (meFaceDirection != FaceDirection::Front) triangle.Reversed().addToIndices(maIndices);
}

void MeshBuilder::addBand(std::span<const Vertex> previous, std::span<const Vertex> current) {
  // Rings of 4 vertices give 3 quads, or 6 triangles. The last vertex is not joined to the first,
  // so a closed ring must repeat its first vertex at the end. The previous ring needs at least as
  // many vertices as the current one.
  for (size_t k = 0; k + 1 < current.size(); ++k) {
    AddTriangle({current[k + 1], previous[k], current[k]});
    AddTriangle({current[k + 1], previous[k + 1], previous[k]});
  }
}

void MeshBuilder::Build(bool clearMemory) {
  requireLists();
  MeshData& data = mMesh->Edit() = ToMeshData(maVertices, maIndices);
  if (mbVerticesNeedRotating) rotate(data, mqMeshRotation);
  if (!clearMemory) return;
  maVertices = std::vector<Vertex>();
  maIndices = std::vector<int>();
  mbListsReleased = true;
}

void MeshBuilder::requireLists() const {
  if (mbListsReleased) throw InvalidOperationError("the mesh builder has been built and cleared");
}

MeshData ToMeshData(std::span<const Vertex> vertices, std::vector<int> indices) {
  MeshData data{.triangles = std::move(indices)};
  // Each vertex adds one entry to every channel, so an index means the same vertex in all of them.
  for (const Vertex& vertex : vertices) {
    data.vertices.push_back(vertex.position());
    data.uv.push_back(vertex.uv());
    data.normals.push_back(vertex.normal());
    data.tangents.push_back(vertex.tangent());
    data.colors.push_back({vertex.biTangent().x, vertex.biTangent().y, vertex.biTangent().z});
  }
  return data;
}

}  // namespace Common::Meshes
