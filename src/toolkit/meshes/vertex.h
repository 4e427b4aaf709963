// What every mesh builder makes its mesh of.
#pragma once

#include <array>
#include <span>

#include "engine/render/mesh.h"
#include "foundation/prelude.h"

namespace Common::Meshes {

// Vertices are numbered as they are made. A builder resets the counter first, so that a vertex's index is
// its place in the builder's list.
class Vertex {
 public:
  explicit Vertex(Vec3 position, Vec2 uv = {}, Vec3 normal = {}, Color color = Colors::White)
      : mvPosition(position), mvUV(uv), mvNormal(normal), mcColor(color) {}
  Vertex(Vec3 position, Vec2 uv, Vec3 normal, Vec4 tangent, Vec3 biTangent)
      : mvPosition(position), mvUV(uv), mvNormal(normal), mvTangent(tangent), mvBiTangent(biTangent) {}
  Vertex(Vec3 position, Vec3 normal, Vec4 tangent) : Vertex(position, {}, normal, tangent, {}) {}

  static void ResetIndexCounter() { siIndex = 0; }

  Vec3 position() const { return mvPosition; }
  Vec2 uv() const { return mvUV; }
  Vec3 normal() const { return mvNormal; }
  Vec4 tangent() const { return mvTangent; }
  Vec3 biTangent() const { return mvBiTangent; }
  Color color() const { return mcColor; }
  int index() const { return miIndex; }

 private:
  static inline int siIndex = 0;

  Vec3 mvPosition;
  Vec2 mvUV;
  Vec3 mvNormal;
  Vec4 mvTangent;
  Vec3 mvBiTangent;
  Color mcColor = Colors::White;
  int miIndex = siIndex++;
};

struct Triangle {
  static constexpr size_t TRIANGLE_INDEX_COUNT = 3;

  Triangle(int i1, int i2, int i3) : indices{i1, i2, i3} {}
  Triangle(const Vertex& v1, const Vertex& v2, const Vertex& v3)
      : indices{v1.index(), v2.index(), v3.index()} {}

  Triangle Reversed() const { return {indices[2], indices[1], indices[0]}; }
  void addToIndices(std::vector<int>& list) const { list.insert(list.end(), indices.begin(), indices.end()); }

  std::array<int, TRIANGLE_INDEX_COUNT> indices;
};

}  // namespace Common::Meshes
