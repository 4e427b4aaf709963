// The atom's voice: the whirr of its electrons, Geiger clicks that quicken as a decay nears, and the impact
// of a held particle. Its object needs an audio source.
#pragma once

#include <array>
#include <vector>

#include "engine/audio/audio_source.h"
#include "foundation/timers/timer_simple.h"
#include "simulation/particles/atomic_constituents.h"

namespace Zorvane {

class Atom;

inline namespace Audio {

class AtomAudioController : public Component {
 public:
  enum class ImpactTypes { Electron, Hadron, Fuse };
  enum class States { Stable, RadioactiveStart, Radioactive };

  // The longest gap between clicks is the countdown divided by this.
  static constexpr float GEIGER_CLICK_DECAY_TIME_FACTOR = 8;
  static constexpr float GEIGER_CLICK_TIME_MIN = 0.05f;
  static constexpr float RANDOM_DEVIATION = 0.5f;
  static constexpr float PITCH_SHIFT_DEFAULT = 1;
  static constexpr float PITCH_SHIFT_MAX = 2;

  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;

  // A harder impact, up to a force of 1, is louder and lower.
  void PlayImpact(ImpactTypes type, float force);

  AudioClipPtr geigerCounter;
  std::vector<AudioClipPtr> electronPasses;
  std::array<AudioClipPtr, 3> impacts;    // By ImpactTypes.
  Ref<SceneObject> electronSourceObject;  // One looping audio source for each electron voice.
  Ref<Atom> atom;

 private:
  void determineState();
  void updateGeigerCounter();
  void waitForNextClick();
  void updateElectronPasses(int electrons);
  void play(const AudioClipPtr& clip, float volume, float pitch);

  std::vector<Ref<AudioSource>> maElectronSources;
  std::vector<float> maElectronsPitch;
  AtomicConstituents mConstituentsCache;
  Ref<AudioSource> mAudioSource;
  TimerSimple mGeigerTimer;
  float mfGeigerDelay = 0;
  States meState = States::Stable;
  bool mbHasStarted = false;
};

}  // namespace Audio
}  // namespace Zorvane
