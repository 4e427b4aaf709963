// Builds one vertex-coloured mesh out of simple solids, for the shader "Model".
#pragma once

#include <functional>
#include <vector>

#include "engine/render/mesh.h"
#include "foundation/prelude.h"

namespace Zorvane::Content {

struct Paint {
  enum class Finish {
    Lit,
    Glowing,  // The colour is shown as it is.
    Signal,   // Glows in the material's "_RimColor".
  };

  static constexpr Paint Lit(uint32_t rgb) { return {Color::FromHex(rgb), Finish::Lit}; }
  static constexpr Paint Glowing(uint32_t rgb) { return {Color::FromHex(rgb), Finish::Glowing}; }

  Color color;
  Finish finish;
};

// How a profile is turned about the y axis. Angles are degrees from +z towards +x.
struct Turn {
  int steps = 24;
  float from = 0, to = 360;
  bool smooth = false;  // The profile is a curve, not a row of edges.
  float stretch = 0;    // Moves the two halves this far apart along x, each way.
};

// A pen that adds to a mesh in a frame of its own; it is cheap to copy.
class Modeller {
 public:
  struct Spot {
    Vec3 position;
    Color color;
  };

  explicit Modeller(MeshData& mesh) : mMesh(&mesh) {}

  // The same mesh, in a frame placed within this one.
  Modeller At(Vec3 position, Vec3 eulerDegrees = {}) const;
  // Turned about y, then moved out along the new z.
  Modeller Around(float degrees, float radius, float height = 0) const;

  // These stand on `base`.
  void Box(Vec3 base, Vec3 size, Paint paint) const;
  void Cylinder(Vec3 base, float radius, float height, Paint paint, int steps = 20) const;
  void Dome(Vec3 base, float radius, Paint paint, int steps = 24) const;

  void Ball(Vec3 centre, float radius, Paint paint, int steps = 12) const;
  void Beam(Vec3 from, Vec3 to, float thickness, Paint paint) const;
  // Upright and seen from -z.
  void Pane(Vec3 centre, Vec2 size, Paint paint) const;
  // Points are (radius, height); going upwards makes a face that looks outwards, going inwards one that looks
  // up.
  void Lathe(const std::vector<Vec2>& profile, Paint paint, const Turn& turn = {}) const;
  // Both lie about the y axis: a flat band that looks up, and a round tube.
  void Band(float radius, float width, float height, Paint paint, const Turn& turn = {}) const;
  void Hoop(float radius, float thickness, float height, Paint paint, Turn turn = {}) const;
  // An unlit grid; `spotAt` takes two fractions.
  void Sheet(int columns, int rows, Vec3 seenFrom, const std::function<Spot(Vec2)>& spotAt) const;

 private:
  int addVertex(Vec3 position, Vec3 normal, Paint paint) const;
  // Corners in order, either way round: the face looks along the first one's normal.
  void addQuad(int a, int b, int c, int d) const;

  MeshData* mMesh;
  Pose mFrame;
};

MeshPtr Model(const std::function<void(Modeller)>& build);

}  // namespace Zorvane::Content
