/*
 * Moves and draws the touch edition's loose particles from a few fixed slots. OnFrame works out an
 * orbit offset for each particle, the buckets add theirs to a position through
 * SetBucketParticlePosition, and OnLateFrame draws the result. A particle pulled from the atom
 * uses the last slot of its buffer, which is drawn only while its flag is set. In VR the object
 * removes itself before it registers, so the static operations stay idle.
 */
#include "simulation/particles/free_particles.h"

#include <algorithm>

#include "engine/core.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "foundation/platform/platform.h"

namespace Zorvane {
namespace {
// Behind the camera: where a particle waits until its bucket has placed it.
constexpr Vec3 kvOutOfSight{0, 0, -1000};
}  // namespace

void FreeParticles::OnStart() {
  if (Platform::isVR()) {
    setEnabled(false);
    return Destroy(sceneObject());
  }
  sInstance = this;
  Initialise(MAX_FREE_HADRONS, MAX_FREE_ELECTRONS);
  mHadronRenderable->SetMaterial(hadronUIMaterial);
  std::ranges::fill(maHadronPositions, kvOutOfSight);
  std::ranges::fill(maElectronPositions, kvOutOfSight);
  maHadronColors[PROTON_START_INDEX] = SubatomicParticles::proton().color();
  maHadronColors[NEUTRON_START_INDEX] = SubatomicParticles::neutron().color();
  for (Vec3& angles : maSpinAngles) {
    angles =
        Vec3{Random::Between(-90.0f, 90.0f), Random::Between(0.0f, 360.0f), Random::Between(0.0f, 360.0f)};
  }
}

void FreeParticles::OnFrame() {
  // While hidden, the angles and offsets keep their last values.
  if (!mbIsVisible) return;
  // The cosine swings the spin about Y between 1680 and 2400 degrees per second.
  const float surge = std::cos(Repeat(Time::time(), 2 * kfPi));
  const Vec3 turn =
      Vec3{SPIN_SPEED_X, SPIN_SPEED_Y + SPIN_SPEED_DELTA * surge, SPIN_SPEED_X} * Time::deltaTime();
  for (int i = 0; i < MAX_FREE_PARTICLES; ++i) {
    const Vec3 angles = maSpinAngles[i] = glm::mod(maSpinAngles[i] + turn, 360.0f);
    // The inner rotation carries the particle round its circle, and the outer one tilts that
    // circle.
    maSpinPositionOffsets[i] =
        Euler(angles.x, 0, angles.z) * Euler(0, angles.y, 0) * (kvForward * SPIN_RADIUS);
  }
}

void FreeParticles::OnLateFrame() {
  // The dragged particle has the last slot, so leaving it out only takes a count one lower: two
  // hadrons instead of three.
  const int hadrons = MAX_FREE_HADRONS - (mbHadronFromAtom ? 0 : 1);
  const int electrons = MAX_FREE_ELECTRONS - (mbElectronFromAtom ? 0 : 1);
  if (mbIsVisible) {
    draw(hadrons, maHadronColors, electrons, maElectronColors);
  } else {
    draw(hadrons, maHadronColorsInvisible, electrons, maElectronColorsInvisible);
  }
}

std::span<const Vec3> FreeParticles::hadronPositions() {
  return sInstance ? sInstance->maHadronPositions : std::span<const Vec3>{};
}

std::span<const Vec3> FreeParticles::electronPositions() {
  return sInstance ? sInstance->maElectronPositions : std::span<const Vec3>{};
}

void FreeParticles::SetBucketParticlePosition(Types kind, Vec3 position, bool isHoldingParticle) {
  if (!sInstance || kind == Types::None) return;
  FreeParticles& self = *sInstance;
  Vec3& slot = kind == Types::Electron
                   ? self.maElectronPositions[BUCKET_PARTICLES_INDEX]
                   : self.maHadronPositions[kind == Types::Proton ? PROTON_START_INDEX : NEUTRON_START_INDEX];
  // The orbit reaches 0.25 either way in z and the offset takes off 0.25, so the particle stays
  // between 0.5 in front of the given point and level with it. The slot changes only on a call, so
  // a circling particle needs one each frame.
  slot = (isHoldingParticle ? self.touchPosition() : position) + mvZOffset +
         self.maSpinPositionOffsets[int(kind)];
}

void FreeParticles::SetParticleDistance(float distance) {
  if (sInstance) sInstance->mbDrawAtDistance = distance;
}

void FreeParticles::SetAtomParticleActive(bool active, Types kind) {
  if (!sInstance) return;
  FreeParticles& self = *sInstance;
  if (!active) {
    // Clears both flags, whatever the kind.
    self.mbHadronFromAtom = self.mbElectronFromAtom = false;
  } else if (kind == Types::Electron) {
    self.maElectronPositions[DRAGGED_PARTICLES_INDEX] = self.touchPosition();
    self.mbElectronFromAtom = true;
  } else if (kind != Types::None) {
    self.maHadronPositions.back() = self.touchPosition();
    // Hadrons of both kinds share this slot, so its colour is set along with its position.
    self.maHadronColors.back() = SubatomicParticles::GetFromType(kind).color();
    self.mbHadronFromAtom = true;
  }
}

Vec3 FreeParticles::touchPosition() const {
  const Ref<Camera> camera = Camera::main();
  // The depth is counted from the camera: with the camera at z = -10 and a drawing distance of 0,
  // it is 10.
  return camera->ScreenToWorldPoint(
      {Input::pointerPosition(), mbDrawAtDistance - camera->transform().position().z});
}

}  // namespace Zorvane
