/*
 * Sets the distances between which free particles fade, from the far side of the atom as seen from
 * this rig. Without a headset the object destroys itself.
 */
#include "simulation/scene/camera_controller_vr.h"

#include "engine/core.h"
#include "foundation/platform/platform.h"
#include "simulation/atom/atom.h"
#include "simulation/game_flow.h"
#include "simulation/particles/free_particles_vr.h"

namespace Zorvane {

void CameraControllerVR::OnStart() {
  if (!Platform::isVR()) {
    sceneObject().SetActive(false);
    return Destroy(sceneObject());
  }
  // This range holds until there is an atom with a renderable to measure.
  FreeParticlesVR::setFadeRange({0, FOG_RANGE});
}

void CameraControllerVR::OnFrame() {
  const Atom* atom = GameFlow::current().atom();
  if (!atom || !atom->renderable()) return;
  const float farSide =
      Distance(transform().position(), atom->transform().position()) + atom->renderable()->diameter() / 2;
  // An atom 100 away and 40 across has its far side at 120, so the fade runs from 120 to 150. A
  // far side nearer than 70 gives 70 to 100.
  const float start = std::max(farSide, FOG_START_DISTANCE_MIN);
  FreeParticlesVR::setFadeRange({start, start + FOG_RANGE});
}

float CameraControllerVR::adjacentLength(float thetaDegrees, float oppositeLength) {
  return oppositeLength / std::tan(thetaDegrees * kfDegToRad);
}

}  // namespace Zorvane
