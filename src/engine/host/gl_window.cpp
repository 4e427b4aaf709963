/*
 * Brings up SDL's video subsystem, opens a resizable window and makes an OpenGL 3.3 core context
 * for it. Video is set up before the window and the context after it; members are destroyed in
 * reverse, so SDL_Quit comes after both are gone. Sizes pass through two helpers on their way: one
 * trims a wanted size to the desktop, the other reads the true size back from the X server. On
 * X11, a factor chosen once at the start turns points into window units.
 */
#include "engine/host/gl_window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <optional>
#include <string>

#include "engine/core/errors.h"

namespace Engine {
namespace {

// X11 counts in pixels whatever their size, so there the display's density must be asked for.
int unitsPerPoint() {
  // Both tests must pass, so that a small dense screen keeps its room. At 163 dpi and 2160 units
  // high the answer is 2, while at 160 dpi and 1080 high it stays 1.
  constexpr float kfPlainDpi = 96;
  float dpi = 0;
  SDL_Rect display{};
  // SDL names no driver until video is initialised, so this must not run before Video has been
  // built.
  if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return 1;
  if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) != 0 || SDL_GetDisplayBounds(0, &display) != 0) return 1;
  return dpi >= 1.6f * kfPlainDpi && display.h >= 1500 ? 2 : 1;
}

// Each axis is cut on its own, so the proportions may change: 1280 by 720 in a usable area of 1366
// by 728 becomes 1280 by 688.
glm::ivec2 fittedToDesktop(glm::ivec2 size, int display) {
  constexpr int kiTitleBarHeight = 40;
  SDL_Rect room{};
  if (SDL_GetDisplayUsableBounds(display, &room) != 0 || room.h <= kiTitleBarHeight) return size;
  return glm::min(size, glm::ivec2{room.w, room.h - kiTitleBarHeight});
}

// Without a window manager nobody carries out the change to full screen, yet SDL takes the window to have the
// desktop's size from then on; so on X11 the size is asked of the server itself.
std::optional<glm::ivec2> sizeOnX11(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL compares this version with its own before it fills in the rest, so it has to be set first.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  ::Window root = 0;
  int x = 0, y = 0;
  unsigned int width = 0, height = 0, border = 0, depth = 0;
  if (!XGetGeometry(info.info.x11.display, info.info.x11.window, &root, &x, &y, &width, &height, &border,
                    &depth)) {
    return std::nullopt;
  }
  return glm::ivec2{int(width), int(height)};
}

}  // namespace

GlWindow::Video::Video(Kind kind) {
  // SDL then leaves the interrupt and termination signals to the program. Hints that choose the
  // driver have to be set before the subsystem starts.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_APP_NAME, "Zorvane");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (kind == Kind::Offscreen) {
    // The override priority beats an SDL_VIDEODRIVER set in the environment, which would otherwise
    // win.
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
    : mVideo(kind),
      miUnitsPerPoint(unitsPerPoint()),
      mWindow(nullptr, &SDL_DestroyWindow),
      mContext(nullptr, &SDL_GL_DeleteContext) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  // Points become units before the trimming, since the desktop's bounds are in units: 414 by 800
  // points at a factor of 2 asks for 828 by 1600. Display 0 is the one SDL centres the window on.
  size = fittedToDesktop(size * miUnitsPerPoint, 0);
  mWindow.reset(SDL_CreateWindow("Zorvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                 SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (mWindow) mContext.reset(SDL_GL_CreateContext(mWindow.get()));
  // A failed window leaves the context null as well, so this one test covers both.
  if (!mContext) throw FatalError(std::string("OpenGL 3.3 is not available (") + SDL_GetError() + ")");
}

glm::ivec2 GlWindow::size() const {
  glm::ivec2 size;
  SDL_GetWindowSize(handle(), &size.x, &size.y);
  // The floor of 1 keeps divisions by this size valid.
  return glm::max(sizeOnX11(handle()).value_or(size), 1);
}

void GlWindow::Resize(glm::ivec2 size) {
  const int display = SDL_GetWindowDisplayIndex(handle());
  size = fittedToDesktop(size, display);
  SDL_SetWindowSize(handle(), size.x, size.y);
  SDL_SetWindowPosition(handle(), SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                        SDL_WINDOWPOS_CENTERED_DISPLAY(display));
}

// On X11 both sizes agree and the result is the factor alone, 1 or 2. Elsewhere the factor is 1
// and the ratio carries the density: 2560 pixels across 1280 units give 2.
float GlWindow::pixelsPerPoint() const { return float(miUnitsPerPoint * sizeInPixels().x) / float(size().x); }

bool GlWindow::isMinimised() const { return SDL_GetWindowFlags(handle()) & SDL_WINDOW_MINIMIZED; }

bool GlWindow::isFreeToResize() const {
  return !(SDL_GetWindowFlags(handle()) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED));
}

void GlWindow::ToggleFullScreen() {
  // SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so the test recognises the mode that is set
  // below.
  const bool isFullScreen = SDL_GetWindowFlags(handle()) & SDL_WINDOW_FULLSCREEN;
  SDL_SetWindowFullscreen(handle(), isFullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

glm::ivec2 GlWindow::sizeInPixels() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(handle(), &size.x, &size.y);
  // X11 has no pixels apart from its units.
  return glm::max(sizeOnX11(handle()).value_or(size), 1);
}

}  // namespace Engine
