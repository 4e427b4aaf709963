// Small components that keep an object spinning, facing the viewer, or at one apparent size.
#pragma once

#include "engine/core.h"
#include "foundation/prelude.h"

namespace Zorvane {

class Rotation : public Component {
 public:
  void OnFrame() override { transform().Rotate(rotation * Time::deltaTime()); }

  Vec3 rotation;  // Degrees a second, about the object's own axes.
};

// Turns a text so that it reads the right way from the camera.
class TextFacingCamera : public Component {
 public:
  void OnLateFrame() override;
};

// Keeps the object at one share of the camera's vertical view, whatever its distance.
class SizeAsFraction : public Component {
 public:
  void OnFrame() override;

  void SetProperties(float fraction, bool toX, bool toY, bool toZ);
  float scale() const { return mfScale; }

  float screenSizeFraction = 0.1f;
  bool applyToX = true, applyToY = true, applyToZ = true;

 private:
  float mfScale = 0;
};

}  // namespace Zorvane
