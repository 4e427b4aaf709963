// Emits, moves and draws particles, or only draws the records that its owner places. It steps late in the
// frame, in game time.
//
// A particle is a quad whose four vertices all lie at its centre; the shader spreads them out
// (assets/Shaders/Billboard.glsl) from aUv, which is (corner x, corner y: -1 or 1; diameter; age: 0 to 1).
// aTangent is the velocity in the world.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/particles/particle.h"
#include "engine/particles/trail.h"
#include "engine/render/mesh_renderer.h"

namespace Engine {

class ParticleSystem : public Renderer {
 public:
  enum class Space { Local, World };

  // Each particle draws a value between the two.
  struct Spread {
    float low = 0;
    float high = low;
  };
  struct Burst {
    float time = 0;  // Into the cycle.
    int count = 0;
  };
  // Particles leave in a random direction within `angle` degrees of +z, `radius` from the origin.
  struct Shape {
    float angle = 180;
    float radius = 0;
  };
  // Shakes where particles are drawn, leaving their records alone.
  struct NoiseModule {
    float strength = 0;
    float positionAmount = 1;  // The largest shift along an axis, per unit of strength.
    float frequency = 1;       // Radians per unit of space.
    float scrollSpeed = 1;     // Radians per second.
  };
  struct TrailModule {
    bool enabled = false;
    float seconds = 0.3f;
    float width = 1;  // As a fraction of the particle's size.
    MaterialPtr material{};
  };

  explicit ParticleSystem(MaterialPtr material = nullptr) { setSharedMaterial(std::move(material)); }

  void OnEnable() override;
  void OnLateFrame() override;
  void OnDraw(DrawList& list) override;
  void OnDisable() override;

  // Starts the cycle from its beginning; particles already alive live on.
  void Play(bool withChildren = true);
  // Emits no more.
  void Stop() { mbEmitting = false; }
  void Clear() { maParticles.clear(); }
  // For an owner who makes its particles jump.
  void ClearTrails();
  // As many of them as there is room for.
  void Emit(int count);

  bool isEmitting() const { return mbEmitting; }
  // It has particles, or may yet emit some.
  bool isAlive() const { return mbEmitting || !maParticles.empty(); }
  int particleCount() const { return int(maParticles.size()); }
  std::span<const Particle> particles() const { return maParticles; }
  // Copies as many live records as fit, and answers how many.
  int GetParticles(std::span<Particle> buffer) const;
  // The records that have lifetime left become the live ones.
  void SetParticles(std::span<const Particle> records);

  int maxParticles = 256;
  Space simulationSpace = Space::Local;
  bool playOnEnable = true;
  bool looping = false;
  float duration = 0;  // Of one cycle.
  float rateOverTime = 0;
  std::vector<Burst> bursts;
  Shape shape;

  Spread startLifetime{1};
  Spread startSpeed;
  Spread startSize{1};
  Color startColor = Colors::White;
  std::optional<Color> otherStartColor;  // If set, each particle gets a mix of the two.

  Vec3 gravity;             // In the simulation space.
  float drag = 0;           // Per second.
  float windInfluence = 0;  // Wind zones do nothing to a system at 0.
  Gradient colorOverLifetime;
  std::vector<float> sizeOverLifetime;  // Factors, evenly spaced from birth to death.
  NoiseModule noise;
  TrailModule trails;
  bool sortByDistance = false;  // Draws far particles first, as blending needs unless it only adds.

 private:
  void makeRoom();
  void add(const Particle& particle);
  Particle newborn() const;
  void emitBursts(float after, float until);
  void advanceCycle(float seconds);
  void blow(float seconds);
  void move(float seconds);
  void extendTrails();

  Mat4 toWorld() const;
  Vec3 shownPosition(size_t index) const;
  Color shownColor(const Particle& particle) const;
  float shownSize(const Particle& particle) const;

  std::vector<Particle> maParticles;
  std::vector<Trail> maTrails;  // By particle index; empty while trails are off.
  std::vector<std::pair<float, size_t>> maDrawOrder;
  bool mbEmitting = false;
  float mfCycleTime = 0;
  float mfOwedParticles = 0;
};

}  // namespace Engine
