// The two eyes of an OpenXR session: where they are, their swapchains, and drawing into them.
#pragma once

#include <array>

#include "engine/render/gl_renderer.h"
#include "engine/xr/openxr_binding.h"

namespace Engine::Xr {

inline constexpr XrViewConfigurationType keViewConfiguration = XR_VIEW_CONFIGURATION_TYPE_PRIMARY_STEREO;

class Eyes {
 public:
  Eyes(XrInstance instance, XrSystemId system, XrSession session);

  // False while the head is not tracked; the eyes then stay where they were last seen.
  bool Locate(XrSpace room, XrTime time);
  // Midway between the eyes, in the engine's space.
  Pose head() const;
  float verticalFieldOfView() const;
  // The runtime's recommendation times the eye-texture scale, within its limits.
  glm::ivec2 pictureSize(size_t eye) const;

  // Draws the main camera's view for each eye, the right one last, and describes the result for xrEndFrame.
  const std::array<XrCompositionLayerProjectionView, 2>& Draw(GlRenderer& renderer, const DrawList& list);

 private:
  struct Swapchain {
    Owned<XrSwapchain> handle{nullptr, &xrDestroySwapchain};
    glm::ivec2 size;
    std::vector<uint32_t> textures;
  };

  Swapchain createSwapchain(glm::ivec2 size) const;
  View viewOf(size_t eye) const;

  XrSession mSession;
  ColorFormat mFormat;
  std::vector<XrViewConfigurationView> maLimits;
  std::array<XrView, 2> maViews{};
  std::array<Swapchain, 2> maSwapchains;
  std::array<XrCompositionLayerProjectionView, 2> maLayerViews{};
};

}  // namespace Engine::Xr
