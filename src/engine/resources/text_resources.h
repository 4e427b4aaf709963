// Texts from the asset folder, named by a path without its extension: "JSON/game1_tasks".
#pragma once

#include "engine/resources/json.h"

namespace Engine::Resources {

// From a .json or .txt file; nothing if there is neither.
std::optional<std::string> LoadText(std::string_view path);
// Nothing if the text is missing or malformed.
std::optional<Json> LoadJson(std::string_view path);

}  // namespace Engine::Resources
