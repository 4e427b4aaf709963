/*
 * Sums, for each vertex, the directions in which u and v grow over its triangles, then makes the u
 * sum a tangent at right angles to the normal.
 */
#include "toolkit/meshes/tangents.h"

#include <algorithm>

#include "engine/core/errors.h"

namespace Common {

std::vector<Vec4> Tangents::Generate(const Mesh& mesh) {
  const MeshData& data = mesh.data();
  const size_t count = data.vertices.size();
  // A negative index becomes a huge size_t, so the same comparison catches it.
  if (data.normals.size() < count || data.uv.size() < count ||
      std::ranges::any_of(data.triangles, [&](int index) { return size_t(index) >= count; })) {
    throw IndexOutOfRangeError(
        "tangents need a position, a normal and a texture coordinate for every vertex");
  }

  std::vector<Vec3> alongU(count), alongV(count);
  for (size_t i = 0; i + 2 < data.triangles.size(); i += 3) {
    const Triangle triangle{data.triangles[i], data.triangles[i + 1], data.triangles[i + 2]};
    const auto [a, b, c] = triangle.index;
    const Vec3 edge1 = data.vertices[b] - data.vertices[a], edge2 = data.vertices[c] - data.vertices[a];
    const Vec2 uv1 = data.uv[b] - data.uv[a], uv2 = data.uv[c] - data.uv[a];
    // Signed, and negative where the texture is mirrored. With uv1 = (1, 0) and uv2 = (0, 1) it is
    // 1, and the sums gain edge1 and edge2.
    const float area = uv1.x * uv2.y - uv2.x * uv1.y;
    for (const size_t corner : triangle.index) {
      alongU[corner] += (edge1 * uv2.y - edge2 * uv1.y) / area;
      alongV[corner] += (edge2 * uv1.x - edge1 * uv2.x) / area;
    }
  }

  std::vector<Vec4> tangents;
  tangents.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const Vec3 normal = data.normals[i], u = alongU[i];
    // Subtracting the part along the normal gives a right angle only if the normal has unit
    // length.
    tangents.emplace_back(Normalised(u - normal * Dot(normal, u)), Sign(Dot(Cross(normal, u), alongV[i])));
  }
  return tangents;
}

}  // namespace Common
