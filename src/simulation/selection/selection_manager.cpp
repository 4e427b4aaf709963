/*
 * Runs the hand as a small state machine over two passes. OnFrame reacts to the trigger: it starts
 * a selection, measures the swing while the trigger is held, and releases or drops the particle.
 * OnLateFrame then tests the ray, tries to pick something up while selecting, and places the held
 * particle along the ray. A touch of the nucleus arrives separately through
 * ImpactSelectionWithNucleus and uses the swing measured in OnFrame.
 */
#include "simulation/selection/selection_manager.h"

#include <algorithm>

#include "engine/core.h"
#include "foundation/platform/platform.h"
#include "simulation/atom/atom.h"
#include "simulation/audio/atom_audio_controller.h"
#include "simulation/game_flow.h"
#include "simulation/nucleus/nucleus.h"
#include "simulation/particles/free_particles_vr.h"
#include "simulation/selection/selected_particle_controller.h"
#include "simulation/time/time_manager.h"

namespace Zorvane {

void SelectionManager::setSelectionTriggerDown(bool down) {
  if (sInstance) sInstance->mbSelectionTriggerDown = down;
}

void SelectionManager::setSelectionRay(Ray ray) {
  if (sInstance) sInstance->mSelectionRay = ray;
}

void SelectionManager::setDropExplodedParticle(bool) {
  // Only the state changes here; the next OnFrame that has an atom does the drop.
  if (sInstance) sInstance->meState = States::ExplosionDropped;
}

// Between two atoms, the place where they stand will do.
float SelectionManager::distanceFromAtom() {
  const bool hasAtom = sInstance && sInstance->mAtom;
  return Distance(selectionRay().origin,
                  hasAtom ? sInstance->mAtom->nucleus().transform().position() : Vec3{});
}

SelectedParticleController& SelectionManager::particleController() {
  return *sInstance->selectedParticleController;
}

void SelectionManager::OnFrame() {
  if (!Platform::isVR()) return;
  if (!mAtom) mAtom = GameFlow::current().atom();
  if (!mAtom) return;

  switch (meState) {
    case States::Idle:
      if (mbSelectionTriggerDown) meState = States::Selecting;
      break;
    case States::Selecting:
    case States::HoldingParticle:
      // While the trigger is held, both states just measure; the picking up itself happens in
      // OnLateFrame.
      if (mbSelectionTriggerDown) return measureSweep();
      forgetSweep();
      if (meState == States::HoldingParticle) return releaseParticle();
      meState = States::Idle;
      break;
    case States::ParticleDropped:
      // Waiting for the trigger to be let go keeps one long press from grabbing another particle
      // straight after a drop.
      if (!mbSelectionTriggerDown) meState = States::Idle;
      break;
    case States::ExplosionDropped:
      dropParticle();
      Log::Info("[SELECTION] dropping particle from controller after explosion with nuclei back into free");
      break;
  }
}

void SelectionManager::measureSweep() {
  // The newest angle goes in front and the oldest falls out. With 0.2, 1.5 and 0.3 stored, a new
  // 0.1 leaves 0.1, 0.2 and 1.5, so the largest is still 1.5; one more small angle and it is gone.
  std::shift_right(maRecentSweeps.begin(), maRecentSweeps.end(), 1);
  maRecentSweeps.front() = AngleBetween(mvRayDirectionCache, mSelectionRay.direction);
  mfRayAngleDelta = std::ranges::max(maRecentSweeps);
  mvRayDirectionCache = mSelectionRay.direction;
  // Once the ray is off the nucleus, later touches count as impacts.
  if (!mAtom->nucleus().rayCastIsHitting()) mbHasRemovedFromNucleus = true;
}

void SelectionManager::forgetSweep() {
  maRecentSweeps = {};
  mfRayAngleDelta = 0;
}

void SelectionManager::releaseParticle() {
  const SelectedParticleController& held = *selectedParticleController;
  const AtomRenderable* renderable = mAtom->renderable();
  // The test measures from the origin: a cloud 40 across takes in an electron less than 20 away.
  // Other kinds, and electrons farther out, go to the free particles.
  const bool isInsideElectronCloud = renderable && Length(held.localPosition()) < renderable->diameter() / 2;
  if (meSelectedParticle == Types::Electron && isInsideElectronCloud) {
    mAtom->AddParticlesSafely(Types::Electron, 1);
  } else {
    Log::Info("[SELECTION] dropping particle back into free");
    // Under a popup the game's clock stands still.
    const Vec3 velocity = Time::deltaTime() > 0 ? held.velocity() / Time::deltaTime() : Vec3{};
    FreeParticlesVR::AddParticle(held.localPosition(), velocity, meSelectedParticle);
  }
  // The drop comes last, because it clears the kind that both branches read.
  dropParticle();
}

void SelectionManager::dropParticle() {
  meState = States::ParticleDropped;
  meSelectedParticle = Types::None;
  forgetSweep();
  selectedParticleController->Reset();
  TimeManager::SetSlowMotionActive(false);
}

void SelectionManager::OnLateFrame() {
  if (!Platform::isVR() || !mAtom || !mAtom->renderable()) return;
  // The ray tests come first, since trySelecting reads the nucleus flag they set.
  combineRayTests();
  if (meState == States::Selecting) trySelecting();
  if (meSelectedParticle == Types::None) return;
  selectedParticleController->SetParticleActive(meSelectedParticle);
  // Holding the particle as far away as the nucleus lets a swing of the ray carry it into the
  // nucleus.
  selectedParticleController->SetPosition(mSelectionRay.PointAt(distanceFromAtom()));
}

void SelectionManager::combineRayTests() {
  mbSelectingFromNucleus = mAtom->nucleus().rayCastIsHitting();
  // The order is the priority: nucleus, electrons, free particles. A null target is skipped, and
  // without a hit mSelectionRayCast keeps its last value, so selectionRayHasHit must be asked
  // first.
  const std::array<const ISelectionRayCollidable*, 3> targets{
      &mAtom->nucleus(), &mAtom->renderable()->electronParticleRenderable(),
      FreeParticlesVR::GetInstance().get()};
  const auto hit =
      std::ranges::find_if(targets, [](auto* target) { return target && target->rayCastIsHitting(); });
  mbSelectionRayHasHit = hit != targets.end();
  if (mbSelectionRayHasHit) mSelectionRayCast = (*hit)->selectionRayCast();
}

void SelectionManager::trySelecting() {
  // A hit on the nucleus that yields no kind falls through to the electrons and then the free
  // particles. If nothing is found the state stays Selecting, and the next frame tries again.
  if (mbSelectingFromNucleus) {
    const Types kind = mAtom->nucleus().selectedParticleType();
    mbHasRemovedFromNucleus = false;
    Log::Info("[SELECTION] Highlighting from Nucleus. meSelectedParticle = {}", ToString(kind));
    if (kind != Types::None) return takeFromAtom(kind);
  }
  if (mAtom->renderable()->electronParticleRenderable().rayCastIsHitting())
    return takeFromAtom(Types::Electron);

  meSelectedParticle = FreeParticlesVR::selectedParticle();
  if (meSelectedParticle == Types::None) return;
  Log::Info("[SELECTION] Highlighting from Free. meSelectedParticle = {}", ToString(meSelectedParticle));
  // The kind must be read before this call takes the particle out of the cloud.
  FreeParticlesVR::RemoveSelectedParticle();
  meState = States::HoldingParticle;
}

void SelectionManager::takeFromAtom(Types kind) {
  const bool taken = mAtom->RemoveParticlesSafely(kind, 1);
  meSelectedParticle = taken ? kind : Types::None;
  // A refusal also counts as a drop, so the trigger has to be released before another try.
  meState = taken ? States::HoldingParticle : States::ParticleDropped;
}

// A particle just taken from the nucleus must leave it before it can go back in.
void SelectionManager::ImpactSelectionWithNucleus() {
  if (isHolding() && sInstance->mAtom && sInstance->mbHasRemovedFromNucleus) sInstance->impact();
}

void SelectionManager::impact() {
  using enum AtomAudioController::ImpactTypes;
  // Copied because dropParticle resets the sweep to 0, and the sound below still needs its
  // strength.
  const float force = mfRayAngleDelta;
  auto sound = meSelectedParticle == Types::Electron ? Electron : Hadron;
  // The atom is asked last, only for a hadron that swings fast enough: 1.5 degrees tries to fuse,
  // exactly 1 does not. If the atom refuses, the plain hadron sound plays.
  if (sound == Hadron && force > RAY_SWEEP_DELTA_THRESHOLD &&
      mAtom->AddParticlesSafely(meSelectedParticle, 1)) {
    dropParticle();
    sound = Fuse;
  }
  mAtom->audioController().PlayImpact(sound, force);
}

}  // namespace Zorvane
