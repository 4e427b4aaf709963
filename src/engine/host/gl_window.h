// A window with a current OpenGL 3.3 context, or such a context with no display at all.
#pragma once

#include <memory>

#include "engine/math/vectors.h"

struct SDL_Window;

namespace Engine {

class GlWindow {
 public:
  enum class Kind { OnScreen, Offscreen };

  // Throws FatalError if there is no display or no OpenGL 3.3. The size is in points.
  GlWindow(Kind kind, glm::ivec2 size);

  SDL_Window* handle() const { return mWindow.get(); }
  // In the desktop's own units, as mouse events are.
  glm::ivec2 size() const;
  // As near to that size as the desktop has room for.
  void Resize(glm::ivec2 size);
  glm::ivec2 sizeInPixels() const;
  float pixelsPerPoint() const;

  bool isMinimised() const;
  bool isFreeToResize() const;
  void ToggleFullScreen();

 private:
  struct Video {
    explicit Video(Kind kind);
    ~Video();
  };

  Video mVideo;
  int miUnitsPerPoint;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> mWindow;
  std::unique_ptr<void, void (*)(void*)> mContext;
};

}  // namespace Engine
