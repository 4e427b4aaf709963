// The tumbling ball of protons and neutrons. Its object needs a rigid body, which a spring holds near its
// parent, and a sphere collider for the selection ray.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/physics/physics.h"
#include "simulation/nucleus/nucleus_configurations.h"
#include "simulation/particles/subatomic_particle.h"
#include "simulation/rendering/particle_renderable.h"
#include "simulation/selection/selection_ray_cast.h"

namespace Zorvane {

class Nucleus : public Component, public ISelectionRayCollidable {
 public:
  // Above this many nucleons, one collider stands for them all.
  static constexpr int MAX_COLLIDERS = 8;
  static constexpr float HADRON_RADIUS = SubatomicParticles::HADRON_RADIUS;

  // Before it is enabled. Whatever the atom may hold, no more than 20 of each kind are drawn.
  void Initialise(int maxProtons, int maxNeutrons);

  void OnEnable() override;
  void OnFrame() override;
  void OnContact(const Contact&) override;
  void OnDisable() override;

  void SetParticles(int protons, int neutrons);
  void setAnimationSpeed(float speed) { mfAnimationSpeed = speed; }

  const ParticleRenderable& hadronParticleRenderable() const { return mHadronParticleRenderable.value(); }
  // Local, the protons first.
  const std::vector<Vec3>& particlePositions() const { return maParticlePositionsBuffer; }
  float radius() const { return mfOuterRadius; }
  // The drawn nucleon nearest to where the surface faces this way, or -1 if there is none.
  int getParticleIndexFromWorldNormal(Vec3 normal) const;

  // What a pull would take now: a proton from the left half, a neutron from the right.
  SubatomicParticle::Types selectedParticleType() const { return meSelectedParticleType; }
  bool rayCastIsHitting() const override { return mbNucleusIsSelected; }
  SelectionRayCast selectionRayCast() const override { return mSelectionRaycast; }

 private:
  static constexpr int miMaxRendableProtonsCount = 20;
  static constexpr int miMaxRendableNetronsCount = 20;
  static constexpr int miMaxParticleCount = miMaxRendableProtonsCount + miMaxRendableNetronsCount;

  void fitColliders();
  void tumble();
  void testSelectionRay();

  std::optional<ParticleRenderable> mHadronParticleRenderable;
  std::array<float, size_t{3} * miMaxParticleCount> maConfigurationBuffer{};
  std::vector<Vec3> maParticlePositionsBuffer;
  std::vector<Color> maParticleColorBuffer;
  Ref<SphereCollider> mRayCollider;
  std::vector<Ref<SphereCollider>> maColliders;
  float mfRotX = 0, mfRotY = 0, mfRotZ = 0;
  NucleusConfigurations mNucleusConfigurations;
  Ref<ParticleSystem> mHadronParticles;
  float mfAnimationSpeed = 0;
  float mfCenterRadius = 0;  // Of the sphere on which the nucleons' centres lie.
  float mfOuterRadius = 0;
  int miParticleCount = 0;
  int miProtonCount = 0;
  bool mbNucleusIsSelected = false;
  SelectionRayCast mSelectionRaycast;
  Ref<RigidBody> mRigidBody;
  SubatomicParticle::Types meSelectedParticleType = SubatomicParticle::Types::None;
};

}  // namespace Zorvane
