/*
 * Splits a press on a bucket into a tap or a drag. The press picks a particle up at once in either
 * case and the release drops it; a click still within the tap time also offers one straight to the
 * current atom. Once the press stops being a tap, the flat view of the atom is shown as a target.
 * The button keeps the timing, and the controller beside it keeps the particle's kind, place and
 * glow.
 */
#include "game/ui/particle_bucket.h"

#include <algorithm>

#include "game/states/state_manager.h"
#include "game/ui/attention.h"
#include "game/ui/main_ui_controller.h"
#include "simulation/audio/ui_audio_controller.h"
#include "simulation/particles/free_particles.h"

namespace Zorvane {

void ParticleBucketButton::OnFrame() {
  const float mu = Clamp01((Time::time() - mfScaleTimeStart) / SCALE_DURATION);
  // Entering and leaving both restart the clock, and the hover decides the direction: 0.05 s after
  // entering the scale is 1.1, and it reaches 1.2 at 0.1 s.
  transform().setLocalScale(Lerp(INACTIVE_SCALE, ACTIVE_SCALE, pointerIsOver() ? mu : 1 - mu));
  // Repeated on each frame of the drag, which does no harm, as a pointer held down only shows
  // things and picks nothing up.
  if (mbTouchIsDown && !isTapTimerValid()) MainUIController::SetPointerDown(true);
}

void ParticleBucketButton::OnDisable() {
  // Taking the flag down here also keeps a later OnPointerUp from dropping a second time.
  if (std::exchange(mbTouchIsDown, false)) MainUIController::SetPointerDown(false);
  Button::OnDisable();
}

void ParticleBucketButton::OnPointerEnter(const PointerEvent& event) {
  Button::OnPointerEnter(event);
  if (interactable()) mfScaleTimeStart = Time::time();
}

void ParticleBucketButton::OnPointerExit(const PointerEvent& event) {
  Button::OnPointerExit(event);
  if (interactable()) mfScaleTimeStart = Time::time();
}

void ParticleBucketButton::OnPointerDown(const PointerEvent& event) {
  Button::OnPointerDown(event);
  if (!interactable()) return;
  mbTouchIsDown = true;
  mfTouchDownTimeStart = Time::time();
  bucket().PickUpParticle();
}

// Also when the bucket was locked meanwhile, or the particle would stay on the finger.
void ParticleBucketButton::OnPointerUp(const PointerEvent& event) {
  Button::OnPointerUp(event);
  if (std::exchange(mbTouchIsDown, false)) bucket().DropParticle();
}

void ParticleBucketButton::OnPointerClick(const PointerEvent& event) {
  Button::OnPointerClick(event);
  if (isTapTimerValid()) bucket().AddParticle();
}

bool ParticleBucketButton::isTapTimerValid() const {
  // Leaving the bucket ends the tap at once: 0.15 s over the bucket is a tap, but 0.05 s followed
  // by sliding off is a drag.
  return Time::time() - mfTouchDownTimeStart < CLICK_DURATION_MIN && pointerIsOver();
}

ParticleBucketController& ParticleBucketButton::bucket() const {
  return sceneObject().Require<ParticleBucketController>();
}

void ParticleBucketController::OnCreate() {
  mButton = sceneObject().Require<ParticleBucketButton>();
  setHighlighted(false);
  // Registers under the slot of particleType, which must therefore be set before this runs.
  MainUIController::AddParticleBucket(*this);
}

void ParticleBucketController::OnLateFrame() {
  if (auto* canvas = sceneObject().GetInParents<Canvas>()) canvas->Refit();
  // One unit nearer along the line of sight, or a wide view would show it beside the bucket.
  const Vec3 centre = particleContainerRectTransform->worldCenter();
  // Dividing by the depth gives a step of exactly one unit in z. With the camera at the origin and
  // the centre at (2, 0, 10), the step is (0.2, 0, 1) and the particle lands at (1.8, 0, 9), on
  // the same line of sight.
  const Vec3 sight = centre - Camera::main()->transform().position();
  const Vec3 inFront = centre - sight / sight.z;
  FreeParticles::SetParticleDistance(inFront.z);
  FreeParticles::SetBucketParticlePosition(particleType, inFront, mbIsHoldingParticle);
  if (mbHighlighted) Attention::Pulse(*glowImage);
}

bool ParticleBucketController::aParticleBucketIsSelected() {
  return std::ranges::any_of(MainUIController::buckets(),
                             [](const auto& bucket) { return bucket && bucket->mButton->pointerIsOver(); });
}

void ParticleBucketController::setHighlighted(bool highlighted) {
  mbHighlighted = highlighted;
  glowImage->sceneObject().SetActive(highlighted);
}

void ParticleBucketController::PickUpParticle() {
  MainUIController::PickUpParticleFromParticleBucket(particleType);
  mbIsHoldingParticle = true;
}

void ParticleBucketController::DropParticle() {
  // In the order of the particle kinds, since index() picks the sound.
  constexpr std::array kaDropSounds{Clips::ProtonDrop, Clips::NeutronDrop, Clips::ElectronDrop};
  UIAudioController::PlayClip(kaDropSounds.at(index()));
  mbIsHoldingParticle = false;
  MainUIController::DropParticle();
}

void ParticleBucketController::AddParticle() const {
  // Goes to StateManager's atom without passing through the held particle; with no current atom
  // the tap adds nothing.
  if (const Ref<Atom> atom = StateManager::currentAtom()) MainUIController::Offer(*atom, particleType);
}

}  // namespace Zorvane
