// The touch edition's camera: it zooms so that the whole electron cloud fits the screen.
#pragma once

#include "engine/render/camera.h"
#include "foundation/prelude.h"

namespace Zorvane {

class CameraController : public Component {
 public:
  static constexpr float CAMERA_Y_LANDSCAPE = -1;
  static constexpr float CAMERA_Y_PORTRAIT = -0.2f;
  static constexpr float CAMERA_Z = -80;
  static constexpr float ZOOM_ANIMATION_DURATION = 0.5f;

  void OnStart() override;
  void OnFrame() override;

 private:
  void zoomTo(float target);

  Ref<Camera> mCamera;
  float mfDesiredFOV = 0;       // Degrees across the screen's shorter side.
  float mfDesiredFOVcache = 0;  // The field of view last reached.
  bool mbShouldAnimateZoom = false;
  bool mbIsAnimatingZoom = false;
  float mfZoomAnimationStartTime = 0;
  int miScreenWidthCache = 0;
  int miScreenHeightCache = 0;
};

}  // namespace Zorvane
