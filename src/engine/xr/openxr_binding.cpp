/*
 * Ties an OpenXR session to the OpenGL context that is current on the calling thread.
 * CreateOpenGlSession checks the version, records the context in sBinding and starts the session
 * with it; RestoreOpenGlContext later goes back to that record, so it belongs after a session was
 * created. The remaining functions ask the runtime for lists through Enumerate and reduce them to
 * what drawing needs.
 */
#include "engine/xr/openxr_binding.h"

#include <algorithm>

#include "engine/core/errors.h"

#define XR_USE_PLATFORM_XLIB
#define XR_USE_GRAPHICS_API_OPENGL
#include <epoxy/glx.h>
#include <openxr/openxr_platform.h>

namespace Engine::Xr {
namespace {

XrGraphicsBindingOpenGLXlibKHR sBinding{};

// OpenXR demands this query before xrCreateSession, which otherwise fails. The function belongs to
// an extension, so its address is asked of the instance.
void requireOpenGlVersion(XrInstance instance, XrSystemId system) {
  PFN_xrVoidFunction function = nullptr;
  Check(xrGetInstanceProcAddr(instance, "xrGetOpenGLGraphicsRequirementsKHR", &function), "use OpenGL");
  auto needed = Blank<XrGraphicsRequirementsOpenGLKHR>(XR_TYPE_GRAPHICS_REQUIREMENTS_OPENGL_KHR);
  Check(reinterpret_cast<PFN_xrGetOpenGLGraphicsRequirementsKHR>(function)(instance, system, &needed),
        "use OpenGL");
  const auto version = uint64_t(epoxy_gl_version());
  // Epoxy gives 46 for OpenGL 4.6, which splits into 4 and 6. The patch part is filled with ones
  // so that a patch number in the requirement cannot make an equal version look too old.
  if (XR_MAKE_VERSION(version / 10, version % 10, 0xffffffff) < needed.minApiVersionSupported) {
    throw FatalError("the headset's runtime needs a newer OpenGL than this machine has");
  }
}

XrGraphicsBindingOpenGLXlibKHR currentBinding() {
  auto binding = Blank<XrGraphicsBindingOpenGLXlibKHR>(XR_TYPE_GRAPHICS_BINDING_OPENGL_XLIB_KHR);
  binding.glxContext = glXGetCurrentContext();
  // Also null when the current context was made through EGL rather than GLX.
  if (!binding.glxContext) throw FatalError("a headset needs an X11 display with GLX");
  binding.xDisplay = glXGetCurrentDisplay();
  binding.glxDrawable = glXGetCurrentDrawable();

  int configId = 0, screen = 0, count = 0, visual = 0;
  // A context tells only the number of its configuration. Choosing by that number alone finds the
  // GLXFBConfig handle that the binding needs.
  glXQueryContext(binding.xDisplay, binding.glxContext, GLX_FBCONFIG_ID, &configId);
  glXQueryContext(binding.xDisplay, binding.glxContext, GLX_SCREEN, &screen);
  const int wanted[]{GLX_FBCONFIG_ID, configId, None};
  // The array is the caller's to free, while the handle copied out of it stays usable.
  const std::unique_ptr<GLXFBConfig, decltype(&XFree)> configs{
      glXChooseFBConfig(binding.xDisplay, screen, wanted, &count), &XFree};
  // Must come before the dereference, as the array is null when nothing matches.
  if (count < 1) throw FatalError("the window's OpenGL configuration cannot be found");
  binding.glxFBConfig = *configs;
  glXGetFBConfigAttrib(binding.xDisplay, binding.glxFBConfig, GLX_VISUAL_ID, &visual);
  binding.visualid = uint32_t(visual);
  return binding;
}

}  // namespace

Owned<XrSession> CreateOpenGlSession(XrInstance instance, XrSystemId system) {
  requireOpenGlVersion(instance, system);
  sBinding = currentBinding();
  auto info = Blank<XrSessionCreateInfo>(XR_TYPE_SESSION_CREATE_INFO);
  info.next = &sBinding;
  info.systemId = system;
  XrSession session = XR_NULL_HANDLE;
  Check(xrCreateSession(instance, &info, &session), "start a session");
  // The owner must release the session before the instance is destroyed, because that destroys its
  // sessions too.
  return {session, &xrDestroySession};
}

void RestoreOpenGlContext() {
  // Making a context current can flush the old one, so this is left out when nothing has changed.
  // The drawable counts as well: the right context on another surface would draw elsewhere.
  if (glXGetCurrentContext() == sBinding.glxContext && glXGetCurrentDrawable() == sBinding.glxDrawable)
    return;
  glXMakeCurrent(sBinding.xDisplay, sBinding.glxDrawable, sBinding.glxContext);
}

std::vector<uint32_t> TexturesOf(XrSwapchain swapchain) {
  const auto images =
      Enumerate("list the eye pictures", Blank<XrSwapchainImageOpenGLKHR>(XR_TYPE_SWAPCHAIN_IMAGE_OPENGL_KHR),
                [&](uint32_t capacity, uint32_t* count, XrSwapchainImageOpenGLKHR* items) {
                  // Each item already carries its type from the blank, which the runtime needs to
                  // know what it fills in behind the base header.
                  return xrEnumerateSwapchainImages(swapchain, capacity, count,
                                                    reinterpret_cast<XrSwapchainImageBaseHeader*>(items));
                });
  std::vector<uint32_t> textures(images.size());
  std::ranges::transform(images, textures.begin(), &XrSwapchainImageOpenGLKHR::image);
  return textures;
}

ColorFormat ChooseColorFormat(XrSession session) {
  const auto offered = Enumerate("list the picture formats", int64_t{},
                                 [&](uint32_t capacity, uint32_t* count, int64_t* items) {
                                   return xrEnumerateSwapchainFormats(session, capacity, count, items);
                                 });
  // Eight bits of linear light would band in the dark sky, so they come last.
  constexpr ColorFormat kaPreferred[]{{GL_SRGB8_ALPHA8, false}, {GL_RGBA16F, true},  {GL_RGBA16, true},
                                      {GL_RGB16F, true},        {GL_RGB10_A2, true}, {GL_RGBA8, true}};
  // The order of this table decides, not the runtime's. If GL_RGBA8 and GL_RGBA16F are offered,
  // GL_RGBA16F is taken, and the caller learns that it holds linear light.
  for (const ColorFormat format : kaPreferred) {
    if (std::ranges::find(offered, format.value) != offered.end()) return format;
  }
  throw FatalError("the headset's runtime offers no colour format that the game can draw in");
}

}  // namespace Engine::Xr
