/*
 * Turns simple solids into vertices and triangles of one shared mesh. A Modeller is a pointer to
 * that mesh and a frame; placing one returns a copy with a new frame, so nested parts never
 * disturb their parent. The round solids all go through Lathe and the beam through Box, and in the
 * end everything passes through addVertex and addQuad, which alone write to the mesh.
 */
#include "content/headset/modeller.h"

namespace Zorvane::Content {
namespace {

constexpr float kfShadeAtTheFoot = 0.72f;

// Gives steps + 1 points, both ends included; steps must be at least 1, as it is divided by.
std::vector<Vec2> arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, int steps) {
  std::vector<Vec2> points;
  for (int i = 0; i <= steps; ++i) {
    const float angle = Lerp(fromDegrees, toDegrees, float(i) / float(steps)) * kfDegToRad;
    points.push_back(centre + radius * Vec2{std::cos(angle), std::sin(angle)});
  }
  return points;
}

}  // namespace

Modeller Modeller::At(Vec3 position, Vec3 eulerDegrees) const {
  Modeller inner = *this;
  // The offset is turned by the outer frame before it is added: inside a frame turned 90 degrees
  // about y, a step along z goes along the outer x.
  inner.mFrame = {mFrame.position + mFrame.rotation * position, mFrame.rotation * Euler(eulerDegrees)};
  return inner;
}

Modeller Modeller::Around(float degrees, float radius, float height) const {
  return At({}, {0, degrees, 0}).At({0, height, radius});
}

int Modeller::addVertex(Vec3 position, Vec3 normal, Paint paint) const {
  mMesh->vertices.push_back(mFrame.position + mFrame.rotation * position);
  mMesh->normals.push_back(mFrame.rotation * normal);
  mMesh->colors.push_back(paint.color);
  // The two flags are (0, 0) for Lit, (1, 0) for Glowing and (1, 1) for Signal. The four lists
  // grow together, so one index fits them all.
  mMesh->uv.emplace_back(paint.finish != Paint::Finish::Lit, paint.finish == Paint::Finish::Signal);
  return int(mMesh->vertices.size()) - 1;
}

void Modeller::addQuad(int a, int b, int c, int d) const {
  const auto at = [this](int index) { return mMesh->vertices[size_t(index)]; };
  // The diagonals give the face's direction even where two neighbouring corners coincide, as at
  // the tip of a dome. If it opposes the normal, swapping b and d reverses the winding.
  if (Dot(Cross(at(c) - at(a), at(d) - at(b)), mMesh->normals[size_t(a)]) < 0) std::swap(b, d);
  mMesh->triangles.insert(mMesh->triangles.end(), {a, b, c, a, c, d});
}

void Modeller::Box(Vec3 base, Vec3 size, Paint paint) const {
  for (const Vec3 normal : {kvRight, -kvRight, kvUp, -kvUp, kvForward, -kvForward}) {
    // Shifting the components round gives two vectors square to the normal: for (1, 0, 0) they are
    // (0, 0, 1) and (0, 1, 0).
    const Vec3 across{normal.y, normal.z, normal.x}, along{normal.z, normal.x, normal.y};
    const auto corner = [&](Vec3 offset) {
      Paint shaded = paint;
      // Only the lower corners are darkened, so a lit side shades gradually towards its foot;
      // glowing paint must keep its colour.
      if ((normal + offset).y < 0 && paint.finish == Paint::Finish::Lit)
        shaded.color = paint.color * kfShadeAtTheFoot;
      return addVertex(base + (normal + offset + kvUp) * size / 2.0f, normal, shaded);
    };
    const int first = corner(-across - along);
    for (const Vec3 offset : {along - across, across + along, across - along}) corner(offset);
    addQuad(first, first + 1, first + 2, first + 3);
  }
}

void Modeller::Cylinder(Vec3 base, float radius, float height, Paint paint, int steps) const {
  // Up the wall, then inwards over the top; there is no face underneath.
  At(base).Lathe({{radius, 0}, {radius, height}, {0, height}}, paint, {steps});
}

void Modeller::Dome(Vec3 base, float radius, Paint paint, int steps) const {
  // A quarter of the steps keeps the facets even: 24 steps make 15 degrees each way round and up.
  At(base).Lathe(arc({}, radius, 0, 90, steps / 4), paint, {.steps = steps, .smooth = true});
}

void Modeller::Ball(Vec3 centre, float radius, Paint paint, int steps) const {
  At(centre).Lathe(arc({}, radius, -90, 90, steps / 2), paint, {.steps = steps, .smooth = true});
}

void Modeller::Beam(Vec3 from, Vec3 to, float thickness, Paint paint) const {
  Modeller along = At(from);
  // The quarter turn lays the box's upward axis along the line. The two ends must differ, or there
  // is no direction to look in; a lit beam is darkest at `from`.
  along.mFrame.rotation = mFrame.rotation * LookRotation(to - from) * Euler(90, 0, 0);
  along.Box({}, {thickness, Distance(from, to), thickness}, paint);
}

void Modeller::Pane(Vec3 centre, Vec2 size, Paint paint) const {
  const int first = int(mMesh->vertices.size());
  for (const Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}}) {
    addVertex(centre + Vec3{corner * size / 2.0f, 0}, -kvForward, paint);
  }
  addQuad(first, first + 1, first + 2, first + 3);
}

void Modeller::Lathe(const std::vector<Vec2>& profile, Paint paint, const Turn& turn) const {
  const auto addCircle = [&](Vec2 point, Vec2 tangent) {
    const int first = int(mMesh->vertices.size());
    // An upward edge (0, 1) gives the outward normal (1, 0), and an inward edge (-1, 0) gives (0,
    // 1), which looks up.
    const Vec2 normal = Normalised(Vec2{tangent.y, -tangent.x});
    for (int step = 0; step <= turn.steps; ++step) {
      const Vec3 out = AngleAxis(Lerp(turn.from, turn.to, float(step) / float(turn.steps)), kvUp) * kvForward;
      // The clamp acts almost as a sign: either half moves by the full stretch, while points at x
      // = 0 stay and are joined to both by straight pieces.
      const Vec3 shift = kvRight * turn.stretch * Clamp(100 * out.x, -1, 1);
      addVertex(out * point.x + kvUp * point.y + shift, out * normal.x + kvUp * normal.y, paint);
    }
    return first;
  };
  int lower = 0;
  for (size_t i = 1; i < profile.size(); ++i) {
    const Vec2 edge = profile[i] - profile[i - 1];
    // A hard edge needs a circle of its own with its own normal; a smooth profile reuses the last
    // circle, whose normal follows the points on both sides.
    if (i == 1 || !turn.smooth) lower = addCircle(profile[i - 1], edge);
    const bool bends = turn.smooth && i + 1 < profile.size();
    const int upper = addCircle(profile[i], bends ? profile[i + 1] - profile[i - 1] : edge);
    for (int step = 0; step < turn.steps; ++step) {
      addQuad(lower + step, upper + step, upper + step + 1, lower + step + 1);
    }
    lower = upper;
  }
}

void Modeller::Band(float radius, float width, float height, Paint paint, const Turn& turn) const {
  Lathe({{radius + width / 2, height}, {radius - width / 2, height}}, paint, turn);
}

void Modeller::Hoop(float radius, float thickness, float height, Paint paint, Turn turn) const {
  turn.smooth = true;
  Lathe(arc({radius, height}, thickness / 2, -90, 270, 6), paint, turn);
}

void Modeller::Sheet(int columns, int rows, Vec3 seenFrom, const std::function<Spot(Vec2)>& spotAt) const {
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const Spot spot = spotAt(Vec2{column, row} / Vec2{columns, rows});
      const int last = addVertex(spot.position, Normalised(seenFrom - spot.position),
                                 {spot.color, Paint::Finish::Glowing});
      // A row holds columns + 1 vertices, so with 4 columns vertex 6 joins 5, 0 and 1. The normals
      // point to `seenFrom`, and so the faces turn that way.
      if (row > 0 && column > 0) addQuad(last, last - 1, last - columns - 2, last - columns - 1);
    }
  }
}

MeshPtr Model(const std::function<void(Modeller)>& build) {
  MeshData data;
  // The mesh data lives only in this function, so `build` must not keep its Modeller or a copy.
  build(Modeller{data});
  return Mesh::Create(std::move(data));
}

}  // namespace Zorvane::Content
