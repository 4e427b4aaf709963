// The point of view, looking along its +z. In a headset the head's pose is its local placement.
#pragma once

#include "engine/core/component.h"
#include "engine/core/run_statics.h"
#include "engine/math/color.h"
#include "engine/math/shapes.h"
#include "engine/render/material.h"

namespace Engine {

class Camera : public Component {
 public:
  // The enabled camera that was created first, or an empty handle.
  static Ref<Camera> main();

  void OnEnable() override;
  void OnDisable() override;

  static int pixelWidth();
  static int pixelHeight();
  // Pixels per world unit at depth 1.
  float focalLength() const;

  // Screen points count pixels from the bottom left; their z is the depth in front of the camera.
  Ray ScreenPointToRay(Vec2 point) const;  // Starts on the near plane.
  Vec3 ScreenToWorldPoint(Vec3 point) const;
  Vec3 WorldToScreenPoint(Vec3 point) const;

  float fieldOfView = 60;  // Vertical, in degrees. A headset sets its own.
  float nearClipPlane = 0.1f;
  float farClipPlane = 1000;
};

// What surrounds every camera. The sky is forgotten when another scene is loaded.
struct RenderSettings {
  // Its shader includes "SkyPass.glsl" and colours each direction of view.
  static inline MaterialPtr sky;
  static inline Color background = Colors::Black;
  static inline int antiAliasing = 1;  // Samples per pixel.
  static inline const bool sbSetPerRun = RunStatics::ResetBy([] {
    background = Colors::Black;
    antiAliasing = 1;
  });
};

}  // namespace Engine
