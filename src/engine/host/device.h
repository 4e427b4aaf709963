// The hardware that the game runs on: a window, a real headset, or a script.
#pragma once

#include <optional>
#include <string_view>

#include "engine/host/device_state.h"

namespace Engine {

class DrawList;

class Device {
 public:
  virtual ~Device() = default;

  // Fills in what is known before the first frame.
  virtual void Describe(DeviceState& state) = 0;
  // Updates the state for a new frame and answers with that frame's length in seconds,
  // or with nothing once the game should end.
  virtual std::optional<float> BeginFrame(DeviceState& state) = 0;
  virtual void Present(const DrawList& list) = 0;
  virtual void OpenUrl(std::string_view url) = 0;
};

}  // namespace Engine
