// The device of tests and tools: a fixed clock, simulated hardware, and no display until a picture is
// asked for.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/host/device.h"
#include "engine/host/simulated_hardware.h"
#include "engine/render/picture.h"

namespace Engine {

class ScriptedDevice : public Device {
 public:
  explicit ScriptedDevice(const SimulatedHardware& simulated);
  ~ScriptedDevice() override;

  void Describe(DeviceState& state) override;
  std::optional<float> BeginFrame(DeviceState& state) override;
  void Present(const DrawList&) override {}
  void OpenUrl(std::string_view url) override { openedUrls.emplace_back(url); }

  // Draws the list as the player would see it (one eye).
  Picture Photograph(const DrawList& list);
  // The same, waiting for the drawing to finish but leaving the pixels where they are.
  void Render(const DrawList& list);

  SimulatedHardware hardware;
  float frameSeconds = 1.0f / 60;
  bool isEditor = false;
  std::vector<std::string> openedUrls;

 private:
  struct Darkroom;
  std::unique_ptr<Darkroom> mDarkroom;
};

}  // namespace Engine
