/*
 * Turns the runtime's view of the two eyes into pictures for the headset. Locate() keeps the last
 * good pair of views in maViews, from which the head, the field of view and the cameras are all
 * derived, so it belongs before Draw() in a frame. Draw() renders each eye offscreen, copies the
 * result into an image of that eye's swapchain and records the pose and angles it was drawn with.
 */
#include "engine/xr/openxr_eyes.h"

#include "engine/core/errors.h"
#include "engine/xr/headset.h"

namespace Engine::Xr {

Eyes::Eyes(XrInstance instance, XrSystemId system, XrSession session)
    : mSession(session), mFormat(ChooseColorFormat(session)) {
  maLimits = Enumerate("describe the eyes", Blank<XrViewConfigurationView>(XR_TYPE_VIEW_CONFIGURATION_VIEW),
                       [&](uint32_t capacity, uint32_t* count, XrViewConfigurationView* items) {
                         return xrEnumerateViewConfigurationViews(instance, system, keViewConfiguration,
                                                                  capacity, count, items);
                       });
  if (maLimits.size() != maViews.size()) throw FatalError("the headset does not have two views");
  // 45 degrees to each side, a view of 90 in all. These views stand until the first successful
  // Locate(), so that head() has a proper rotation to work with from the start.
  constexpr float kfEdge = kfPi / 4;
  maViews.fill({XR_TYPE_VIEW, nullptr, kIdentityPose, {-kfEdge, kfEdge, kfEdge, -kfEdge}});
}

bool Eyes::Locate(XrSpace room, XrTime time) {
  const XrViewLocateInfo info{XR_TYPE_VIEW_LOCATE_INFO, nullptr, keViewConfiguration, time, room};
  auto state = Blank<XrViewState>(XR_TYPE_VIEW_STATE);
  // Works on a copy, which brings along the type fields xrLocateViews needs, so an untracked frame
  // leaves maViews as it was.
  std::array<XrView, 2> views = maViews;
  uint32_t count = 0;
  Check(xrLocateViews(mSession, &info, &state, uint32_t(views.size()), &count, views.data()),
        "find the eyes");
  if (!(state.viewStateFlags & XR_VIEW_STATE_ORIENTATION_VALID_BIT)) return false;
  if (!(state.viewStateFlags & XR_VIEW_STATE_POSITION_VALID_BIT)) {
    // With only the orientation known, the eyes turn but keep their last positions.
    for (size_t eye = 0; eye < views.size(); ++eye) views[eye].pose.position = maViews[eye].pose.position;
  }
  maViews = views;
  return true;
}

Pose Eyes::head() const {
  const Pose left = ToEngine(maViews[0].pose), right = ToEngine(maViews[1].pose);
  return {Lerp(left.position, right.position, 0.5f), Lerp(left.rotation, right.rotation, 0.5f)};
}

float Eyes::verticalFieldOfView() const {
  // Angles below the horizontal are negative, so the difference is the full height: 45 and -45
  // give 90. The left eye speaks for both.
  return (maViews[0].fov.angleUp - maViews[0].fov.angleDown) * kfRadToDeg;
}

glm::ivec2 Eyes::pictureSize(size_t eye) const {
  const XrViewConfigurationView& limits = maLimits[eye];
  const Vec2 recommended{limits.recommendedImageRectWidth, limits.recommendedImageRectHeight};
  const glm::ivec2 largest{limits.maxImageRectWidth, limits.maxImageRectHeight};
  // A recommendation of 1440 by 1600 at a scale of 1.25 gives 1800 by 2000, if the runtime allows
  // that much. The lower bound of 1 is there because a swapchain cannot have an empty side.
  return glm::clamp(glm::ivec2{glm::round(recommended * Headset::sfEyeTextureScale)}, glm::ivec2{1}, largest);
}

Eyes::Swapchain Eyes::createSwapchain(glm::ivec2 size) const {
  auto info = Blank<XrSwapchainCreateInfo>(XR_TYPE_SWAPCHAIN_CREATE_INFO);
  info.usageFlags = XR_SWAPCHAIN_USAGE_COLOR_ATTACHMENT_BIT | XR_SWAPCHAIN_USAGE_SAMPLED_BIT;
  info.format = mFormat.value;
  info.width = uint32_t(size.x);
  info.height = uint32_t(size.y);
  // The renderer resolves its own samples.
  info.sampleCount = info.faceCount = info.arraySize = info.mipCount = 1;
  XrSwapchain handle = XR_NULL_HANDLE;
  Check(xrCreateSwapchain(mSession, &info, &handle), "make the eye pictures");
  return {{handle, &xrDestroySwapchain}, size, TexturesOf(handle)};
}

View Eyes::viewOf(size_t eye) const {
  // The camera is the head, so the eye keeps its place relative to it.
  View view = View::OfMainCamera();
  const Pose trackedHead = head(), trackedEye = ToEngine(maViews[eye].pose);
  // Takes out the tracked head's rotation and puts in the camera's. If both are the same this is
  // the identity, and the eye is merely moved by its offset from the head, half the distance
  // between the eyes.
  const Quat roomToWorld = view.eye.rotation * Inverse(trackedHead.rotation);
  view.eye = {view.eye.position + roomToWorld * (trackedEye.position - trackedHead.position),
              roomToWorld * trackedEye.rotation};
  const XrFovf& fov = maViews[eye].fov;
  view.tangents = {{std::tan(fov.angleLeft), std::tan(fov.angleDown)},
                   {std::tan(fov.angleRight), std::tan(fov.angleUp)}};
  return view;
}

const std::array<XrCompositionLayerProjectionView, 2>& Eyes::Draw(GlRenderer& renderer,
                                                                  const DrawList& list) {
  for (size_t eye = 0; eye < maSwapchains.size(); ++eye) {
    Swapchain& swapchain = maSwapchains[eye];
    const glm::ivec2 size = pictureSize(eye);
    // The eye-texture scale can change between frames, so the size is compared each time.
    // Assigning the new swapchain destroys the old one.
    if (swapchain.size != size) swapchain = createSwapchain(size);
    RestoreOpenGlContext();
    renderer.DrawOffscreen(list, viewOf(eye), size);

    const auto acquire = Blank<XrSwapchainImageAcquireInfo>(XR_TYPE_SWAPCHAIN_IMAGE_ACQUIRE_INFO);
    const XrSwapchainImageWaitInfo wait{XR_TYPE_SWAPCHAIN_IMAGE_WAIT_INFO, nullptr, XR_INFINITE_DURATION};
    const auto release = Blank<XrSwapchainImageReleaseInfo>(XR_TYPE_SWAPCHAIN_IMAGE_RELEASE_INFO);
    uint32_t image = 0;
    // The runtime picks the image, and it may be written only after the wait and before the
    // release. xrEndFrame needs it released. Drawing beforehand keeps the image taken only for the
    // copy.
    Check(xrAcquireSwapchainImage(swapchain.handle.get(), &acquire, &image), "take an eye picture");
    Check(xrWaitSwapchainImage(swapchain.handle.get(), &wait), "take an eye picture");
    RestoreOpenGlContext();
    renderer.CopyOffscreenToTexture(swapchain.textures.at(image), mFormat.holdsLinearLight);
    Check(xrReleaseSwapchainImage(swapchain.handle.get(), &release), "hand over an eye picture");

    // The pose stays in the runtime's own space, and must be the one the picture was drawn from,
    // since the compositor corrects for head movement since then.
    maLayerViews[eye] = {XR_TYPE_COMPOSITION_LAYER_PROJECTION_VIEW,
                         nullptr,
                         maViews[eye].pose,
                         maViews[eye].fov,
                         {swapchain.handle.get(), {{0, 0}, {size.x, size.y}}, 0}};
  }
  return maLayerViews;
}

}  // namespace Engine::Xr
