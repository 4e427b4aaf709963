// The scene's one player of interface sounds. Its object needs an audio source.
#pragma once

#include <array>

#include "engine/audio/audio_source.h"
#include "foundation/prelude.h"

namespace Zorvane {
inline namespace Audio {

enum class Clips {
  ParticlePickup,
  ProtonDrop,
  NeutronDrop,
  ElectronDrop,
  Click,
  Click2,
  RejectParticle,
  ElementDiscovered,
  Congratulations,
};

class UIAudioController : public Component {
 public:
  void OnStart() override;

  // Over whatever is playing. Silent until the scene's controller has started.
  static void PlayClip(Clips clip);

  AudioClipPtr click;
  AudioClipPtr click2;
  AudioClipPtr particlePickUp;
  std::array<AudioClipPtr, 3> particleDrops;  // Proton, neutron, electron.
  AudioClipPtr rejectParticle;
  AudioClipPtr elementDiscovered;
  AudioClipPtr congratulations;

 private:
  AudioClipPtr clipFor(Clips clip) const;

  static inline Ref<UIAudioController> sInstance;

  Ref<AudioSource> mAudioSource;
};

}  // namespace Audio
}  // namespace Zorvane
