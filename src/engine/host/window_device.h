// The game in a desktop window, with mouse, finger and keys standing in for a phone, tablet or headset.
#pragma once

#include "engine/host/device.h"
#include "engine/host/gl_window.h"
#include "engine/host/simulated_hardware.h"
#include "engine/render/gl_renderer.h"

union SDL_Event;

namespace Engine {

class WindowDevice : public Device {
 public:
  explicit WindowDevice(HardwareKind kind);

  void Describe(DeviceState& state) override;
  std::optional<float> BeginFrame(DeviceState& state) override;
  void Present(const DrawList& list) override;
  void OpenUrl(std::string_view url) override;

 private:
  void followWindowSize();
  void handle(const SDL_Event& event);
  void handleKey(int key, bool down);
  void movePointer(int x, int y);
  void turn();
  float waitForNextFrame();

  SimulatedHardware mHardware;
  GlWindow mWindow;
  GlRenderer mRenderer;
  glm::ivec2 mvSizeBeforeTurn;
  uint64_t miLastFrameTicks = 0;
  bool mbClosed = false;
};

}  // namespace Engine
