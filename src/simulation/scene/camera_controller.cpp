/*
 * Fits the atom to the screen in two steps each frame. OnFrame puts the camera back at its
 * standard place and derives a field of view from the atom's diameter, and zoomTo eases towards
 * it. If a room has been set, makeWay then widens that view and shifts the camera, so it has to
 * run after both. On a headset the object destroys itself at the start.
 */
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
constexpr float kfMakeWayPerSecond = 8;
constexpr float kfLeastShrink = 0.3f;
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
  const int width = Screen::width(), height = Screen::height();
  const bool isPortrait = width < height;
  // Setting the place afresh each frame keeps the shift that makeWay adds from piling up.
  transform().setLocalPosition({0, isPortrait ? CAMERA_Y_PORTRAIT : CAMERA_Y_LANDSCAPE, CAMERA_Z});
  if (const AtomRenderable* renderable = atom->renderable()) {
    mfDesiredFOV =
        MathHelper::AngularDiameterDegrees(renderable->diameter(), Length(transform().position())) * kfMargin;
  }

  // A new screen gets its view at once.
  const bool isNewScreen = width != miScreenWidthCache || height != miScreenHeightCache;
  if (isNewScreen) mbShouldAnimateZoom = false;
  // An atom that needs 20 degrees asks for 28 with the margin. In landscape that becomes 33.6; on
  // a portrait screen twice as high as wide it becomes 56.
  zoomTo(
      std::min(mfDesiredFOV * (isPortrait ? float(height) / float(width) : kfLandscapeMargin), kfWidestView));
  if (mRoom) {
    // Undoing the margins estimates the atom's size in pixels: a portrait screen 1080 wide gives
    // about 771.
    makeWay(float(std::min(width, height)) / (kfMargin * (isPortrait ? 1 : kfLandscapeMargin)), isNewScreen);
  }
  miScreenWidthCache = width;
  miScreenHeightCache = height;
}

void CameraController::makeWay(float atomPixels, bool atOnce) {
  const Rect& room = mRoom->area;
  const float step = atOnce ? 1 : kfMakeWayPerSecond * Time::unscaledDeltaTime();
  const float wanted = atomPixels * mRoom->reach;
  // The span is what the room can give the atom, but no less than 0.3 of what it wants, so a tiny
  // or empty room cannot drive the shrink to zero.
  const float span = Clamp(std::min(room.width(), room.height()), wanted * kfLeastShrink, wanted);
  mfShrink = Lerp(mfShrink, span / wanted, step);
  // Image size goes with the tangent of half the angle, so that is what gets divided: 90 degrees
  // at a shrink of 0.5 becomes about 127.
  mCamera->fieldOfView =
      2 * kfRadToDeg * std::atan(std::tan(mCamera->fieldOfView * kfDegToRad / 2) / mfShrink);

  const Vec3 eye = transform().localPosition();
  // The eye stands at negative z, so -eye.z is its distance from the plane z = 0.
  const float pixelsPerUnit = mCamera->focalLength() / -eye.z;
  const Vec2 centre = -Vec2{eye} * pixelsPerUnit;
  // Play is how far the atom's centre may stray from the room's middle: a room of 600 by 400 with
  // a span of 400 allows 100 sideways and none upwards. The clamp below thus moves a centre only
  // if it lies outside that.
  const Vec2 play = glm::max((room.size() - span) / 2.0f, 0.0f);
  mvShift = Lerp(mvShift, glm::clamp(centre, room.center() - play, room.center() + play) - centre, step);
  // The eye moves against the shift, so that the picture moves with it.
  transform().setLocalPosition(eye - Vec3{mvShift / pixelsPerUnit, 0});
}

void CameraController::zoomTo(float target) {
  if (mbShouldAnimateZoom && !mbIsAnimatingZoom && target != mfDesiredFOVcache) {
    mbIsAnimatingZoom = true;
    mfZoomAnimationStartTime = Time::time();
  }
  const float mu = (Time::time() - mfZoomAnimationStartTime) / ZOOM_ANIMATION_DURATION;
  // The start value stays cached while the target may change on the way, so a moving target does
  // not restart the animation. From 30 to 40, a quarter of a second in, mu is 0.5 and the view 35.
  if (mbIsAnimatingZoom && mu < 1) {
    mCamera->fieldOfView = Interpolation::Cosine(mfDesiredFOVcache, target, mu);
    return;
  }
  mCamera->fieldOfView = mfDesiredFOVcache = target;
  mbIsAnimatingZoom = false;
  mbShouldAnimateZoom = true;
}

}  // namespace Zorvane
