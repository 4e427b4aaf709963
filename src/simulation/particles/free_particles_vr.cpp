/*
 * Runs the headset's cloud of drifting particles in a fixed pool of slots. Each frame may add a
 * particle, chooses the one the player aims at, then moves all active ones and lets those near the
 * selection ray respond. While the player selects, neighbours are drawn to the ray, and the aimed
 * one, once hit, is reeled in until it counts as selected. Finally the active ones are packed into
 * the base class's buffers and drawn. Outside VR the object removes itself without registering,
 * which leaves the static operations idle.
 */
#include "simulation/particles/free_particles_vr.h"

#include <algorithm>

#include "engine/core.h"
#include "engine/render/camera.h"
#include "foundation/math/sphere.h"
#include "foundation/platform/platform.h"
#include "simulation/game_flow.h"
#include "simulation/selection/selection_manager.h"

namespace Zorvane {

void FreeParticlesVR::FreeParticle::Activate(Vec3 position, Vec3 velocity, Types kind) {
  mvPosition = position;
  mvVelocity = velocity;
  // None asks for a random kind. The draw is by number, so the real kinds must be numbered from 0
  // with None after them.
  if (kind == Types::None) kind = Types(Random::Between(0, int(Types::None)));
  mPrototype = &SubatomicParticles::GetFromType(kind);
  mbActive = true;
}

void FreeParticlesVR::FreeParticle::Move() {
  mvVelocity = (mvVelocity + svGravity) * DRAG;
  mvPosition += mvVelocity * Time::deltaTime();
}

void FreeParticlesVR::FreeParticle::SetPosition(Vec3 position) {
  mvPosition = position;
  // Without this, a particle being reeled in would keep the speed from its earlier drift.
  mvVelocity = {};
}

bool FreeParticlesVR::FreeParticle::IntersectsRay(const Ray& ray, float radius, Vec3& point) const {
  return Sphere{mvPosition, radius}.Intersects(ray, point);
}

void FreeParticlesVR::OnStart() {
  if (!Platform::isVR()) {
    setEnabled(false);
    return Destroy(sceneObject());
  }
  // Must precede the spawning below, because AddParticle finds the pool through it.
  sInstance = this;
  // Either buffer can hold the whole pool, since all particles may be of the same sort.
  Initialise(MAX_FREE_PARTICLES, MAX_FREE_PARTICLES);
  for (int i = 0; i < STARTING_PARTICLES_COUNT; ++i) spawn(startPosition);
}

// A hidden cloud cannot be pointed at.
void FreeParticlesVR::OnDisable() {
  mbRayCastIsHitting = false;
  miSelectedParticleIndex.reset();
}

void FreeParticlesVR::AddParticle(Vec3 position, Vec3 velocity, Types kind) {
  if (!sInstance) return;
  auto& pool = sInstance->maParticles;
  // Removed particles leave their slots inactive, and the first such slot is used again.
  const auto unused = std::ranges::find(pool, false, &FreeParticle::active);
  if (unused == pool.end()) return Log::Error("[FREEPARTICLES] unable to add particle!");
  unused->Activate(position, velocity, kind);
  if (++sInstance->miActiveParticleCount > siMaxCount) {
    siMaxCount = sInstance->miActiveParticleCount;
    Log::Info("[FREEPARTICLES] total max active {}", siMaxCount);
  }
}

FreeParticlesVR::Types FreeParticlesVR::selectedParticle() {
  if (!sInstance || !sInstance->miSelectedParticleIndex) return Types::None;
  return sInstance->maParticles[*sInstance->miSelectedParticleIndex].prototype().type();
}

void FreeParticlesVR::RemoveSelectedParticle() {
  if (!sInstance || !sInstance->miSelectedParticleIndex) return;
  sInstance->remove(sInstance->maParticles[*sInstance->miSelectedParticleIndex]);
  sInstance->miSelectedParticleIndex.reset();
}

void FreeParticlesVR::setFadeRange(Range range) {
  if (sInstance) sInstance->mFadeRange = range;
}

bool FreeParticlesVR::CheckCollision(Vec3 position) const {
  return std::ranges::any_of(maParticles, [&](const FreeParticle& particle) {
    return particle.active() && Distance(particle.position(), position) < ATTRACTION_RADIUS;
  });
}

Vec3 FreeParticlesVR::farPosition() {
  return Vec3{Random::Between(-EXTENTS_HALF_XY, EXTENTS_HALF_XY),
              Random::Between(-EXTENTS_HALF_XY, EXTENTS_HALF_XY), EXTENTS_HALF_Z};
}

Vec3 FreeParticlesVR::startPosition() {
  // Takes x and y from farPosition but spreads z over the full depth, so the first particles fill
  // the whole cloud. Later ones start at the far face.
  return Vec3{Vec2{farPosition()}, Random::Between(-EXTENTS_HALF_Z, EXTENTS_HALF_Z)};
}

void FreeParticlesVR::spawn(Vec3 (*drawPosition)()) {
  Vec3 position = drawPosition();
  while (CheckCollision(position)) position = drawPosition();
  AddParticle(position, initialVelocity(), Types::None);
}

void FreeParticlesVR::remove(FreeParticle& particle) {
  particle.Deactivate();
  --miActiveParticleCount;
}

void FreeParticlesVR::OnFrame() {
  // answerRay only ever sets this flag, so it has to be cleared before the loop.
  mbRayCastIsHitting = false;
  if (!SelectionManager::isSelecting()) miSelectedParticleIndex.reset();

  mfGenerateTimer -= Time::deltaTime();
  // The timer keeps falling while the pool is full, so a replacement may come as soon as a slot is
  // free.
  if (mfGenerateTimer <= 0 && miActiveParticleCount < MAX_FREE_PARTICLES) {
    spawn(farPosition);
    mfGenerateTimer = PARTICLE_GENERATION_PERIOD_SECONDS;
  }

  const Ray ray = SelectionManager::selectionRay();
  // The aim is chosen before the particles move; the loop tests the reach again at the new
  // positions.
  keepAim(ray);
  for (int i = 0; i < MAX_FREE_PARTICLES; ++i) {
    FreeParticle& particle = maParticles[i];
    if (!particle.active()) continue;
    particle.Move();
    if (particle.IsOutsideExtents()) {
      remove(particle);
    } else if (isWithinReach(particle, ray)) {
      answerRay(i, ray);
    }
  }
  show();
}

bool FreeParticlesVR::isWithinReach(const FreeParticle& particle, const Ray& ray) {
  Vec3 entry;
  // The active test comes first because a slot that was never used has no prototype, and because
  // keepAim may ask about a particle that has since been removed.
  return particle.active() && particle.IsInFrontOfRay(ray) &&
         GameFlow::current().TutorialAllows(particle.prototype()) &&
         particle.IntersectsRay(ray, ATTRACTION_RADIUS, entry);
}

// The ray attracts all its neighbours, and a near one would often arrive before the one that the player
// meant.
void FreeParticlesVR::keepAim(const Ray& ray) {
  if (!SelectionManager::isSelecting()) return miAimedAtIndex.reset();
  // An earlier aim is kept while it stays in reach, even if another particle is now closer to the
  // ray.
  if (miAimedAtIndex && isWithinReach(maParticles[*miAimedAtIndex], ray)) return;
  miAimedAtIndex.reset();
  float leastAngle = INFINITY;
  for (int i = 0; i < MAX_FREE_PARTICLES; ++i) {
    if (!isWithinReach(maParticles[i], ray)) continue;
    const float angle = AngleBetween(maParticles[i].position() - ray.origin, ray.direction);
    // With angles of 4, 2 and 3 degrees, the first and then the second are taken, and the third is
    // passed over.
    if (angle < leastAngle) miAimedAtIndex = i;
    leastAngle = std::min(leastAngle, angle);
  }
}

void FreeParticlesVR::answerRay(int index, const Ray& ray) {
  FreeParticle& particle = maParticles[index];
  Vec3 entry;
  // This test uses the particle's own radius, while the caller used the wider attraction radius. A
  // particle between the two is pulled but not hit.
  if (particle.IntersectsRay(ray, particle.prototype().radius(), entry)) {
    mbRayCastIsHitting = true;
    mSelectionRayCast = {entry, Normalised(entry - particle.position())};
    if (index == miAimedAtIndex && !miSelectedParticleIndex) reelIn(index, ray);
  } else if (SelectionManager::isSelecting()) {
    // Straight at the ray: a pull that slanted along it would lose to the drift wherever the player aims
    // aside.
    const Vec3 nearest = ray.PointAt(Dot(particle.position() - ray.origin, ray.direction));
    // For a ray from the origin along z and a particle at (1, 0, 5), the nearest point is (0, 0,
    // 5) and the pull is along (-1, 0, 0).
    particle.AttractTowards(Normalised(nearest - particle.position()) * ATTRACTION_FACTOR);
  }
}

// Along the ray, to where a held particle rides.
void FreeParticlesVR::reelIn(int index, const Ray& ray) {
  FreeParticle& particle = maParticles[index];
  const Vec3 toGo = ray.PointAt(SelectionManager::distanceFromAtom()) - particle.position();
  const float step = STRONG_ATTRACTION_FACTOR * Time::deltaTime();
  // Stopping within one step prevents overshooting and avoids normalising a zero vector on
  // arrival.
  if (Length(toGo) <= step) {
    miSelectedParticleIndex = index;
  } else {
    particle.SetPosition(particle.position() + Normalised(toGo) * step);
  }
}

void FreeParticlesVR::show() {
  const Vec3 viewer = Camera::main()->transform().position();
  const float near = mFadeRange.start(), far = mFadeRange.end();
  int hadrons = 0, electrons = 0;
  for (const FreeParticle& particle : maParticles) {
    if (!particle.active()) continue;
    Color color = particle.prototype().color();
    // Squared distances save a square root but bend the fade: with a range of 2 to 4, a particle
    // at 3 gives (9 - 4) / (16 - 4), about 0.42, and keeps 0.58 of its opacity.
    color.a *= 1 - InverseLerp(near * near, far * far, LengthSquared(particle.position() - viewer));
    if (!GameFlow::current().TutorialAllows(particle.prototype())) color.a *= FILTERED_OPACITY;

    if (particle.prototype().type() == Types::Electron) {
      // Each buffer is filled without gaps because draw shows its first entries. An index here is
      // therefore not a slot in the pool.
      maElectronPositions[electrons] = particle.position();
      maElectronColors[electrons++] = color;
    } else {
      maHadronPositions[hadrons] = particle.position();
      maHadronColors[hadrons++] = color;
    }
  }
  draw(hadrons, maHadronColors, electrons, maElectronColors);
}

}  // namespace Zorvane
