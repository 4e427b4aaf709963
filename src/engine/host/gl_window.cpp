#include "engine/host/gl_window.h"

#include <SDL.h>

#include <string>

#include "engine/core/errors.h"

namespace Engine {

GlWindow::Video::Video(Kind kind) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_APP_NAME, "Zorvane");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (kind == Kind::Offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else if (!SDL_getenv("SDL_VIDEODRIVER")) {
    // Left to itself, SDL would fall back to a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw FatalError(std::string("there is no display to open a window on (") + SDL_GetError() + ")");
  }
}

GlWindow::Video::~Video() { SDL_Quit(); }

GlWindow::GlWindow(Kind kind, glm::ivec2 size)
    : mVideo(kind), mWindow(nullptr, &SDL_DestroyWindow), mContext(nullptr, &SDL_GL_DeleteContext) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  mWindow.reset(SDL_CreateWindow("Zorvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                 SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (mWindow) mContext.reset(SDL_GL_CreateContext(mWindow.get()));
  if (!mContext) throw FatalError(std::string("OpenGL 3.3 is not available (") + SDL_GetError() + ")");
}

glm::ivec2 GlWindow::sizeInPoints() const {
  glm::ivec2 size;
  SDL_GetWindowSize(handle(), &size.x, &size.y);
  return glm::max(size, 1);
}

glm::ivec2 GlWindow::sizeInPixels() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(handle(), &size.x, &size.y);
  return glm::max(size, 1);
}

}  // namespace Engine
