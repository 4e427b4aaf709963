/*
 * Poses objects against the main camera: texts are turned in the late frame step, sized objects
 * are rescaled in the ordinary one.
 */
#include "game/scene_behaviours/posing.h"

#include "engine/render/camera.h"
#include "foundation/math/math_helper.h"

namespace Zorvane {

void TextFacingCamera::OnLateFrame() {
  transform().LookAt(Camera::main()->transform().position());
  // LookAt points the front at the camera, so a half turn about y is needed for the text to read
  // correctly.
  transform().Rotate({0, 180, 0});
}

void SizeAsFraction::OnFrame() {
  constexpr float kfSmallest = 1e-7f;
  const Camera& camera = *Camera::main();
  const float distance = Distance(camera.transform().position(), transform().position());
  const float angle = camera.fieldOfView * screenSizeFraction;
  // The fraction is one of angle: 0.1 of a 60 degree view asks for 6 degrees. The floor keeps the
  // scale above zero.
  mfScale = std::max(kfSmallest, MathHelper::SizeFromAngularDiameterDegreesf(angle, distance));
  const Vec3 old = transform().localScale();
  transform().setLocalScale(
      {applyToX ? mfScale : old.x, applyToY ? mfScale : old.y, applyToZ ? mfScale : old.z});
}

void SizeAsFraction::SetProperties(float fraction, bool toX, bool toY, bool toZ) {
  screenSizeFraction = fraction;
  applyToX = toX;
  applyToY = toY;
  applyToZ = toZ;
}

}  // namespace Zorvane
