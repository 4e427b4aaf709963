// Ray casts through the whole scene, and the step that moves the rigid bodies.
#pragma once

#include <span>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace Engine::Physics {

using LayerMask = uint32_t;
constexpr LayerMask LayerBit(int layer) { return LayerMask{1} << (layer & 31); }

inline constexpr uint8_t kiIgnoreRaysLayer = 2;
inline constexpr LayerMask kiDefaultRayLayers = ~LayerBit(kiIgnoreRaysLayer);

// Rays see the transforms as they are now. The nearest hit, if any.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = kfUnlimitedDistance,
                              LayerMask layers = kiDefaultRayLayers);
// Fills `hits` with as many of the nearest hits as fit, nearest first and one a collider, and answers with
// their number. It does not allocate.
int RaycastAll(const Ray& ray, std::span<RayHit> hits, float maxDistance = kfUnlimitedDistance,
               LayerMask layers = kiDefaultRayLayers);

// For the frame loop. Spends all of the frame's game time, in equal steps of at most Time::fixedDeltaTime,
// and then reports the contacts that began.
void RunSteps();

}  // namespace Engine::Physics
