// Scales an element by the screen's pixel density, so that it keeps its physical size.
#pragma once

#include "engine/core/event.h"
#include "engine/core/run_statics.h"
#include "engine/ui/rect_transform.h"
#include "foundation/platform/platform.h"

namespace Common::inline UI {

using PixelDensityChangedEventHandler = Action;

class RetinaScaler : public Component {
 public:
  enum class ScreenConstraintAxes { None, Both, Horizontal, Vertical };
  static constexpr float kfReferenceDpi = 326;

  static float scaleFactor() { return sfScaleFactor; }
  static void SetPPIFromDevice();
  static void ppiChangedCommon();
  static inline Event<> PixelDensityChanged;

  bool isApplicableToThisPlatform() const { return mbIsApplicableToThisPlatform; }
  void refresh();
  void refreshForOrientationChange(ScreenOrientation) { refresh(); }

  void OnStart() override;
  void OnFrame() override;

  Platforms platform{};
  float scaleModificationForPlatform = 1;
  bool is3D = false;  // Keeps its size in pixels at any distance from the camera.
  // The axes that are made to span the parent once the scaled element no longer fits into it.
  ScreenConstraintAxes screenConstraintAxis = ScreenConstraintAxes::None;

 private:
  void fillParent(float scale);
  void constrain(float scale);

  static inline bool sbScaleSet = false;
  static inline float sfScaleFactor = 1;
  // Each run measures its own screen.
  static inline const bool sbSetPerRun = RunStatics::ResetBy([] {
    sbScaleSet = false;
    sfScaleFactor = 1;
  });
  Ref<RectTransform> mRectTransform;
  Vec2 mvOriginalSize;
  bool mbIsApplicableToThisPlatform = false;
  Subscription mDensitySubscription, mOrientationSubscription;
};

}  // namespace Common::inline UI
