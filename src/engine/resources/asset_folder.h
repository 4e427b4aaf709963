// Where the game's files are.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine::AssetFolder {

// The installed folder beside the program, else the source tree's. Throws FatalError if there is none.
const std::string& path();
// An empty path goes back to the one searched for. What was read from another folder is not served again.
void setPath(std::string path);
// For a cache of what is read: where the relative path leads in the present folder.
std::string CacheKey(std::string_view relative);

// `relative` includes the extension. A path that could leave the folder names nothing.
std::optional<std::string> Locate(std::string_view relative);
std::optional<std::string> Read(std::string_view relative);

}  // namespace Engine::AssetFolder
