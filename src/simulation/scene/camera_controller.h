// The touch edition's camera: it zooms so that the whole electron cloud fits the screen.
#pragma once

#include <optional>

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

  // Makes way for the interface: the view moves and widens no more than it must to keep the atom in this
  // room. The room is in pixels from the middle of the screen, along the world's x and y; the reach is how
  // much of it the atom needs, in its own diameters. Where the room is large enough the view stays as the
  // zoom leaves it. A phone is why it exists: at the zoom's size the atom leaves a description's text no
  // room below it, or beside it when the phone is turned, so without this the text would cover the atom.
  void KeepWithin(const Rect& room, float reach) { mRoom = {room, reach}; }

 private:
  struct Room {
    Rect area;
    float reach;
  };

  void zoomTo(float target);
  void makeWay(float atomPixels, bool atOnce);

  Ref<Camera> mCamera;
  float mfDesiredFOV = 0;       // Degrees across the screen's shorter side.
  float mfDesiredFOVcache = 0;  // The field of view last reached.
  bool mbShouldAnimateZoom = false;
  bool mbIsAnimatingZoom = false;
  float mfZoomAnimationStartTime = 0;
  std::optional<Room> mRoom;
  float mfShrink = 1;
  Vec2 mvShift;  // Pixels.
  int miScreenWidthCache = 0;
  int miScreenHeightCache = 0;
};

}  // namespace Zorvane
