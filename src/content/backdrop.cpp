/*
 * Sets the sky and builds the background object, with its ambience, its three markers and the
 * template for its volumes of motes. The geometry is made once, in moteVolume, and Background
 * receives it inside a template that adds the mesh to each new volume.
 */
#include "content/backdrop.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "simulation/scene/background.h"

namespace Zorvane::Content {
namespace {

constexpr float kfVolumeSize = 150;
constexpr int kiMotesPerVolume = 320;

// A ball of motes, thicker towards its middle so that a narrow view sees enough of them.
MeshPtr moteVolume() {
  MeshData data;
  for (int i = 0; i < kiMotesPerVolume; ++i) {
    const Vec3 direction = Random::onUnitSphere();
    // An exponent of 1/3 would spread the motes evenly through the ball; a larger one draws them
    // inwards. With 0.45, half of them lie within 0.5^0.45 * 75, about 55 units of the middle,
    // instead of about 60.
    const Vec3 centre = direction * std::pow(Random::value(), 0.45f) * (kfVolumeSize / 2);
    const Color hue = Lerp(Color::FromHex(0x6FA8FF), Color::FromHex(0xB99CFF), Random::value());
    const float prominence = Random::value();
    for (const int corner : {0, 1, 2, 0, 2, 3}) data.triangles.push_back(4 * i + corner);
    for (const Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}}) {
      // All four corners start at the centre, and uv says which corner each one is, so the shader
      // must spread them into a square.
      data.vertices.push_back(centre);
      data.colors.push_back(hue.WithAlpha(Lerp(0.25f, 0.65f, prominence)));
      data.uv.push_back(corner);
      // Squaring keeps large motes rare: a prominence of 0.5 gives 0.7 + 0.8 * 0.25 = 0.9, not the
      // midpoint 1.1.
      data.uv1.emplace_back(Lerp(0.7f, 1.5f, prominence * prominence), 0, 0, 0);
    }
  }
  return Mesh::Create(std::move(data));
}

Transform& addMarker(SceneObject& parent, std::string name, float z) {
  Transform& marker = parent.AddChild(std::move(name)).transform();
  marker.setLocalPosition({0, 0, z});
  return marker;
}

}  // namespace

void AddBackdrop() {
  RenderSettings::sky = Material::Create("AtomSky");

  SceneObject& object = SceneObject::Create("Background");
  auto& ambience = object.Add<AudioSource>(AudioClip::Load("Audio/Game/ambience"));
  ambience.loop = ambience.playOnEnable = true;
  ambience.volume = 0.5f;

  auto& background = object.Add<Background>();
  background.axisLengthRange = {0.8f * kfVolumeSize, kfVolumeSize};
  background.particleGapRange = {20, 30};
  background.centerRotationSpeedRange = {-0.02f, 0.02f};
  background.material = Material::Create("Motes");
  background.focalPoint = addMarker(object, "Focal Point", 0);
  background.defocusPoint = addMarker(object, "Defocus Point", 110);
  background.maxDefocusPoint = addMarker(object, "Max Defocus Point", Background::END_Z_DISTANCE);
  // The captures are evaluated once, here, so every volume shares the same motes and material. The
  // background's material must therefore be set before this line.
  background.backgroundObjectPrefab = {
      "Motes", [mesh = moteVolume(), material = background.material](SceneObject& volume) {
        AddMesh(volume, mesh, material);
      }};
}

}  // namespace Zorvane::Content
