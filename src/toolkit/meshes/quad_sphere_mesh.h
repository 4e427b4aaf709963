// A cube with gridded faces, blown up into a sphere. Neighbouring faces share the vertices of their edge.
#pragma once

#include "toolkit/meshes/mesh_builder.h"

namespace Common::Meshes {

class QuadSphereMesh : public MeshBuilder {
 public:
  static constexpr int QUAD_VERTICES_COUNT = 4;
  static constexpr size_t QUAD_INDICES_COUNT = 6;
  static constexpr size_t CUBE_FACES = 6;

  enum class Edge { Top, Bottom, Left, Right };

  // The vertex indices along the edges of a face. An empty edge is absent.
  struct Border {
    explicit Border(size_t count) : topEdge(count), bottomEdge(count), leftEdge(count), rightEdge(count) {}
    Border(std::vector<int> top, std::vector<int> bottom, std::vector<int> left, std::vector<int> right)
        : topEdge(std::move(top)),
          bottomEdge(std::move(bottom)),
          leftEdge(std::move(left)),
          rightEdge(std::move(right)) {}

    // -1 reads the edge backwards.
    void SetDirection(Edge edge, int direction) { directions.at(size_t(edge)) = direction; }
    int GetVertexIndex(Edge edge, size_t index) const;

    std::vector<int> topEdge, bottomEdge, leftEdge, rightEdge;
    std::array<int, 4> directions{1, 1, 1, 1};
  };

  struct CubeFace {
    CubeFace(Vec3 outward, Vec3 columns, Vec3 rows, size_t segmentsPerSide)
        : faceDirection(outward), xDirection(columns), yDirection(rows), border(segmentsPerSide) {}

    Vec3 faceDirection, xDirection, yDirection;
    Border border;
  };

  // `size` is the diameter; `segmentsPerSide` counts the points along an edge of the cube, at least 2.
  QuadSphereMesh(float size, int segmentsPerSide);

 private:
  // Takes the edges that `border` has from it, and notes all of the face's own in `cubeFace`.
  void createSubdividedQuad(CubeFace& cubeFace, float scale, size_t numSubdivisions, const Border& border);
};

}  // namespace Common::Meshes
