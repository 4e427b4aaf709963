/*
 * Grows the object and changes its material's value over the flash, then deactivates the object.
 */
#include "simulation/rendering/flash.h"

#include "engine/core/scene_object.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/math/interpolation.h"

namespace Zorvane {

void Flash::OnStart() { mMaterial = sceneObject().Require<Renderer>().material(); }

void Flash::OnFrame() {
  const float elapsed = Time::time() - mfStartTime;
  const float mu = Clamp01(elapsed / DURATION);
  // Growth takes the first 0.05 seconds; afterwards the scale stays as last set, while the value
  // runs on to the end.
  if (mu < SCALE_DURATION) {
    transform().setLocalScale(scaleRange.GetValue(Interpolation::EaseOut(mu / SCALE_DURATION, 3)));
  }
  mMaterial->SetFloat("_Value", valueRange.GetValue(mu));
  if (elapsed > DURATION) sceneObject().SetActive(false);
}

}  // namespace Zorvane
