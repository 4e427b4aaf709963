// The screen stays fixed to the device, so the interface turns itself: this animates its angle and size.
// A window resized from wide to tall, or back, counts as a turn that leaves the angle as it is.
#pragma once

#include "engine/ui/rect_transform.h"
#include "toolkit/ui/orientation_event_handler.h"

namespace Common::inline UI {

class ScreenRotationManager : public Component {
 public:
  static constexpr float ROTATION_DURATION = 0.18f;  // Real seconds: the game clock stops behind a popup.

  // It changes at the end of a turn, and is a landscape one when the interface is wide.
  static ScreenOrientation currentOrientation();
  static bool currentOrientationIsLandscape() { return screenOrientationIsLandscape(currentOrientation()); }
  static bool screenOrientationIsLandscape(ScreenOrientation screenOrientation) {
    return screenOrientation == ScreenOrientation::LandscapeLeft ||
           screenOrientation == ScreenOrientation::LandscapeRight;
  }
  static bool isRotating() { return seCurrentScreenOrientation != seDesiredScreenOrientation; }
  // Degrees about the view axis, anticlockwise.
  static float angle() { return sfAngle; }
  // The interface's width and height, in pixels.
  static Vec2 screenSize() { return svScreenSize; }

  // Locks the interface to an orientation; AutoRotation unlocks it.
  static void SetScreenOrientation(ScreenOrientation orientation);
  // Gives the rectangle the interface's angle and size, the latter in the units of its canvas.
  static void SetFullScreenRectTransform(RectTransform& rectTransform);

  void OnCreate() override;
  void OnFrame() override;
  void OrientationWillChange(ScreenOrientation orientation);

 private:
  static int getOrientationIndex(ScreenOrientation orientation);
  static float screenOrientationToAngle(ScreenOrientation orientation);
  static Vec2 screenSizeForOrientation(ScreenOrientation orientation);
  static bool isShapeFlipped();
  static void settle();
  void removeSelf();

  double mfRotationTimeStart = 0;
  Subscription mSubscription;

  static inline float sfAngle = 0;
  static inline ScreenOrientation seCurrentScreenOrientation{}, seDesiredScreenOrientation{};
  static inline ScreenOrientation seDesiredScreenOrientationCache{}, seIgnoredScreenOrientation{};
  static inline Vec2 svScreenSize;
  static inline bool sbOrientationLocked = false;
  static inline int siStartingOrientationIndex = 0;
  static inline bool sbStartingOrientationIsLandscape = false;
  static inline bool sbShapeFlipped = false;  // The screen is tall though fixed as landscape, or the reverse.
};

// Turns its object with the interface.
class ScreenOrientorComponent : public Component {
 public:
  void OnFrame() override;

  bool isCamera = false;  // A camera turns the other way.
};

// Keeps its rectangle upright and as large as the interface.
class RectTransformOrientorComponent : public Component {
 public:
  void OnStart() override;
  void OnFrame() override { ScreenRotationManager::SetFullScreenRectTransform(*mRectTransform); }

 private:
  Ref<RectTransform> mRectTransform;
  Subscription mSubscription;
};

}  // namespace Common::inline UI
