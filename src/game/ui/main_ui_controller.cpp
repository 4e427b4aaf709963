/*
 * Tracks one held particle from press to release. Presses on the atom arrive through
 * InterfaceController, which turns a flag set by pointer events into one call per change; buckets
 * call the static methods directly. Both routes end in hold, which records the kind and where it
 * came from, and in SetPointerDown(false), which runs drop. The static methods act on the screen
 * created last, while the buckets are shared by all screens.
 */
#include "game/ui/main_ui_controller.h"

#include "game/tutorial/tutorial_manager_base.h"
#include "game/ui/discovery_pane.h"
#include "game/ui/particle_bucket.h"
#include "game/ui/ui_atom.h"
#include "simulation/atom/atom.h"
#include "simulation/audio/ui_audio_controller.h"
#include "simulation/particles/free_particles.h"

namespace Zorvane {

using Kind = SubatomicParticle::Types;

void MainUIController::OnFrame() {
  // A newer screen takes over sInstance in OnCreate. An older one that still gets frames must not
  // overwrite the particle state with its own.
  if (sInstance != this) return;
  FreeParticles::SetAtomParticleActive(mbIsHoldingParticle && mbParticleTakenFromAtom, meParticleType);
}

// The screen can go while a finger is still down.
void MainUIController::OnDisable() {
  if (mUIAtom) mUIAtom->SetVisible(false);
}

void MainUIController::SetAtom(Atom& atom, UIAtom& uiAtom) {
  mAtom = atom;
  mUIAtom = uiAtom;
  uiAtom.setAtom(atom);
}

void MainUIController::AddParticleBucket(ParticleBucketController& bucket) {
  // The slot follows from the kind, so a second bucket of the same kind replaces the first, and a
  // kind without a slot throws.
  maParticleBuckets.at(bucket.index()) = bucket;
}

void MainUIController::HighlightParticleBucket(Kind type) {
  for (const auto& bucket : maParticleBuckets) {
    if (!bucket) continue;
    bucket->setInteractable(bucket->particleType == type);
    bucket->setHighlighted(bucket->particleType == type);
  }
}

void MainUIController::SetAllParticleBucketsInteractable(bool interactable) {
  for (const auto& bucket : maParticleBuckets) {
    if (!bucket) continue;
    bucket->setInteractable(interactable);
    bucket->setHighlighted(false);
  }
}

void MainUIController::SetPointerDown(bool isDown) {
  if (!sInstance) return;
  // The drop comes first because it asks the view which kind is highlighted, and so must run
  // before the view is hidden.
  if (!isDown) sInstance->drop();
  if (sInstance->mUIAtom) sInstance->mUIAtom->SetVisible(isDown);
  if (const auto pane = discoveryPane()) pane->ShowHints(isDown);
}

void MainUIController::PickUpParticleFromAtom() {
  const Ref<Atom> atom = sInstance->mAtom;
  const Kind type = sInstance->mUIAtom->GetPickUpType();
  Log::Info("leParticleType = {}", Zorvane::ToString(type));
  // The count of -1 asks whether one particle may be taken away. A refusal leaves both the atom
  // and the hand unchanged.
  if (type == Kind::None || !atom || !atom->CanAcceptParticleModification(type, -1)) return;
  Log::Info("Particle picked up from atom: {}", Zorvane::ToString(type));
  // The particle leaves the atom at pick-up, not at release. Let go away from the atom, it is not
  // put back.
  atom->RemoveParticlesSafely(type, 1);
  sInstance->hold(type, true);
}

void MainUIController::PickUpParticleFromParticleBucket(Kind type) {
  Log::Info("Particle picked up from bucket: {}", Zorvane::ToString(type));
  sInstance->hold(type, false);
}

void MainUIController::hold(Kind type, bool fromAtom) {
  UIAudioController::PlayClip(Clips::ParticlePickup);
  mbIsHoldingParticle = true;
  mbParticleTakenFromAtom = fromAtom;
  meParticleType = type;
}

void MainUIController::drop() {
  // The flag is cleared as it is read, so a second lift for the same press adds nothing.
  if (!std::exchange(mbIsHoldingParticle, false) || !mAtom) return;
  // The highlighted kind only decides whether the release counts as on the atom; what is added is
  // the kind held.
  if (mUIAtom->highlightedParticleType() != Kind::None) {
    Offer(*mAtom, meParticleType);
  } else if (mAtom->constituents().electrons() == 0) {
    Log::Info("Last electron removed from atom!!");
  }
}

void MainUIController::Offer(Atom& atom, Kind type) {
  if (!atom.AddParticlesSafely(type, 1)) atom.RejectParticle();
}

void InterfaceController::OnStart() {
  sbInteractable = !TutorialManagerBase::isActive();
  sbPointerIsDown = sbPointerIsDownCache = false;
}

void InterfaceController::OnFrame() {
  if (std::exchange(sbPointerIsDownCache, sbPointerIsDown) == sbPointerIsDown) return;
  // A lift always counts, or a finger that was down when the surface was locked would stay down.
  if (!sbPointerIsDown) return MainUIController::SetPointerDown(false);
  // The cache already holds this press, so unlocking the surface under a resting finger does not
  // start a pick-up. The finger must lift and press again.
  if (!sbInteractable) return;
  MainUIController::SetPointerDown(true);
  MainUIController::PickUpParticleFromAtom();
  Log::Info("Pointer is down");
}

void InterfaceButton::OnPointerDown(const PointerEvent& event) {
  Button::OnPointerDown(event);
  if (IsInteractable()) InterfaceController::OnPointerDown();
}

void InterfaceButton::OnPointerUp(const PointerEvent& event) {
  Button::OnPointerUp(event);
  InterfaceController::OnPointerUp();
}

void InterfaceButton::OnDisable() {
  // The press is checked before the base class handles the disabling, and is ended here so that
  // the shared flag cannot stay down after the surface has gone.
  if (isPressed()) InterfaceController::OnPointerUp();
  Button::OnDisable();
}

}  // namespace Zorvane
