// The two places of the headset edition's menus. Both are built around an eye at the origin.
#pragma once

namespace Zorvane::Content {

inline constexpr float kfFloorHeight = -14;

// A round deck among mountains, under the stars, with a stand for a wall of that radius and span whose lower
// edge is at that height.
void AddObservationDeck(float wallRadius, float wallSpanDegrees, float wallBottom);
// The inside of the laboratory's dome.
void AddLaboratoryHall();

}  // namespace Zorvane::Content
