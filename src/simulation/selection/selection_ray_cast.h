// What the headset's selection ray met, and the things that test it against themselves.
#pragma once

#include "engine/math/vectors.h"
#include "foundation/prelude.h"

namespace Zorvane {

// In the world.
class SelectionRayCast {
 public:
  SelectionRayCast() = default;
  SelectionRayCast(Vec3 hitPosition, Vec3 hitNormal) : mvHitPosition(hitPosition), mvHitNormal(hitNormal) {}

  Vec3 hitPosition() const { return mvHitPosition; }
  Vec3 hitNormal() const { return mvHitNormal; }
  Quat hitRotation() const { return LookRotation(mvHitNormal); }

 private:
  Vec3 mvHitPosition;
  Vec3 mvHitNormal;
};

class ISelectionRayCollidable {
 public:
  virtual ~ISelectionRayCollidable() = default;

  // Both tell of this frame.
  virtual bool rayCastIsHitting() const = 0;
  virtual SelectionRayCast selectionRayCast() const = 0;
};

}  // namespace Zorvane
