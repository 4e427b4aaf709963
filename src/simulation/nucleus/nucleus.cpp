/*
 * Draws up to 40 nucleons as a tumbling ball and gives it colliders, a mass and an answer to the
 * selection ray. Initialise sizes the buffers and OnEnable makes the renderable; SetParticles
 * needs both to have run. It puts the nucleons' centres on a sphere about the local origin, and
 * the colliders and the index lookup work from those positions and radii. Each frame turns the
 * ball, may test the ray, and pulls the body towards its parent.
 */
#include "simulation/nucleus/nucleus.h"

#include <algorithm>

#include "engine/core.h"
#include "foundation/math/sphere.h"
#include "foundation/platform/platform.h"
#include "simulation/game_flow.h"
#include "simulation/rendering/particle_builder.h"
#include "simulation/selection/selection_manager.h"

namespace Zorvane {
namespace {
constexpr float kfPacking = 0.75f;  // The centres' radius over that of a ball with the nucleons' volume.
constexpr Vec3 kvTumbleRates{0.33f, 0.33f, 2};
constexpr float kfSpringStiffness = 200;
constexpr float kfRayReach = 100;
}  // namespace

// The arguments have no effect. The buffers get 40 entries, enough for any count that SetParticles
// lets through.
void Nucleus::Initialise(int, int) {
  maParticlePositionsBuffer.resize(miMaxParticleCount);
  maParticleColorBuffer.resize(miMaxParticleCount);
  maColliders.reserve(MAX_COLLIDERS);
  mRigidBody = sceneObject().Require<RigidBody>();
  mRayCollider = sceneObject().Require<SphereCollider>();
}

void Nucleus::OnEnable() {
  mHadronParticles =
      ParticleBuilder::BuildParticleEmitter(transform(), SubatomicParticleSystemTypes::Hadrons);
  mHadronParticleRenderable.emplace(*mHadronParticles, miMaxParticleCount,
                                    SubatomicParticles::HADRON_DIAMETER);
}

void Nucleus::OnDisable() {
  if (mHadronParticles) Destroy(mHadronParticles->sceneObject());
}

void Nucleus::SetParticles(int protons, int neutrons) {
  const SubatomicParticle &proton = SubatomicParticles::proton(), &neutron = SubatomicParticles::neutron();
  // 26 protons and 30 neutrons become 20 and 20. The mass further down is also that of the reduced
  // counts.
  miProtonCount = std::min(protons, miMaxRendableProtonsCount);
  const int neutronCount = std::min(neutrons, miMaxRendableNetronsCount);
  miParticleCount = miProtonCount + neutronCount;

  // Eight nucleons of radius r have the volume of a ball of radius 2r, so their centres lie at
  // 1.5r and the outer surface at 2.5r.
  const float volume = Sphere{HADRON_RADIUS}.volume() * float(miParticleCount);
  mfCenterRadius = kfPacking * Sphere::CreateFromVolume(volume).radius();
  mfOuterRadius = mfCenterRadius + HADRON_RADIUS;

  // Throws if there is no nucleon, so callers must pass at least one.
  mNucleusConfigurations.GetConfigurationForParticles(miParticleCount, maConfigurationBuffer);
  for (int i = 0; i < miParticleCount; ++i) {
    const auto point = std::span{maConfigurationBuffer}.subspan(size_t{3} * i);
    maParticlePositionsBuffer.at(i) = Vec3{point[0], point[1], point[2]} * mfCenterRadius;
    maParticleColorBuffer[i] = (i < miProtonCount ? proton : neutron).color();
  }
  mHadronParticleRenderable.value().SetParticles(miParticleCount);
  mHadronParticleRenderable->SetProperties(maParticlePositionsBuffer, maParticleColorBuffer, miParticleCount);

  fitColliders();
  mRigidBody->mass = float(miProtonCount) * proton.mass() + float(neutronCount) * neutron.mass();
}

void Nucleus::fitColliders() {
  const float nucleonRadius = SubatomicParticles::proton().radius();
  // A single nucleon also sits on the sphere of centres, 0.75 of its radius from the origin, so
  // the ray collider has to move onto it.
  const bool isLone = miParticleCount == 1;
  mRayCollider->center = isLone ? maParticlePositionsBuffer.front() : Vec3{};
  mRayCollider->radius = isLone ? nucleonRadius : mfOuterRadius;

  for (const Ref<SphereCollider>& collider : maColliders) Destroy(collider);
  maColliders.clear();
  if (miParticleCount > MAX_COLLIDERS) {
    maColliders.emplace_back(sceneObject().Add<SphereCollider>(mfOuterRadius));
    return;
  }
  for (const Vec3 position : std::span{maParticlePositionsBuffer}.first(miParticleCount)) {
    maColliders.emplace_back(sceneObject().Add<SphereCollider>(nucleonRadius, position));
  }
}

void Nucleus::OnFrame() {
  tumble();
  if (Platform::isVR() && !GameFlow::current().isTutorialActive()) testSelectionRay();
  const Vec3 stretch = transform().parent()->position() - mRigidBody->position();
  // The mass in the force cancels out: a light and a heavy nucleus accelerate alike, by 200 per
  // unit of stretch.
  mRigidBody->AddForce(stretch * mRigidBody->mass * kfSpringStiffness);
}

void Nucleus::OnContact(const Contact&) { SelectionManager::ImpactSelectionWithNucleus(); }

void Nucleus::tumble() {
  const Vec3 turn = kvTumbleRates * (Time::deltaTime() * mfAnimationSpeed);
  mfRotX = Repeat(mfRotX + turn.x, 360);
  mfRotY = Repeat(mfRotY + turn.y, 360);
  mfRotZ = Repeat(mfRotZ + turn.z, 360);
  transform().setRotation(Euler(mfRotX, 0, 0) * Euler(0, mfRotY, 0) * Euler(0, 0, mfRotZ));
}

void Nucleus::testSelectionRay() {
  using enum SubatomicParticle::Types;
  const std::optional<RayHit> hit = mRayCollider->Raycast(SelectionManager::selectionRay(), kfRayReach);
  mbNucleusIsSelected = hit.has_value();
  mSelectionRaycast = hit ? SelectionRayCast{hit->point, hit->normal} : SelectionRayCast{};
  meSelectedParticleType = None;
  if (hit && SelectionManager::isSelecting()) meSelectedParticleType = hit->normal.x >= 0 ? Neutron : Proton;
}

int Nucleus::getParticleIndexFromWorldNormal(Vec3 normal) const {
  if (miParticleCount == 0) return -1;
  // The positions are local and the ball tumbles, so the world direction must be turned into local
  // space before they are compared.
  const Vec3 spot = transform().InverseTransformDirection(normal) * mfCenterRadius;
  // Entries beyond the count may remain from a larger nucleus.
  const auto drawn = std::span{maParticlePositionsBuffer}.first(miParticleCount);
  return int(std::ranges::min_element(drawn, {}, [&](Vec3 p) { return LengthSquared(p - spot); }) -
             drawn.begin());
}

}  // namespace Zorvane
