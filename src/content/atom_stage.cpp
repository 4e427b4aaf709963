/*
 * Puts together the scene objects of the two editions. BuildTouchStage and BuildHeadsetStage
 * follow the same order: the camera first, then addSharedStage for what both editions need, then
 * their own selection and free particles. Each returns references to its camera and its free
 * particles. The parts are wired by filling in the fields of a component just after it has been
 * added.
 */
#include "content/atom_stage.h"

#include <fmt/core.h>

#include "content/backdrop.h"
#include "content/particle_looks.h"
#include "engine/render/primitives.h"
#include "simulation/audio/ui_audio_controller.h"
#include "simulation/particles/free_particles.h"
#include "simulation/particles/free_particles_vr.h"
#include "simulation/rendering/particle_builder.h"
#include "simulation/rendering/shell_ring_fit.h"
#include "simulation/scene/camera_controller.h"
#include "simulation/scene/camera_controller_vr.h"
#include "simulation/selection/selected_particle_controller.h"
#include "simulation/selection/selection_component.h"
#include "simulation/selection/selection_manager.h"
#include "simulation/time/time_manager.h"

namespace Zorvane::Content {
namespace {

// The band that the shader "ShellRing" expects.
MeshPtr ringBand() {
  // Neighbouring segments share their vertices, so the band has 2 * 96 = 192 of them.
  constexpr int kiSegments = 96;
  MeshData data;
  for (int i = 0; i < kiSegments; ++i) {
    const float angle = 2 * kfPi * float(i) / kiSegments;
    // Both vertices of a pair lie at the same point of the unit circle and differ only in uv.x, 0
    // or 1. The mesh has no width of its own, so the shader must give it one.
    for (const float side : {0.0f, 1.0f}) {
      data.vertices.emplace_back(std::cos(angle), std::sin(angle), 0);
      data.uv.emplace_back(side, 0);
    }
    // The remainder joins the last segment to the first: for i = 95, corners 0, 1, 3 become 190,
    // 191 and 193 % 192 = 1.
    for (const int corner : {0, 1, 3, 0, 3, 2}) data.triangles.push_back((2 * i + corner) % (2 * kiSegments));
  }
  return Mesh::Create(std::move(data));
}

// The touch edition's loose particles lie on top of the atom and of the panels that hold them.
MaterialPtr onTop(MaterialPtr material) {
  // This changes the material it is given, not a copy, so pass one that nothing else draws with.
  // Without a depth test, whatever is drawn later would still cover the particles, hence the queue
  // as well.
  material->state.depth = RenderState::Depth::Off;
  material->queue = Queue::Overlay;
  return material;
}

// The material is for the loose electrons only; the atom's own come with OrbitingElectronEmitter.
// Touch passes one that ignores depth, the headset one that is left as it was created.
void addSharedStage(const MaterialPtr& freeElectronMaterial) {
  SceneObject& managers = SceneObject::Create("Simulation");
  auto& kinds = managers.Add<SubatomicParticles>();
  kinds.protonColor = kcProton;
  kinds.neutronColor = kcNeutron;
  kinds.electronColor = kcElectron;
  managers.Add<TimeManager>();

  auto& builder = managers.Add<ParticleBuilder>();
  builder.hadronParticlesPrefab = LocalEmitter("Hadron Particles", NucleonMaterial());
  builder.electronParticlesPrefab = OrbitingElectronEmitter();
  builder.explosionPrefab = ExplosionTemplate();

  auto& freeBuilder = managers.Add<ParticleFreeBuilder>();
  freeBuilder.hadronParticlesPrefab = WorldEmitter("Free Hadrons", Material::Create("LooseNucleon"));
  freeBuilder.electronParticlesPrefab = WorldEmitter("Free Electrons", freeElectronMaterial);

  // The backdrop needs a camera and a ParticleBuilder. So it comes after the builder above, and
  // both callers make their camera before they call this function.
  AddInterfaceSounds();
  AddSparks();
  AddBackdrop();
}

// Makes two objects: the particle that is held, and the selection logic that refers to it. The
// particle comes first because the controller takes a reference to it.
void addHeadsetSelection() {
  SceneObject& particle = SceneObject::Create("Selected Particle");
  particle.layer = Physics::kiIgnoreRaysLayer;  // It rides on the pointer's ray.
  // The square gets no material here. The controller below is given one for hadrons and one for
  // electrons.
  AddMesh(particle, Primitives::Square(), nullptr);
  particle.Add<SphereCollider>();
  particle.Add<RigidBody>().drag = 60;

  SceneObject& object = SceneObject::Create("Selection");
  auto& manager = object.Add<SelectionManager>();
  auto& held = object.Add<SelectedParticleController>();
  held.selectedParticle = particle;
  held.hadronMaterial = Material::Create("HeldNucleon");
  held.electronMaterial = ElectronMaterial("HeldElectron");
  manager.selectedParticleController = held;
}

}  // namespace

AtomStage BuildTouchStage() {
  SceneObject& eye = SceneObject::Create("Main Camera");
  eye.transform().setLocalPosition({0, CameraController::CAMERA_Y_LANDSCAPE, CameraController::CAMERA_Z});
  auto& camera = eye.Add<Camera>();
  camera.fieldOfView = 12;
  camera.nearClipPlane = 0.5f;
  eye.Add<CameraController>();

  addSharedStage(onTop(ElectronMaterial("Electron")));
  SceneObject::Create("Selection").Add<SelectionComponent>();
  auto& buckets = SceneObject::Create("Free Particles").Add<FreeParticles>();
  // Nucleons have two looks here: the first keeps its depth state, the second goes through onTop,
  // as the electrons' material above does.
  buckets.hadronsMaterial = NucleonMaterial();
  buckets.hadronUIMaterial = onTop(Material::Create("LooseNucleon"));
  return {camera, buckets};
}

// The position and the controller belong to the rig, and the camera is its child, so moving the
// rig carries the camera along.
AtomStage BuildHeadsetStage() {
  SceneObject& rig = SceneObject::Create("Camera Rig");
  rig.transform().setLocalPosition(kvHeadsetRigPosition);
  rig.Add<CameraControllerVR>();
  auto& camera = rig.AddChild("Main Camera").Add<Camera>();

  addSharedStage(ElectronMaterial("CloudElectron"));
  AddShellRings();
  addHeadsetSelection();
  auto& cloud = SceneObject::Create("Free Particles").Add<FreeParticlesVR>();
  cloud.hadronsMaterial = NucleonMaterial();
  return {camera, cloud};
}

void AddInterfaceSounds() {
  const auto clip = [](std::string_view name) { return AudioClip::Load(fmt::format("Audio/UI/{}", name)); };
  SceneObject& object = SceneObject::Create("Interface Sounds");
  object.Add<AudioSource>();
  auto& sounds = object.Add<UIAudioController>();
  sounds.click = clip("click");
  sounds.click2 = clip("click2");
  sounds.particlePickUp = clip("pick_up");
  // The order is proton, neutron, electron, and must stay so for each particle to keep its sound.
  sounds.particleDrops = {clip("drop_proton"), clip("drop_neutron"), clip("drop_electron")};
  sounds.rejectParticle = clip("reject");
  sounds.elementDiscovered = clip("discovery");
  sounds.congratulations = clip("congratulations");
}

// All the rings share one mesh and one material, so a change of colour on that material shows on
// every ring.
void AddShellRings() {
  const MeshPtr band = ringBand();
  const MaterialPtr material = Material::Create("ShellRing");
  material->setColor(Color::FromHex(0x62D2FF));
  material->SetColor("_RimColor", Color::FromHex(0x7A78FF));
  for (int shell = 0; shell < ElectronShell::MAX_ELECTRON_SHELLS; ++shell) {
    // Names count from 1 but ShellRingFit counts from 0: "ElectronShell_1" holds the fit for shell
    // 0. The mesh sits on a child, so the ring's own scale stays separate from the bubble's
    // transform.
    SceneObject& ring = SceneObject::Create(fmt::format("ElectronShell_{}", shell + 1));
    ring.transform().setLocalScale(0);  // Until the atom grows it.
    SceneObject& bubble = ring.AddChild("Bubble");
    AddMesh(bubble, band, material);
    bubble.Add<ShellRingFit>(shell);
  }
}

}  // namespace Zorvane::Content
