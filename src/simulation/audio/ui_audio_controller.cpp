/*
 * Plays interface sounds for callers that hold no reference to the controller: OnStart registers
 * the component in a static, and PlayClip goes through that to the clip and the audio source.
 */
#include "simulation/audio/ui_audio_controller.h"

#include "engine/core/scene_object.h"

namespace Zorvane {
inline namespace Audio {

void UIAudioController::OnStart() {
  // If another controller starts later, it takes over from this one.
  sInstance = this;
  mAudioSource = sceneObject().Require<AudioSource>();
}

void UIAudioController::PlayClip(Clips clip) {
  if (!sInstance) return;
  // A sound that has not been assigned is null and is skipped.
  if (const AudioClipPtr sound = sInstance->clipFor(clip)) sInstance->mAudioSource->PlayOneShot(sound);
}

AudioClipPtr UIAudioController::clipFor(Clips clip) const {
  switch (clip) {
    case Clips::ParticlePickup:
      return particlePickUp;
    case Clips::ProtonDrop:
    case Clips::NeutronDrop:
    case Clips::ElectronDrop:
      // Relies on the three drops being consecutive in Clips, in the order of the array:
      // NeutronDrop gives 2 - 1 = 1.
      return particleDrops[int(clip) - int(Clips::ProtonDrop)];
    case Clips::Click:
      return click;
    case Clips::Click2:
      return click2;
    case Clips::RejectParticle:
      return rejectParticle;
    case Clips::ElementDiscovered:
      return elementDiscovered;
    case Clips::Congratulations:
      return congratulations;
  }
  // Reached only by a value that is not one of the enumerators.
  return nullptr;
}

}  // namespace Audio
}  // namespace Zorvane
