// Starts an OpenXR session on the current OpenGL context, and lists a swapchain's textures.
// The one place that sees Xlib.
#pragma once

#include "engine/xr/openxr_basics.h"

namespace Engine::Xr {

inline constexpr const char* ksOpenGlExtension = "XR_KHR_opengl_enable";

Owned<XrSession> CreateOpenGlSession(XrInstance instance, XrSystemId system);
// Some runtimes leave another context current, or none, after a call.
void RestoreOpenGlContext();
std::vector<uint32_t> TexturesOf(XrSwapchain swapchain);

struct ColorFormat {
  int64_t value;
  bool holdsLinearLight;
};
// The best of the formats that the runtime offers.
ColorFormat ChooseColorFormat(XrSession session);

}  // namespace Engine::Xr
