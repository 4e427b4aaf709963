// Keeps the touch scene's canvases and camera in step with the screen and with each other.
#pragma once

#include "engine/ui.h"
#include "simulation/scene/camera_controller.h"

namespace Zorvane::Content {

// Its frame step must come after the rotation manager's and the camera's.
class ViewFitting : public Component {
 public:
  void OnStart() override { enlargeInterface(); }
  void OnFrame() override;

  Ref<Canvas> screenCanvas, bucketCanvas;
  Ref<CameraController> cameraController;

 private:
  void enlargeInterface();
  void keepAtomClear();
  void holdLooseParticleSize();
};

}  // namespace Zorvane::Content
