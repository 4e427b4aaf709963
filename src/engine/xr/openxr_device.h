// A real headset, through OpenXR. A window mirrors one eye.
#pragma once

#include <memory>

#include "engine/host/device.h"

namespace Engine {

// Throws FatalError, and says nothing itself, if there is no runtime or no headset.
std::unique_ptr<Device> OpenHeadset();

}  // namespace Engine
