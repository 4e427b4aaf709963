// Routines that fade narration, in game time. While one kind of fade runs, the other kind does nothing.
// Of two fades of one kind on one source, the later takes over.
#pragma once

#include <functional>
#include <string>

#include "engine/audio/audio_source.h"
#include "foundation/prelude.h"

namespace Common {

// The result is not used.
using AudioFinishCallback = std::function<double()>;

class AudioFade {
 public:
  // Leaves the source stopped, at its old volume.
  static Routine Out(Ref<AudioSource> audioSource, float FadeTime);
  // Fades out what is playing, then plays the clip at that path once, at full volume. `f` runs when it ends.
  static Routine Cross(Ref<AudioSource> audioSource, float FadeTime, std::string audioResource,
                       AudioFinishCallback f = {});
  static Routine StartMethod(float clipLength, AudioFinishCallback f);

  static inline bool isOuting = false;
  static inline bool isCrossing = false;
};

}  // namespace Common
