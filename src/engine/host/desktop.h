// What the window and the real headset both need of the desktop they run on.
#pragma once

#include <string>
#include <string_view>

#include "engine/host/device_state.h"

namespace Engine::Desktop {

// From now on SIGINT and SIGTERM only ask the game to end.
void CatchEndSignals();
bool endWasSignalled();

// The user's folder for the game's progress; empty if there is no home to put it in.
std::string DefaultDataFolder();
DeviceLanguage Language();
void OpenUrl(std::string_view url);

}  // namespace Engine::Desktop
