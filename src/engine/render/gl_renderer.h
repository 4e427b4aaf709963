// Submits draw lists to OpenGL. It must be made, used and destroyed while one context is current.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/shapes.h"
#include "engine/render/picture.h"

namespace Engine {

class DrawList;

// One eye's view of the world.
struct View {
  // The main camera's view of the whole screen.
  static View OfMainCamera(int quarterTurns = 0);

  Pose eye;
  Rect tangents{{-1, -1}, {1, 1}};  // The edges of the view at depth 1.
  float nearPlane = 0.1f, farPlane = 1000;
  int quarterTurns = 0;  // Anticlockwise, of the finished picture.
};

class GlRenderer {
 public:
  // Throws FatalError unless the context has OpenGL 3.3.
  GlRenderer();
  ~GlRenderer();

  // Once a frame, before drawing any eye.
  void Upload(const DrawList& list);
  // Into the window's own framebuffer, which needs a depth buffer.
  void DrawToWindow(const DrawList& list, const View& view, glm::ivec2 size);
  // Into a picture of the renderer's own, which the calls below hand on.
  void DrawOffscreen(const DrawList& list, const View& view, glm::ivec2 size);
  // The texture has the picture's size. One that is read as linear light gets the gamma taken out.
  void CopyOffscreenToTexture(uint32_t texture, bool asLinearLight);
  // Fills the window with the middle of the picture.
  void MirrorOffscreenToWindow(glm::ivec2 windowSize);
  static void WaitUntilDrawn();
  Picture ReadOffscreen();

 private:
  class Impl;
  std::unique_ptr<Impl> mImpl;
};

}  // namespace Engine
