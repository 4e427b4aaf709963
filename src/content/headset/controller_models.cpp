/*
 * Makes each controller as one coloured mesh out of rounded boxes and hoops. addPebble and addHoop
 * describe a surface as a function of two angles, and addSurface samples it and appends the result
 * to the shared MeshData. Once the pieces are in, model computes the normals and wraps the mesh in
 * a template.
 */
#include "content/headset/controller_models.h"

#include "content/theme.h"
#include "engine/render/mesh_renderer.h"

namespace Zorvane::Content {
namespace {

// The figures below are in units of 0.7 mm: the remote's body, 88 units long, comes to about 6 cm.
constexpr float kfMetresPerUnit = 0.0007f;
constexpr Color kShell = Color::FromHex(0x4A5678);
constexpr Color kPaleShell = Color::FromHex(0x8C98B4);
constexpr Color kFace = Color::FromHex(0x171D30);
constexpr Color kLight = Theme::kAccent.WithAlpha(0);

// Adds a closed surface, given as a point for each pair of angles: round the y axis, and round its section.
template <class Surface>
void addSurface(MeshData& mesh, Vec3 centre, float tilt, Color color, float sectionSweep, Surface surface) {
  constexpr int kiAround = 24, kiSection = 12;
  // Indices count from here, so a piece can be added to a mesh that already holds others.
  const int first = int(mesh.vertices.size());
  for (int row = 0; row <= kiSection; ++row) {
    for (int i = 0; i < kiAround; ++i) {
      const Vec3 point = surface(2 * kfPi * float(i) / kiAround, sectionSweep * float(row) / kiSection);
      mesh.vertices.push_back((centre + Euler(tilt, 0, 0) * point) * kfMetresPerUnit);
      mesh.colors.push_back(color);
      // The last row only closes the one before it, so it starts no triangles.
      if (row == kiSection) continue;
      // The remainder joins the last column to the first, which share their vertices. Rows don't
      // wrap: the first and last of a hoop coincide but remain separate.
      const int a = first + row * kiAround + i, b = first + row * kiAround + (i + 1) % kiAround;
      mesh.triangles.insert(mesh.triangles.end(), {a, b, b + kiAround, a, b + kiAround, a + kiAround});
    }
  }
}

// A ball at a `roundness` of 1, and more and more a box below it. `tilt` dips its front, in degrees.
void addPebble(MeshData& mesh, Vec3 centre, Vec3 radii, float tilt, Color color, float roundness = 1) {
  // The power is taken of the absolute value and the sign put back, as a negative base with a
  // fractional exponent gives no number. At a roundness of 0.4, 0.5 becomes 0.76, pushed out
  // towards the box's face.
  const auto boxy = [&](float x) { return std::copysign(std::pow(std::abs(x), roundness), x); };
  addSurface(mesh, centre, tilt, color, kfPi, [&](float around, float down) {
    const float width = boxy(std::abs(std::sin(down)));
    return radii * Vec3{width * boxy(std::cos(around)), boxy(std::cos(down)), width * boxy(std::sin(around))};
  });
}

// A hoop round the y axis; `section` is half its thickness and half its height.
void addHoop(MeshData& mesh, Vec3 centre, float radius, Vec2 section, float tilt, Color color) {
  addSurface(mesh, centre, tilt, color, 2 * kfPi, [&](float around, float turn) {
    const float reach = radius + section.x * std::sin(turn);
    return Vec3{reach * std::cos(around), section.y * std::cos(turn), reach * std::sin(around)};
  });
}

Template model(std::string name, MeshData mesh) {
  mesh.RecalculateNormals();
  // The mesh is created once, with the template, and shared by its instances; each instance gets
  // its own material.
  return {std::move(name), [shared = Mesh::Create(std::move(mesh))](SceneObject& object) {
            AddMesh(object, shared, Material::Create("Controller"));
          }};
}

}  // namespace

Template RemoteModel() {
  MeshData mesh;
  addPebble(mesh, {0, -2, -42}, {20, 7, 44}, 0, kShell, 0.4f);
  addPebble(mesh, {0, -11, -18}, {7, 8, 6}, 0, kPaleShell, 0.6f);  // The trigger.
  addPebble(mesh, {0, 5, -20}, {14, 1.5f, 14}, 0, kFace);          // The touch pad.
  addHoop(mesh, {0, 5.5f, -20}, 14.5f, {1, 1}, 0, kLight);
  addPebble(mesh, {0, 5, -50}, {5, 2, 5}, 0, kPaleShell);
  addPebble(mesh, {0, 5, -66}, {5, 2, 5}, 0, kPaleShell);
  return model("Remote", std::move(mesh));
}

Template HandControllerModel() {
  MeshData mesh;
  addPebble(mesh, {0, -3, -27}, {22, 9, 25}, 0, kShell, 0.75f);
  addPebble(mesh, {0, -21, -52}, {14, 12, 31}, -36, kShell, 0.5f);
  addPebble(mesh, {0, -15, -15}, {7, 9, 7}, 0, kPaleShell);  // The trigger.
  addPebble(mesh, {0, 5.5f, -27}, {18, 2.5f, 21}, 0, kFace);
  addPebble(mesh, {-6, 10, -22}, {2.5f, 5, 2.5f}, 0, kShell);  // The thumbstick.
  addPebble(mesh, {-6, 14, -22}, {6, 2, 6}, 0, kPaleShell);
  addPebble(mesh, {9, 8, -25}, {3.5f, 1.8f, 3.5f}, 0, kPaleShell);
  addPebble(mesh, {4, 8, -37}, {3.5f, 1.8f, 3.5f}, 0, kPaleShell);
  addHoop(mesh, {0, 13, -8}, 27, {2.2f, 5.5f}, -62, kShell);
  // The centre is the ring's, moved 5.3 along its tilted axis. As the ring's half height is 5.5,
  // the light runs along its edge; a change to the ring's tilt or centre has to be carried over
  // here.
  addHoop(mesh, {0, 15.5f, -12.7f}, 27, {0.8f, 0.8f}, -62, kLight);
  return model("Hand Controller", std::move(mesh));
}

}  // namespace Zorvane::Content
