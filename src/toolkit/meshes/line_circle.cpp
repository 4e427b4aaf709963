#include "toolkit/meshes/line_circle.h"

#include <algorithm>

#include "toolkit/meshes/line_mesh.h"

namespace Common::Meshes {
namespace {

// With fewer, the corners are so sharp that shared joints would thin the line.
constexpr int kiFewestSmoothSegments = 16;

// Has neighbouring segments widen in the same direction where they meet, so that a translucent outline shows
// neither notches nor doubly drawn spots.
void shareJoints(std::vector<Vec4>& tangents) {
  for (size_t end = 2; end < tangents.size(); end += 4) {
    for (const size_t corner : {end, end + 1}) {
      Vec4& next = tangents[(corner + 2) % tangents.size()];
      next = tangents[corner] = (tangents[corner] + next) / 2.0f;
    }
  }
}

}  // namespace

void LineCircle::OnFrame() {
  CustomMesh::OnFrame();
  FeedAspectRatio(currentMaterial());
}

void LineCircle::SetProperties(float newRadius, int newSegments, MeshAxis newAxis) {
  radius = newRadius;
  segments = newSegments;
  SetProperties(FaceDirection::Front, newAxis);
}

void LineCircle::updateCachedValues() {
  CustomMesh::updateCachedValues();
  mfRadiusCache = radius;
  miSegmentsCache = segments;
}

bool LineCircle::valuesHaveChanged() const {
  return CustomMesh::valuesHaveChanged() || radius != mfRadiusCache || segments != miSegmentsCache;
}

MeshPtr LineCircle::buildMesh() const {
  const Quat rotation = MeshBuilder::GetRotation(axis);
  const auto point = [&](int k) {
    if (segments <= 0) return Vec3{};
    const float angle = 360 / float(segments) * float(k % segments) * kfDegToRad;
    return rotation * Vec3{-std::cos(angle) * radius, 0, std::sin(angle) * radius};
  };
  const int count = std::max(segments, 1);
  LineMesh circle(size_t(count), false);
  for (int k = 0; k < count; ++k) circle.AddLine(point(k), point(k + 1));
  circle.BuildMesh();
  if (segments >= kiFewestSmoothSegments) shareJoints(circle.mesh()->Edit().tangents);
  return circle.mesh();
}

}  // namespace Common::Meshes
