// The headset edition's cloud of free particles, which streams past the atom and is pulled by the selection
// ray. The static operations do nothing until the scene's instance has started.
#pragma once

#include <array>

#include "engine/core/run_statics.h"
#include "engine/math/shapes.h"
#include "simulation/particles/free_particles_base.h"
#include "simulation/particles/subatomic_particle.h"

namespace Zorvane {

class FreeParticlesVR : public FreeParticlesBase, public ISelectionRayCollidable {
 public:
  using Types = SubatomicParticle::Types;

  static constexpr float FILTERED_OPACITY = 0.05f;
  static constexpr int MAX_FREE_PARTICLES = 100;
  static constexpr int STARTING_PARTICLES_COUNT = 10;
  static constexpr float EXTENTS_HALF_XY = 60;
  static constexpr float EXTENTS_HALF_Z = 100;
  static constexpr float INITIAL_SPEED = 10;
  // These three change the velocity once a frame.
  static constexpr float GRAVITY = 2;
  static constexpr float DRAG = 0.9f;
  static constexpr float ATTRACTION_FACTOR = 4;
  static constexpr float ATTRACTION_RADIUS = 6;
  static constexpr float STRONG_ATTRACTION_FACTOR = 400;  // Units per second.
  static constexpr float PARTICLE_GENERATION_PERIOD_SECONDS = 0.125f;

  // One entry of the pool, in the world.
  class FreeParticle {
   public:
    // None draws a kind at random.
    void Activate(Vec3 position, Vec3 velocity, Types kind);
    void Deactivate() { mbActive = false; }
    void Move();
    // Also stops it.
    void SetPosition(Vec3 position);
    void AttractTowards(Vec3 direction) { mvVelocity += direction; }

    bool IsOutsideExtents() const { return mvPosition.z < -EXTENTS_HALF_Z; }
    bool IsInFrontOfRay(const Ray& ray) const { return Dot(ray.origin - mvPosition, ray.direction) < 0; }
    bool IntersectsRay(const Ray& ray, float radius, Vec3& point) const;

    const SubatomicParticle& prototype() const { return *mPrototype; }
    bool active() const { return mbActive; }
    Vec3 position() const { return mvPosition; }

   private:
    Vec3 mvPosition;
    Vec3 mvVelocity;
    const SubatomicParticle* mPrototype = nullptr;
    bool mbActive = false;
  };

  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;

  static Ref<FreeParticlesVR> GetInstance() { return sInstance; }
  static void AddParticle(Vec3 position, Vec3 velocity, Types kind);
  // The kind of the particle that has been pulled all the way onto the ray, or None.
  static Types selectedParticle();
  static void RemoveSelectedParticle();
  // The distances from the camera over which particles fade out.
  static void setFadeRange(Range range);
  Range fadeRange() const { return mFadeRange; }

  std::span<const FreeParticle> particles() const { return maParticles; }
  // Whether a particle is within the attraction radius of the position.
  bool CheckCollision(Vec3 position) const;
  static Vec3 startPosition();
  static Vec3 farPosition();
  static Vec3 initialVelocity() { return {0, 0, -INITIAL_SPEED}; }

  bool rayCastIsHitting() const override { return mbRayCastIsHitting; }
  SelectionRayCast selectionRayCast() const override { return mSelectionRayCast; }

 private:
  static constexpr Vec3 svGravity{0, 0, -GRAVITY};

  void spawn(Vec3 (*drawPosition)());
  void remove(FreeParticle& particle);
  static bool isWithinReach(const FreeParticle& particle, const Ray& ray);
  void keepAim(const Ray& ray);
  void answerRay(int index, const Ray& ray);
  void reelIn(int index, const Ray& ray);
  void show();

  static inline Ref<FreeParticlesVR> sInstance;
  static inline int siMaxCount = 0;
  static inline const bool sbSetPerRun = RunStatics::ResetBy([] { siMaxCount = 0; });

  float mfGenerateTimer = 0;
  std::array<FreeParticle, MAX_FREE_PARTICLES> maParticles;
  int miActiveParticleCount = 0;
  std::optional<int> miAimedAtIndex;  // The one that this pull may reel in.
  std::optional<int> miSelectedParticleIndex;
  bool mbRayCastIsHitting = false;
  SelectionRayCast mSelectionRayCast;
  Range mFadeRange;
};

}  // namespace Zorvane
