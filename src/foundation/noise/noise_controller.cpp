/*
 * Runs once a frame: the component setting picks the transform, the light or neither, and the
 * channels are updated and their values written there. Channels are taken in list order, so when
 * two share a type the later one wins. A channel whose type does not suit the target still
 * advances but writes nothing.
 */
#include "foundation/noise/noise_controller.h"

#include "engine/core/scene_object.h"
#include "engine/render/light.h"

namespace Common {
namespace {

using Type = NoiseChannel::Type;

// The axis that the channel drives in the group of three that begins at `first`, if it is in that group.
std::optional<int> axisOf(const NoiseChannel& channel, Type first) {
  // Relies on each group being listed in axis order: Rotation_Heading less Rotation_Pitch is 1.
  const int axis = int(channel.type()) - int(first);
  return axis >= 0 && axis < 3 ? std::optional{axis} : std::nullopt;
}

Vec3 replaced(Vec3 vector, int axis, float value) {
  vector[axis] = value;
  return vector;
}

}  // namespace

void NoiseController::OnFrame() {
  if (meComponentToAffect == Component::Transform) return driveTransform();
  if (meComponentToAffect == Component::Light) return driveLight();
  for (NoiseChannel& channel : maChannels) channel.Update();
}

void NoiseController::driveTransform() {
  Transform& target = transform();
  for (NoiseChannel& channel : maChannels) {
    channel.Update();
    const float value = channel.value() * mfMagnitude;
    if (const auto axis = axisOf(channel, Type::Position_X)) {
      target.setLocalPosition(replaced(target.localPosition(), *axis, value));
    }
    if (const auto axis = axisOf(channel, Type::Rotation_Pitch)) {
      // Reading the rotation afresh for each channel keeps what the earlier ones wrote to the
      // other angles.
      target.setLocalRotation(Euler(replaced(EulerAngles(target.localRotation()), *axis, value)));
    }
    if (const auto axis = axisOf(channel, Type::Scale_X)) {
      target.setLocalScale(replaced(target.localScale(), *axis, value));
    }
  }
}

void NoiseController::driveLight() {
  Light* light = sceneObject().Get<Light>();
  // Without a light the channels are not advanced either.
  if (!light) return;
  for (NoiseChannel& channel : maChannels) {
    channel.Update();
    if (channel.type() == Type::Intensity) light->intensity = channel.value();
    if (channel.type() == Type::Radius) light->range = channel.value();
  }
}

}  // namespace Common
