#include "engine/xr/openxr_basics.h"

#include <fmt/core.h>
#include <openxr/openxr_reflection.h>

#include "engine/core/errors.h"

namespace Engine::Xr {
namespace {

// The runtime's own xrResultToString needs an instance, which may be the very thing that failed.
std::string nameOf(XrResult result) {
#define ZORVANE_NAME_RESULT(name, value) \
  if (result == (name)) return #name;
  XR_LIST_ENUM_XrResult(ZORVANE_NAME_RESULT);
#undef ZORVANE_NAME_RESULT
  return std::to_string(result);
}

}  // namespace

void Check(XrResult result, const char* doing) {
  if (XR_SUCCEEDED(result)) return;
  if (result == XR_ERROR_INSTANCE_LOST || result == XR_ERROR_SESSION_LOST) {
    throw FatalError("the headset's runtime was lost");
  }
  throw FatalError(fmt::format("OpenXR cannot {} ({})", doing, nameOf(result)));
}

}  // namespace Engine::Xr
