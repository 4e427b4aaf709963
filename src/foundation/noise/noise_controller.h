// Writes its channels into the object's transform or light each frame, or only advances them.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "foundation/noise/noise_channel.h"

namespace Common {

class NoiseController : public Engine::Component {
 public:
  enum class Component { Transform, Light, Custom };

  void OnFrame() override;

  std::vector<NoiseChannel>& channels() { return maChannels; }
  void AddChannel(const NoiseChannel& channel) { maChannels.push_back(channel); }
  // Multiplies what is written into the transform.
  void setMagnitude(float magnitude) { mfMagnitude = magnitude; }
  Component component() const { return meComponentToAffect; }
  void setComponent(Component component) { meComponentToAffect = component; }

 private:
  void driveTransform();
  void driveLight();

  Component meComponentToAffect = Component::Transform;
  std::vector<NoiseChannel> maChannels;
  float mfMagnitude = 1;
};

}  // namespace Common
