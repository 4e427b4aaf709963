// Shorthand for the text that the player reads.
#pragma once

#include "foundation/localisation/localisation_manager.h"

namespace Zorvane {

inline const std::string& Localised(std::string_view key) { return LocalisationManager::GetString(key); }

}  // namespace Zorvane
