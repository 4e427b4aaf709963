// The space around the atom: volumes of motes that drift past the viewer, distant explosions, and an ambient
// sound that sinks with slow motion. Its object needs an audio source.
#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/render/material.h"
#include "foundation/math/range.h"

namespace Zorvane {

class Background : public Component {
 public:
  static constexpr int BACKGROUND_OBJECT_COUNT = 5;
  static constexpr float END_Z_DISTANCE = 150;
  static constexpr int WORLD_CYLINDER_INNER_RADIUS = 10;
  static constexpr int WORLD_CYLINDER_THICKNESS = 10;
  static constexpr float Z_SPEED_PER_SECOND = 20;
  static constexpr float EXPLOSION_TIME_MIN = 8;
  static constexpr float EXPLOSION_TIME_MAX = 24;

  void OnStart() override;
  void OnFrame() override;

  void startExplosionTimer();

  Range axisLengthRange;  // Its end is the largest size of a volume.
  Range particleGapRange;
  Range skewRange;
  Range centerRotationSpeedRange;  // Degrees per frame.
  MaterialPtr material;
  // Motes are sharp at the first, blurred at the second and gone at the third.
  Ref<Transform> focalPoint, defocusPoint, maxDefocusPoint;
  Template backgroundObjectPrefab;

 private:
  struct BackgroundObject {
    float mfCenterRotationSpeed;
    Ref<Transform> mTransform;
  };

  void addVolume(float deviceRating);
  void drift(const BackgroundObject& volume) const;
  void focus() const;
  void explodeFarAway();

  static inline float sfMinZPosition = 0, sfMaxZPosition = 0, sfMaxHalfSize = 0;

  float mfExplosionTime = 0;
  std::vector<BackgroundObject> maBackgroundObjects;
  Ref<AudioSource> mAmbientAudioSource;
};

}  // namespace Zorvane
