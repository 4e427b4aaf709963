// The buildings of the launch room's miniature campus. Each stands about the origin on a round plot of its
// own, with its front towards -z.
#pragma once

#include "content/headset/modeller.h"

namespace Zorvane::Content::FacilityModels {

inline constexpr float kfBeamRadius = 1.85f;
inline constexpr float kfBeamHeight = 0.62f;
inline constexpr Vec3 kvCoolingTowerMouth{-0.85f, 3, 0.45f};
inline constexpr Vec3 kvSculptureCentre{0, 4.1f, 0.2f};

void Accelerator(Modeller model);
void Reactor(Modeller model);
void Observatory(Modeller model);
void Hospital(Modeller model);
void SolarFarm(Modeller model);
void Laboratory(Modeller model);

}  // namespace Zorvane::Content::FacilityModels
