/*
 * Samples the surface on a grid of angles and joins the samples into triangles. The constructor
 * walks the cells, addCorner makes a vertex of each corner, and eval supplies the points for both
 * its position and its normal. Cells share no vertices: a resolution of 8 makes 256 vertices and
 * 128 triangles.
 */
#include "toolkit/meshes/spherical_harmonic_sphere.h"

#include <utility>

#include "foundation/math/vector_extensions.h"

namespace Common {

using namespace Meshes;

SphericalHarmonicSphereMesh::SphericalHarmonicSphereMesh(int resolution,
                                                         const std::array<int, 8>& coefficients)
    : MeshBuilder(MeshAxis::PositiveY, FaceDirection::Front), m(coefficients) {
  const Vec2 cell = Vec2{TWOPI, kfPi} / float(resolution);
  for (int i = 0; i < resolution; ++i) {
    for (int j = 0; j < resolution; ++j) {
      const Vec2 corner = cell * Vec2{i, j}, opposite = corner + cell;
      const int q0 = addCorner(corner, cell);
      const int q1 = addCorner({opposite.x, corner.y}, cell);
      const int q2 = addCorner(opposite, cell);
      const int q3 = addCorner({corner.x, opposite.y}, cell);
      AddTriangle({q0, q1, q2});
      AddTriangle({q0, q2, q3});
    }
  }
  Build(true);
}

Vec3 SphericalHarmonicSphereMesh::eval(float theta, float phi) const {
  float r = 0;
  // With m0 = 1, m1 = 2 and the rest 0, r is sin(phi)^2 + 3, which is 3 at the poles and 4 at the
  // equator.
  for (const auto [first, angle] : {std::pair{size_t(0), phi}, std::pair{size_t(4), theta}}) {
    r += std::pow(std::sin(float(m[first]) * angle), float(m[first + 1]));
    r += std::pow(std::cos(float(m[first + 2]) * angle), float(m[first + 3]));
  }
  return {r * std::sin(phi) * std::cos(theta), r * std::cos(phi), r * std::sin(phi) * std::sin(theta)};
}

int SphericalHarmonicSphereMesh::addCorner(Vec2 angles, Vec2 cell) {
  // The normal comes from two further points of the surface, a tenth of a cell away along each
  // angle.
  const Vec2 nearby = angles + cell / 10.0f;
  const Vec3 position = eval(angles.x, angles.y);
  const Vec3 normal =
      Vector3Extensions::CalculateNormal(position, eval(nearby.x, angles.y), eval(angles.x, nearby.y));
  return AddVertex(Vertex(position, Vec2{}, normal));
}

}  // namespace Common
