// The launch room's introduction: the map unfolds, a voice welcomes the player, and the particles start.
// Later visits of the same run skip to the end of it.
#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core.h"
#include "engine/core/run_statics.h"
#include "foundation/prelude.h"

namespace Zorvane {

class LaunchRoomFlow : public Component {
 public:
  void OnCreate() override;
  void OnStart() override;
  // Ends the welcome, so that it does not talk over something that the player has asked to hear.
  void Hush();

  Ref<AudioSource> introAudio;
  AudioClipPtr welcomeAudioClip, introAudioClip;
  Ref<Animator> mapAndFacilityStartUpAnimation;  // "ShowMenu", "ShowMenuEnd".
  Ref<Animator> particlesMoving;                 // "StartParticles".
  float introDelay = 2.5f;
  float introAudioDelay = -1.5f;  // From the map's start.
  float particlesDelay = 18;

 private:
  Routine introduce();

  static inline int sNumLoops = 0;  // Visits in this run.
  static inline const bool sbSetPerRun = RunStatics::ResetBy([] { sNumLoops = 0; });
  bool mbIsFirstVisit = false;
  RoutineId mIntroduction{};
};

}  // namespace Zorvane
