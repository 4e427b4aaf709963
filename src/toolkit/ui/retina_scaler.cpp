/*
 * Derives one scale factor from the screen's pixel density and applies it to each element. The
 * factor is static: the first element to start measures it unless that has been done, and a change
 * of density is announced through an event. Flat elements rescale on that event and when the
 * screen turns, while 3D ones follow the camera's distance every frame.
 */
#include "toolkit/ui/retina_scaler.h"

#include "engine/core.h"
#include "engine/render/camera.h"
#include "foundation/math/math_helper.h"
#include "toolkit/ui/screen_rotation_manager.h"

namespace Common::inline UI {

void RetinaScaler::SetPPIFromDevice() {
  // Density over the reference: 652 dpi gives 2, and 163 gives 0.5.
  sfScaleFactor = 1 / (kfReferenceDpi / Platform::ScreenDPI());
  Log::Info("Setting PPI to Mac: {}. Scalefactor = {}", Platform::ScreenDPI(), sfScaleFactor);
  ppiChangedCommon();
}

void RetinaScaler::ppiChangedCommon() {
  sbScaleSet = true;
  PixelDensityChanged.Invoke();
}

void RetinaScaler::OnStart() {
  // The event raised in here reaches only elements already subscribed, so this one calls refresh
  // itself further down.
  if (!sbScaleSet) SetPPIFromDevice();
  mRectTransform = transform().rectTransform();
  if (!mRectTransform) {
    Log::Warning("No RectTransform on this gameobject. RetinaScaler will not work.");
    return setEnabled(false);
  }
  // Taken before the first refresh, which may change the size; constrain compares this one with
  // the room.
  mvOriginalSize = mRectTransform->size();
  mbIsApplicableToThisPlatform = Platform::isPlatform(platform);
  if (!mbIsApplicableToThisPlatform) return setEnabled(false);
  refresh();
  mDensitySubscription = PixelDensityChanged.Subscribe([this] { refresh(); });
  mOrientationSubscription = OrientationEventHandler::OrientationHasChanged.Subscribe(
      [this](ScreenOrientation orientation) { refreshForOrientationChange(orientation); });
}

void RetinaScaler::OnFrame() {
  if (!is3D) return;
  const Ref<Camera> camera = Camera::main();
  // The field of view over the pixel height is the angle of one pixel: 60 degrees over 1200 pixels
  // is 0.05, which at a distance of 10 spans about 0.0087 units.
  const float pixel = MathHelper::SizeFromAngularDiameterDegreesf(
      camera->fieldOfView / float(Camera::pixelHeight()),
      Distance(camera->transform().position(), transform().position()));
  const Vec3 above = transform().parent() ? transform().parent()->worldScale() : Vec3{1};
  // The parent's world scale is divided out because it multiplies the local scale again.
  transform().setLocalScale(pixel / above * sfScaleFactor * scaleModificationForPlatform);
}

void RetinaScaler::refresh() {
  if (!mbIsApplicableToThisPlatform || is3D) return;
  const float scale = sfScaleFactor * scaleModificationForPlatform;
  Log::Info("Setting scale to {} for {}", scale, name());
  // Anchors that differ mean the element stretches with its parent, and this takes precedence over
  // the constraint axis.
  if (mRectTransform->anchorMin() != mRectTransform->anchorMax()) {
    fillParent(scale);
  } else if (screenConstraintAxis != ScreenConstraintAxes::None) {
    constrain(scale);
  }
  transform().setLocalScale(scale);
}

void RetinaScaler::fillParent(float scale) {
  const Vec2 low = mRectTransform->anchorMin(), high = mRectTransform->anchorMax();
  Log::Info("Anchor Min = ({:.1f}, {:.1f}), Anchor Max = ({:.1f}, {:.1f}) for object {}", low.x, low.y,
            high.x, high.y, name());
  const Ref parent = mRectTransform->parentRect();
  // Divided by the scale that is applied afterwards: a parent 800 wide at scale 2 gives 400, which
  // is drawn as 800.
  const Vec2 size = parent->size() / scale;
  if (low.x != high.x) mRectTransform->SetWidth(size.x);
  if (low.y != high.y) mRectTransform->SetHeight(size.y);
}

void RetinaScaler::constrain(float scale) {
  const RectTransform* parent = mRectTransform->parentRect();
  const Vec2 room = (parent ? parent->size() : ScreenRotationManager::screenSize()) / scale;
  // Fitting takes both axes. At scale 2 a parent of 800 by 1000 leaves 400 by 500, so an element
  // of 500 by 300 is too wide, and Both then sets its height to 500 as well.
  if (mvOriginalSize.x <= room.x && mvOriginalSize.y <= room.y) return;
  if (screenConstraintAxis != ScreenConstraintAxes::Vertical) mRectTransform->SetWidth(room.x);
  if (screenConstraintAxis != ScreenConstraintAxes::Horizontal) mRectTransform->SetHeight(room.y);
}

}  // namespace Common::inline UI
