// Smooth jitter: Perlin noise, sampled along a line that advances with game time.
#pragma once

#include <optional>

#include "engine/core/time.h"
#include "foundation/prelude.h"

namespace Common {

class Noise {
 public:
  class NoiseTimer {
   public:
    explicit NoiseTimer(float duration) : mfDuration(duration) {}

    bool IsFinished() const { return Time::time() >= mfStartTime + mfDuration; }
    // The fraction grows past 1.
    bool IsFinished(float& fractionComplete) const;

   private:
    float mfStartTime = Time::time();
    float mfDuration;
  };

  // Without a positive duration it never finishes.
  Noise(float duration, float frequency, float amplitude);

  // Seconds per unit along the line, so larger is slower; 0 or less freezes the noise.
  float frequency() const { return mfFrequency; }
  void setFrequency(float frequency) { mfFrequency = frequency; }
  float amplitude() const { return mfAmplitude; }
  void setAmplitude(float amplitude) { mfAmplitude = amplitude; }

  void Update();
  bool UpdateAndReturnFinished(float& progress);

  // From about 0 to the amplitude.
  float value() const { return GetValueAt(mfY); }
  float GetValueAt(float y) const;

 private:
  float mfOffset;
  float mfFrequency;
  float mfAmplitude;
  float mfSamplePosition = 0;
  float mfY;
  std::optional<NoiseTimer> mTimer;
};

}  // namespace Common
