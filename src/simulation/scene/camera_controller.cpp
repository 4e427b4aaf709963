#include "simulation/scene/camera_controller.h"

#include "engine/core.h"
#include "foundation/math/interpolation.h"
#include "foundation/math/math_helper.h"
#include "foundation/platform/platform.h"
#include "simulation/atom/atom.h"
#include "simulation/game_flow.h"

namespace Zorvane {
namespace {
constexpr float kfMargin = 1.4f;
constexpr float kfLandscapeMargin = 1.2f;
constexpr float kfWidestView = 120;  // For a window that has been dragged very narrow.
}  // namespace

void CameraController::OnStart() {
  if (Platform::isVR()) {
    sceneObject().SetActive(false);
    return Destroy(sceneObject());
  }
  mCamera = sceneObject().Require<Camera>();
  mfDesiredFOV = mfDesiredFOVcache = mCamera->fieldOfView;
}

void CameraController::OnFrame() {
  const Atom* atom = GameFlow::current().atom();
  if (!atom) return;
  if (const AtomRenderable* renderable = atom->renderable()) {
    mfDesiredFOV =
        MathHelper::AngularDiameterDegrees(renderable->diameter(), Length(transform().position())) * kfMargin;
  }

  const int width = Screen::width(), height = Screen::height();
  const bool isPortrait = width < height;
  transform().setLocalPosition({0, isPortrait ? CAMERA_Y_PORTRAIT : CAMERA_Y_LANDSCAPE, CAMERA_Z});
  // A new screen gets its view at once.
  if (width != miScreenWidthCache || height != miScreenHeightCache) mbShouldAnimateZoom = false;
  zoomTo(
      std::min(mfDesiredFOV * (isPortrait ? float(height) / float(width) : kfLandscapeMargin), kfWidestView));
  miScreenWidthCache = width;
  miScreenHeightCache = height;
}

void CameraController::zoomTo(float target) {
  if (mbShouldAnimateZoom && !mbIsAnimatingZoom && target != mfDesiredFOVcache) {
    mbIsAnimatingZoom = true;
    mfZoomAnimationStartTime = Time::time();
  }
  const float mu = (Time::time() - mfZoomAnimationStartTime) / ZOOM_ANIMATION_DURATION;
  if (mbIsAnimatingZoom && mu < 1) {
    mCamera->fieldOfView = Interpolation::Cosine(mfDesiredFOVcache, target, mu);
    return;
  }
  mCamera->fieldOfView = mfDesiredFOVcache = target;
  mbIsAnimatingZoom = false;
  mbShouldAnimateZoom = true;
}

}  // namespace Zorvane
