// The surface r = sin(m0 phi)^m1 + cos(m2 phi)^m3 + sin(m4 theta)^m5 + cos(m6 theta)^m7, with phi down from
// +y.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "toolkit/meshes/mesh_builder.h"

namespace Common {

class SphericalHarmonicSphereMesh : public Meshes::MeshBuilder {
 public:
  static constexpr float TWOPI = 2 * kfPi;

  // A grid of `resolution` cells each way. With every coefficient 0 it is the sphere of radius 4.
  // The normals are not of unit length.
  explicit SphericalHarmonicSphereMesh(int resolution, const std::array<int, 8>& coefficients = {});

  Vec3 eval(float theta, float phi) const;

 private:
  int addCorner(Vec2 angles, Vec2 cell);

  std::array<int, 8> m;
};

// Builds such a surface when it starts, for whoever wants to show it.
class SphericalHarmonicSphere : public Component {
 public:
  void OnStart() override { mMesh.emplace(resolution); }

  // Null before the start.
  MeshPtr mesh() const { return mMesh ? mMesh->mesh() : nullptr; }

  int resolution = 1;

 private:
  std::optional<SphericalHarmonicSphereMesh> mMesh;
};

}  // namespace Common
