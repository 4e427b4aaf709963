/*
 * Moves a sample position along by frame time and reads Perlin noise there, from random starting
 * points, while an optional timer reports progress.
 */
#include "foundation/noise/noise.h"

#include "engine/core/random.h"

namespace Common {

bool Noise::NoiseTimer::IsFinished(float& fractionComplete) const {
  fractionComplete = (Time::time() - mfStartTime) / mfDuration;
  return IsFinished();
}

Noise::Noise(float duration, float frequency, float amplitude)
    : mfOffset(Random::value()), mfFrequency(frequency), mfAmplitude(amplitude), mfY(Random::value()) {
  // No timer for 0, which would otherwise be a divisor in IsFinished.
  if (duration > 0) mTimer.emplace(duration);
}

void Noise::Update() {
  // At frequency 2, a 0.5 s frame adds 0.25.
  if (mfFrequency > 0) mfSamplePosition += Time::deltaTime() / mfFrequency;
}

bool Noise::UpdateAndReturnFinished(float& progress) {
  Update();
  progress = 0;
  return mTimer && mTimer->IsFinished(progress);
}

float Noise::GetValueAt(float y) const { return PerlinNoise(mfSamplePosition + mfOffset, y) * mfAmplitude; }

}  // namespace Common
