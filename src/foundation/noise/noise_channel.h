// One noise, mapped onto a range, with the name of what it drives.
#pragma once

#include "foundation/math/range.h"
#include "foundation/noise/noise.h"

namespace Common {

class NoiseChannel {
 public:
  // The Start and End members bracket the groups and drive nothing.
  enum class Type {
    TransformEnumStart,
    Position_X,
    Position_Y,
    Position_Z,
    Rotation_Pitch,
    Rotation_Heading,
    Rotation_Roll,
    Scale_X,
    Scale_Y,
    Scale_Z,
    TransformEnumEnd,
    LightEnumStart,
    Radius,
    Intensity,
    LightEnumEnd,
    CustomEnumStart,
    Custom1,
    Custom2,
    Custom3,
    Custom4,
    CustomEnumEnd,
  };

  NoiseChannel(Type type, float startMag, float endMag, float frequency)
      : meType(type), mMagnitudeRange(startMag, endMag), mfFrequency(frequency) {}

  Type type() const { return meType; }
  void setType(Type type) { meType = type; }
  // A new range or frequency takes effect at the next update.
  Range magnitudeRange() const { return mMagnitudeRange; }
  void setMagnitudeRange(Range range) { mMagnitudeRange = range; }
  float frequency() const { return mfFrequency; }
  void setFrequency(float frequency) { mfFrequency = frequency; }

  void Update() {
    if (!mNoise) mNoise.emplace(0.0f, mfFrequency, mMagnitudeRange.length());
    mNoise->setAmplitude(mMagnitudeRange.length());
    mNoise->setFrequency(mfFrequency);
    mNoise->Update();
  }
  // The range's start until the first update.
  float value() const { return mMagnitudeRange.start() + (mNoise ? mNoise->value() : 0); }

 private:
  Type meType;
  Range mMagnitudeRange;
  float mfFrequency;
  std::optional<Noise> mNoise;
};

}  // namespace Common
