// The ten families of elements.
#pragma once

#include <string>

#include "foundation/prelude.h"

namespace Zorvane {
inline namespace Elements {

enum class Categories {
  Unknown,
  OtherNonMetals,
  Metalloids,
  NobleGases,
  AlkaliMetals,
  AlkalineEarthMetals,
  Lanthanoids,
  Actinoids,
  TransitionMetals,
  PostTransitionMetals
};

namespace Category {
// In the current language.
const std::string& GetName(Categories category);
}  // namespace Category

}  // namespace Elements
}  // namespace Zorvane
