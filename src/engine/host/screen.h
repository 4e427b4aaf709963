// Facts about the screen and the device it belongs to.
#pragma once

#include <string_view>

#include "engine/host/device_state.h"

namespace Engine {

// In pixels, never smaller than 1 by 1.
namespace Screen {
inline int width() { return DeviceState::sCurrent.facts.screenSize.x; }
inline int height() { return DeviceState::sCurrent.facts.screenSize.y; }
inline Vec2 size() { return DeviceState::sCurrent.facts.screenSize; }
inline float dpi() { return DeviceState::sCurrent.facts.dpi; }
inline float pixelsPerPoint() { return DeviceState::sCurrent.facts.pixelsPerPoint; }
inline ScreenOrientation orientation() { return DeviceState::sCurrent.facts.orientation; }
}  // namespace Screen

namespace Application {
inline const std::string& deviceModel() { return DeviceState::sCurrent.facts.model; }
inline DeviceLanguage language() { return DeviceState::sCurrent.facts.language; }
inline bool isEditor() { return DeviceState::sCurrent.facts.isEditor; }
bool isDebugBuild();
void OpenUrl(std::string_view url);
// Asks the editor to pause; a device takes no notice.
void RequestPause();
}  // namespace Application

}  // namespace Engine
