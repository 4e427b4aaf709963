/*
 * Turns and resizes the interface on mobile devices outside VR, and tells listeners when a turn is
 * over. Orientation events and SetScreenOrientation set the desired orientation; OnFrame moves the
 * static angle and size towards it, and settle then makes it the current one. The two orientor
 * components read that static state. Angles and sizes are measured from the orientation found in
 * OnCreate, which fixes the zero angle and the unswapped size.
 */
#include "toolkit/ui/screen_rotation_manager.h"

#include <algorithm>

#include "engine/core.h"
#include "engine/ui/canvas.h"
#include "foundation/math/interpolation.h"
#include "foundation/platform/platform.h"

namespace Common::inline UI {
namespace {

// The order is a rule. Neighbours are a quarter turn apart, so a difference of indices times 90
// gives an angle, and flipping the lowest bit of an index swaps wide for tall. kaOrderedNames must
// keep the same order.
constexpr std::array saOrderedOrientations{ScreenOrientation::LandscapeLeft, ScreenOrientation::Portrait,
                                           ScreenOrientation::LandscapeRight,
                                           ScreenOrientation::PortraitUpsideDown};
constexpr std::array kaOrderedNames{"LandscapeLeft", "Portrait", "LandscapeRight", "PortraitUpsideDown"};

}  // namespace

ScreenOrientation ScreenRotationManager::currentOrientation() {
  if (!sbShapeFlipped) return seCurrentScreenOrientation;
  // Index 0 becomes 1, 2 becomes 3, and the reverse: a screen fixed as LandscapeLeft whose window
  // is now tall reports Portrait.
  return saOrderedOrientations[size_t(getOrientationIndex(seCurrentScreenOrientation) ^ 1)];
}

void ScreenRotationManager::SetScreenOrientation(ScreenOrientation orientation) {
  if (!Platform::isMobileNonVR()) {
    return Log::Info("SetScreenOrientation() on non-mobile platform does nothing.");
  }
  if (orientation != ScreenOrientation::AutoRotation) {
    // The trip through the index rejects a value outside the table, by an exception, before the
    // lock is set.
    seDesiredScreenOrientation = saOrderedOrientations[size_t(getOrientationIndex(orientation))];
    sbOrientationLocked = true;
  } else if (std::exchange(sbOrientationLocked, false) &&
             seIgnoredScreenOrientation != ScreenOrientation::Unknown) {
    // The last orientation that arrived during the lock applies now. The cache is set too, so a
    // repeat of that event does not restart the clock.
    seDesiredScreenOrientation = seDesiredScreenOrientationCache =
        std::exchange(seIgnoredScreenOrientation, {});
  }
}

void ScreenRotationManager::SetFullScreenRectTransform(RectTransform& rectTransform) {
  if (!Platform::isMobileNonVR()) {
    return Log::Info("SetFullScreenRectTransform() on non-mobile platform does nothing.");
  }
  const Canvas* canvas = rectTransform.sceneObject().GetInParents<Canvas>();
  rectTransform.transform().setLocalRotation(AngleAxis(sfAngle, kvForward));
  // The size is held in pixels: 1920 by 1080 at 2 pixels per unit gives 960 by 540. Without a
  // canvas the pixels are used as they are.
  rectTransform.SetSize(svScreenSize / (canvas ? canvas->pixelsPerUnit() : 1));
}

void ScreenRotationManager::OnCreate() {
  if (!Platform::isMobileNonVR()) {
    Log::Info("Platform is not mobile. Screen Rotation Manager not starting.");
    return removeSelf();
  }
  sbOrientationLocked = sbShapeFlipped = false;
  seIgnoredScreenOrientation = ScreenOrientation::Unknown;
  seCurrentScreenOrientation = seDesiredScreenOrientation = seDesiredScreenOrientationCache =
      Screen::orientation();
  if (seCurrentScreenOrientation == ScreenOrientation::AutoRotation) {
    Log::Error("ScreenRotationComponent will not work if AutoRotation is enabled");
    return removeSelf();
  }
  // Both starting values must be set before settle, which derives the angle and the size from
  // them.
  siStartingOrientationIndex = getOrientationIndex(seCurrentScreenOrientation);
  sbStartingOrientationIsLandscape = screenOrientationIsLandscape(seCurrentScreenOrientation);
  Log::Info("ScreenRotationComponent Started. Screen.orientation = {}",
            kaOrderedNames[size_t(siStartingOrientationIndex)]);
  settle();
  mSubscription = OrientationEventHandler::OrientationWillChange.Subscribe(
      [this](ScreenOrientation orientation) { OrientationWillChange(orientation); });
}

void ScreenRotationManager::removeSelf() {
  setEnabled(false);
  Destroy(*this);
}

void ScreenRotationManager::OrientationWillChange(ScreenOrientation orientation) {
  if (sbOrientationLocked) {
    seIgnoredScreenOrientation = orientation;
  } else {
    seDesiredScreenOrientation = orientation;
    if (orientation != seDesiredScreenOrientationCache) mfRotationTimeStart = Time::preciseUnscaledTime();
  }
  seDesiredScreenOrientationCache = seDesiredScreenOrientation;
}

void ScreenRotationManager::OnFrame() {
  const float mu = float(Time::preciseUnscaledTime() - mfRotationTimeStart) / ROTATION_DURATION;
  // While locked, a change skips the animation and falls through to settle. Otherwise a turn is
  // animated until mu reaches 1: after 0.09 of its 0.18 seconds, mu is 0.5.
  if (isRotating() && !sbOrientationLocked && mu < 1) {
    const float eased = Interpolation::Cosine(0, 1, mu);
    const ScreenOrientation from = seCurrentScreenOrientation, to = seDesiredScreenOrientation;
    sfAngle = LerpAngle(screenOrientationToAngle(from), screenOrientationToAngle(to), eased);
    svScreenSize = Lerp(screenSizeForOrientation(from), screenSizeForOrientation(to), eased);
    return;
  }
  // This must be worked out before settle, which makes both comparisons equal. The event comes
  // after settle, so listeners read the final angle and size.
  const bool hasChanged = isRotating() || sbShapeFlipped != isShapeFlipped();
  settle();
  if (hasChanged) OrientationEventHandler::TriggerOrientationHasChanged(currentOrientation());
}

// It also runs in frames without a turn, which is how a resized window reaches svScreenSize.
void ScreenRotationManager::settle() {
  sfAngle = screenOrientationToAngle(seDesiredScreenOrientation);
  svScreenSize = screenSizeForOrientation(seDesiredScreenOrientation);
  seCurrentScreenOrientation = seDesiredScreenOrientation;
  sbShapeFlipped = isShapeFlipped();
}

bool ScreenRotationManager::isShapeFlipped() {
  return sbStartingOrientationIsLandscape ? Screen::height() > Screen::width()
                                          : Screen::width() > Screen::height();
}

int ScreenRotationManager::getOrientationIndex(ScreenOrientation orientation) {
  const auto* found = std::ranges::find(saOrderedOrientations, orientation);
  if (found == saOrderedOrientations.end()) {
    throw IndexOutOfRangeError("orientation must match an entry in saOrderedOrientations");
  }
  return int(found - saOrderedOrientations.begin());
}

float ScreenRotationManager::screenOrientationToAngle(ScreenOrientation orientation) {
  // Started in Portrait (index 1), LandscapeRight (2) gives -90 and LandscapeLeft (0) gives 90.
  return float(siStartingOrientationIndex - getOrientationIndex(orientation)) * 90;
}

Vec2 ScreenRotationManager::screenSizeForOrientation(ScreenOrientation orientation) {
  const Vec2 size = Screen::size();
  // Started in portrait on a screen of 1080 by 1920, a landscape orientation gets 1920 by 1080.
  return screenOrientationIsLandscape(orientation) == sbStartingOrientationIsLandscape ? size
                                                                                       : Vec2{size.y, size.x};
}

void ScreenOrientorComponent::OnFrame() {
  const float angle = ScreenRotationManager::angle();
  transform().setLocalRotation(AngleAxis(isCamera ? -angle : angle, kvForward));
}

void RectTransformOrientorComponent::OnStart() {
  if (!Platform::isMobileNonVR()) {
    Log::Info("Platform is not mobile. RectTransformOrientorComponent not starting.");
    setEnabled(false);
    return Destroy(*this);
  }
  mRectTransform = sceneObject().Require<RectTransform>();
  // A screen that is made now, or when a turn ends, must find its room at the final size when it starts.
  OnFrame();
  mSubscription =
      OrientationEventHandler::OrientationHasChanged.Subscribe([this](ScreenOrientation) { OnFrame(); });
}

}  // namespace Common::inline UI
