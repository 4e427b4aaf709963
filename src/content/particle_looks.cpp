/*
 * Sets up particle systems for nucleons, electrons, sparks and explosions. The emitter functions
 * return templates whose work runs when an object is built from them, while AddSparks creates its
 * objects at once. Small helpers set shared defaults and return the system, so that callers can
 * override single values afterwards. Bursts are paired with a puff, a child object with a particle
 * system of its own.
 */
#include "content/particle_looks.h"

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "simulation/rendering/electron_renderable.h"
#include "simulation/rendering/particle_explosion.h"

namespace Zorvane::Content {
namespace {

ParticleSystem& addPlacedParticles(SceneObject& object, const MaterialPtr& material) {
  auto& system = object.Add<ParticleSystem>(material);
  system.maxParticles = 100;
  system.playOnEnable = false;
  // Additive blending gives the same result in any order, so sorting is skipped. Other blends need
  // it. A null material is allowed and counts as unsorted.
  system.sortByDistance = material && material->state.blend != RenderState::Blend::Add;
  return system;
}

// One burst of sparks that slow down and fade.
ParticleSystem& addBurst(SceneObject& object, int count) {
  auto& sparks = object.Add<ParticleSystem>(Material::Create("Spark"));
  sparks.bursts = {{0, count}};
  // Full strength until 45% of a spark's life, then a fade to nothing.
  sparks.colorOverLifetime.keys = {{0.45f, Colors::White}, {1, Colors::White.WithAlpha(0)}};
  sparks.sizeOverLifetime = {1, 0.9f, 0.5f};
  return sparks;
}

// A light that swells and dies away.
ParticleSystem& addPuff(SceneObject& parent, Color color, float size, float seconds) {
  auto& puff = parent.AddChild("Puff").Add<ParticleSystem>(Material::Create("Puff"));
  // The burst is a single particle, so a limit of 2 leaves room for one more if it is played again
  // before the first has died.
  puff.maxParticles = 2;
  puff.bursts = {{0, 1}};
  puff.startColor = color;
  puff.startSize = {size};
  puff.startLifetime = {seconds};
  puff.sizeOverLifetime = {0.5f, 0.85f, 1};
  puff.colorOverLifetime.keys = {
      {0, Colors::White}, {0.35f, Colors::White.WithAlpha(0.4f)}, {1, Colors::White.WithAlpha(0)}};
  return puff;
}

void addSparks(std::string name, Color color, float radius, ParticleSystem::Spread speed) {
  SceneObject& object = SceneObject::Create(std::move(name));
  auto& sparks = addBurst(object, 44);
  // Playing on enable is turned off here and again on the puff, since each is a system of its own.
  // Missing either would set it off as soon as the object is enabled.
  sparks.playOnEnable = false;
  sparks.shape.radius = radius;
  sparks.startSpeed = speed;
  sparks.startLifetime = {0.35f, 0.8f};
  sparks.startSize = {0.14f, 0.3f};
  sparks.startColor = color;
  sparks.otherStartColor = Lerp(color, Colors::White, 0.4f);
  sparks.drag = 3.5f;
  // The light grows with the spark's source: a radius of 0.8 gives a size of 7.8.
  addPuff(object, color.WithAlpha(0.5f), 7 + radius, 0.4f).playOnEnable = false;
}

}  // namespace

const MaterialPtr& NucleonMaterial() {
  // Made on the first call and then kept, so every caller shares it and a change to it shows
  // everywhere. The reference stays valid while the program runs.
  static const MaterialPtr sMaterial = Material::Create("Nucleon");
  return sMaterial;
}

MaterialPtr ElectronMaterial(std::string_view shaderName) {
  // A new material for each call, so changing one leaves the others alone.
  MaterialPtr material = Material::Create(shaderName);
  material->setColor(kcElectron);
  return material;
}

Template LocalEmitter(std::string name, MaterialPtr material) {
  // The template holds the material by value, which keeps it alive, and every object built from
  // this template uses that same one.
  return {std::move(name), [material](SceneObject& object) { addPlacedParticles(object, material); }};
}

Template WorldEmitter(std::string name, MaterialPtr material) {
  return {std::move(name), [material](SceneObject& object) {
            // World space leaves particles where they are when the emitter moves.
            addPlacedParticles(object, material).simulationSpace = ParticleSystem::Space::World;
          }};
}

Template OrbitingElectronEmitter() {
  return {"Electron Particles", [](SceneObject& object) {
            // The materials are made inside the function, so each object built gets its own pair,
            // unlike with the two emitters above.
            auto& electrons = addPlacedParticles(object, ElectronMaterial("Electron"));
            // Replaces the limit of 100 from addPlacedParticles, so that as many electrons fit as
            // the simulation may draw.
            electrons.maxParticles = ElectronRenderable::kiMostDrawn;
            electrons.trails = {true, 0.38f, 0.17f, ElectronMaterial("Trail")};
            electrons.noise = {.positionAmount = 0.1f, .frequency = 0.55f, .scrollSpeed = 7};
          }};
}

Template ExplosionTemplate() {
  return {"Explosion", [](SceneObject& object) {
            // Neither this burst nor its puff has playOnEnable turned off, unlike those of
            // addSparks.
            auto& embers = addBurst(object, 240);
            embers.shape.radius = 0.6f;
            embers.startSpeed = {5, 26};
            embers.startLifetime = {0.7f, 1.7f};
            embers.startSize = {0.14f, 0.36f};
            embers.startColor = Color::FromHex(0xFF5A2A);
            embers.otherStartColor = Color::FromHex(0xFFD27A);
            // These keys replace those of addBurst: embers begin to fade and shift in colour from
            // the start, and lose green and blue unevenly on the way to transparent.
            embers.colorOverLifetime.keys = {
                {0, Colors::White}, {0.5f, {1, 0.75f, 0.8f, 0.9f}}, {1, {0.7f, 0.3f, 1, 0}}};
            embers.drag = 2.2f;
            embers.windInfluence = 1.3f;
            addPuff(object, Color::FromHex(0xFF9450, 0.75f), 16, 0.7f);

            object.Add<AudioSource>().isPositioned = true;
            auto& explosion = object.Add<ParticleExplosion>();
            explosion.radius = 4;
            explosion.windZoneMainRange = {-6, -1};
            explosion.windZoneRadiusRange = {10, 18};
            explosion.windZonePulseFrequencyRange = {0.5f, 2};
            explosion.explosionClose = AudioClip::Load("Audio/Game/explosion_close");
            explosion.explosionDistant = AudioClip::Load("Audio/Game/explosion_distant");
          }};
}

void AddSparks() {
  addSparks("VfxBrightSparksProton", kcProton, 0.8f, {7, 20});
  addSparks("VfxBrightSparksNeutron", kcNeutron, 0.8f, {7, 20});
  // Electron sparks start on a sphere of the orbit's starting radius, and are slower than those of
  // the nucleons.
  addSparks("VfxBrightSparksElectron", kcElectron, ElectronRenderable::ORBIT_RADIUS_START, {2, 11});
}

}  // namespace Zorvane::Content
