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
  // Into a colour texture of that size. The values are written as they are, already gamma-encoded.
  void DrawToTexture(const DrawList& list, const View& view, glm::ivec2 size, uint32_t texture);
  // Fills the window with the middle of a texture.
  void MirrorToWindow(uint32_t texture, glm::ivec2 size, glm::ivec2 windowSize);
  // Into a target of the renderer's own, and waits until it is done.
  void DrawOffscreen(const DrawList& list, const View& view, glm::ivec2 size);
  Picture ReadOffscreen();

 private:
  class Impl;
  std::unique_ptr<Impl> mImpl;
};

}  // namespace Engine
