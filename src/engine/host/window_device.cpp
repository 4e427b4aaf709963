/*
 * Plays the game in a desktop window by translating SDL events into commands for the simulated
 * hardware. A frame waits for its time, drains the events, adopts the window's present size and
 * only then updates the device state, so the game sees the newest input and size. Drawing goes the
 * other way, from the draw list through the renderer to the window. The hardware is built before
 * the window, whose size it supplies, and the renderer after the window, whose context it needs.
 */
#include "engine/host/window_device.h"

#include <SDL.h>

#include <utility>

#include "engine/host/desktop.h"

namespace Engine {
namespace {

// Where the display does not hold the game back.
constexpr float kfShortestFrame = 1.0f / 150;
constexpr float kfMinimisedFrame = 1.0f / 20;
// Dragging 100 units to the side turns the head by 15 degrees.
constexpr float kfHeadDegreesPerPoint = 0.15f;

}  // namespace

WindowDevice::WindowDevice(HardwareKind kind)
    : mHardware(kind), mWindow(GlWindow::Kind::OnScreen, mHardware.pictureSize()) {
  SDL_GL_SetSwapInterval(1);
  // The window may have been trimmed to the desktop, so the hardware must learn the real size
  // before the first Describe.
  followWindowSize();
}

void WindowDevice::Describe(DeviceState& state) {
  mHardware.Describe(state);
  state.facts.language = Desktop::Language();
}

std::optional<float> WindowDevice::BeginFrame(DeviceState& state) {
  const float seconds = waitForNextFrame();
  for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
  if (mbClosed || Desktop::endWasSignalled()) return std::nullopt;
  followWindowSize();
  mHardware.Update(state);
  return seconds;
}

void WindowDevice::Present(const DrawList& list) {
  // With no buffer swap to wait for, the pace of a minimised window comes from waitForNextFrame
  // alone.
  if (mWindow.isMinimised()) return;
  mRenderer.Upload(list);
  mRenderer.DrawToWindow(list, View::OfMainCamera(mHardware.quarterTurns()), mHardware.pictureSize());
  SDL_GL_SwapWindow(mWindow.handle());
}

void WindowDevice::OpenUrl(std::string_view url) { Desktop::OpenUrl(url); }

void WindowDevice::followWindowSize() { mHardware.Resize(mWindow.sizeInPixels(), mWindow.pixelsPerPoint()); }

void WindowDevice::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      mbClosed = true;
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Repeats are skipped because the hardware already keeps a key held until its release.
      if (!event.key.repeat) handleKey(event.key.keysym.sym, event.type == SDL_KEYDOWN);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.state & SDL_BUTTON_RMASK) {
        // The head turns while the right button is down. SDL counts y downwards and Look upwards,
        // hence the minus.
        mHardware.Look(mHardware.look() +
                       Vec2{event.motion.xrel, -event.motion.yrel} * kfHeadDegreesPerPoint);
      }
      movePointer(event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // SDL reports the first finger as this button too.
      if (event.button.button != SDL_BUTTON_LEFT) break;
      movePointer(event.button.x, event.button.y);
      mHardware.SetPressed(event.button.state == SDL_PRESSED);
      // A lifted finger leaves nothing hovering. The release is queued first and gets its own
      // frame, in which the pointer is still present.
      if (event.button.which == SDL_TOUCH_MOUSEID && event.button.state == SDL_RELEASED) {
        mHardware.RemovePointer();
      }
      break;
    case SDL_WINDOWEVENT: {
      // Leaving with a button down is a drag and keeps the pointer. Losing the focus ends even a
      // drag, as the release may never arrive here.
      const bool hoverLeft =
          event.window.event == SDL_WINDOWEVENT_LEAVE && !SDL_GetMouseState(nullptr, nullptr);
      if (hoverLeft || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        mHardware.SetPressed(false);
        mHardware.RemovePointer();
      }
      break;
    }
    default:
      break;
  }
}

void WindowDevice::handleKey(int key, bool down) {
  if (key == SDLK_ESCAPE) mHardware.SetKey(Key::Escape, down);
  if (key == SDLK_p) mHardware.SetKey(Key::P, down);
  if (key == SDLK_s) mHardware.SetKey(Key::S, down);
  if (key == SDLK_r && down) turn();
  if (key == SDLK_F11 && down) mWindow.ToggleFullScreen();
}

void WindowDevice::movePointer(int x, int y) {
  // Aims at the middle of the unit, then scales to pixels: at 2 pixels per unit, x = 10 becomes
  // 21.
  mHardware.MovePointer((Vec2{x, y} + 0.5f) * Vec2{mWindow.sizeInPixels()} / Vec2{mWindow.size()});
}

void WindowDevice::turn() {
  if (mHardware.isHeadset() || !mWindow.isFreeToResize()) return;
  mHardware.Turn();
  const glm::ivec2 size = mWindow.size();
  // The desktop may have been too low for the turned window; turning back restores it.
  const bool turnsBack = mHardware.quarterTurns() == 0;
  // A 1280 by 720 window turned on a desktop with 1080 usable units becomes 720 by 1040. Swapping
  // that back would give 1040 by 720, so the remembered size is used instead. It is read only on
  // turning back, after an earlier turn has set it.
  mWindow.Resize(turnsBack ? mvSizeBeforeTurn : glm::ivec2{size.y, size.x});
  mvSizeBeforeTurn = size;
}

// Sleeps out the rest of the shortest frame, then returns the time since the previous call. With 2
// ms gone of 6.67 the delay is 4 ms, as fractions are dropped.
float WindowDevice::waitForNextFrame() {
  const auto elapsed = [this](uint64_t now) {
    return float(double(now - miLastFrameTicks) / double(SDL_GetPerformanceFrequency()));
  };
  const float spare =
      (mWindow.isMinimised() ? kfMinimisedFrame : kfShortestFrame) - elapsed(SDL_GetPerformanceCounter());
  if (spare > 0) SDL_Delay(uint32_t(spare * 1000));
  // One reading serves both as this frame's end and the next one's start, so no time is lost
  // between frames.
  const uint64_t now = SDL_GetPerformanceCounter();
  const float seconds = elapsed(now);
  miLastFrameTicks = now;
  return seconds;
}

}  // namespace Engine
