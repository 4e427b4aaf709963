/*
 * Runs the engine on a fixed clock and simulated hardware, and creates a hidden OpenGL context
 * only when a picture is first wanted. Present does nothing, so a caller passes a draw list to
 * Render or Photograph itself.
 */
#include "engine/host/scripted_device.h"

#include "engine/host/desktop.h"
#include "engine/host/gl_window.h"
#include "engine/render/gl_renderer.h"

namespace Engine {

// The window comes first because the renderer needs its context, both when built and when
// destroyed. Its 16 by 16 size does not limit pictures, which are drawn offscreen at the
// hardware's own size.
struct ScriptedDevice::Darkroom {
  GlWindow window{GlWindow::Kind::Offscreen, {16, 16}};
  GlRenderer renderer;
};

ScriptedDevice::ScriptedDevice(const SimulatedHardware& simulated) : hardware(simulated) {}
ScriptedDevice::~ScriptedDevice() = default;

void ScriptedDevice::Describe(DeviceState& state) {
  hardware.Describe(state);
  state.facts.isEditor = isEditor;
}

// A program that catches the end signals ends on them here, as the window does.
std::optional<float> ScriptedDevice::BeginFrame(DeviceState& state) {
  if (Desktop::endWasSignalled()) return std::nullopt;
  hardware.Update(state);
  // Set again each frame, so a change to isEditor reaches the game at the next one.
  state.facts.isEditor = isEditor;
  return frameSeconds;
}

void ScriptedDevice::Render(const DrawList& list) {
  if (!mDarkroom) mDarkroom = std::make_unique<Darkroom>();
  mDarkroom->renderer.Upload(list);
  mDarkroom->renderer.DrawOffscreen(list, View::OfMainCamera(hardware.quarterTurns()),
                                    hardware.pictureSize());
  GlRenderer::WaitUntilDrawn();
}

Picture ScriptedDevice::Photograph(const DrawList& list) {
  Render(list);
  return mDarkroom->renderer.ReadOffscreen();
}

}  // namespace Engine
