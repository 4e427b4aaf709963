// Base of the procedural meshes: collects vertices and triangles made around +y, and turns them into a mesh.
#pragma once

#include <vector>

#include "toolkit/meshes/vertex.h"

namespace Common::Meshes {

enum class MeshAxis { PositiveX, PositiveY, PositiveZ, NegativeX, NegativeY, NegativeZ };

enum class FaceDirection { Front, Back, Both };

class MeshBuilder {
 public:
  MeshBuilder(MeshAxis axis, FaceDirection faceDirection);

  // Takes +y to the z axes as they are named, but to -x for PositiveX and to +x for NegativeX. NegativeY is a
  // half turn about y.
  static Quat GetRotation(MeshAxis axis);

  const MeshPtr& mesh() const { return mMesh; }

  // Answers with the vertex's place in the list.
  int AddVertex(const Vertex& vertex);
  void AddTriangle(const Triangle& triangle);
  // The mesh's colour channel carries the bitangents. After Build(true) the builder holds only its mesh, and
  // using it again throws InvalidOperationError.
  void Build(bool clearMemory);

 protected:
  // Two triangles between each pair of neighbours on two rings of vertices.
  void addBand(std::span<const Vertex> previous, std::span<const Vertex> current);

 private:
  void requireLists() const;

  MeshPtr mMesh = Mesh::Create();
  std::vector<Vertex> maVertices;
  std::vector<int> maIndices;
  bool mbVerticesNeedRotating;
  Quat mqMeshRotation;
  FaceDirection meFaceDirection;
  bool mbListsReleased = false;
};

// Every channel of the vertices, with the bitangents as colours.
MeshData ToMeshData(std::span<const Vertex> vertices, std::vector<int> indices);

}  // namespace Common::Meshes
