// A burst of particles that random winds pull into a swirl. It destroys its object once they have all died,
// so whoever made it may forget it.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/particles/particle_system.h"
#include "foundation/math/range.h"

namespace Zorvane {

class ParticleExplosion : public Component {
 public:
  static constexpr int WINDZONE_COUNT = 7;
  static constexpr float PITCH_RANGE_OFFSET = 0.1f;

  void OnStart() override;
  void OnFrame() override;

  // Before it starts.
  void setIsDistant(bool isDistant) { mbIsDistant = isDistant; }
  bool isAlive() const { return !mParticleSystem || mParticleSystem->isAlive(); }

  float radius = 1;  // Within which the winds are placed.
  Range windZoneMainRange;
  Range windZoneRadiusRange;
  Range windZonePulseFrequencyRange;
  AudioClipPtr explosionClose;
  AudioClipPtr explosionDistant;

 private:
  void addAttractor();

  Ref<ParticleSystem> mParticleSystem;
  bool mbIsDistant = false;
};

}  // namespace Zorvane
