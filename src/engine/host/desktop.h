// What the window and the real headset both need of the desktop they run on.
#pragma once

#include <string>
#include <string_view>

#include "engine/host/device_state.h"

namespace Engine::Desktop {

// From now on SIGINT, SIGTERM and SIGHUP (a closed terminal) only ask the game to end.
void CatchEndSignals();
bool endWasSignalled();
// Becomes readable when one of them comes, for a program that waits on other files meanwhile.
int endSignalFile();

// The user's folder for the game's progress, made if it is missing. Without one, `problem` says why.
struct DataFolder {
  std::string path;
  std::string problem;
};
DataFolder DefaultDataFolder();
DeviceLanguage Language();
void OpenUrl(std::string_view url);

}  // namespace Engine::Desktop
