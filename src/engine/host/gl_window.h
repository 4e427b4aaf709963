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
  glm::ivec2 sizeInPoints() const;
  glm::ivec2 sizeInPixels() const;

 private:
  struct Video {
    explicit Video(Kind kind);
    ~Video();
  };

  Video mVideo;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> mWindow;
  std::unique_ptr<void, void (*)(void*)> mContext;
};

}  // namespace Engine
