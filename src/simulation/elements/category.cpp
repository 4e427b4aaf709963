/*
 * Turns a category into its name by using the enumerator's number as an index into a list of
 * localisation keys.
 */
#include "simulation/elements/category.h"

#include "engine/core/errors.h"
#include "foundation/localisation/localisation_manager.h"

namespace Zorvane {

const std::string& Category::GetName(Categories category) {
  // Must stay in the order of Categories, because nothing but the position links a key to its
  // category.
  static constexpr std::string_view saCategoryKeys[] = {
      "Unknown",          "Other Non-Metal",      "Metalloid",  "Noble Gas",
      "Alkali Metal",     "Alkaline Earth Metal", "Lanthanoid", "Actinoid",
      "Transition Metal", "Post-Transition Metal"};
  // The cast makes a negative value huge, so this catches it as well.
  if (size_t(category) >= std::size(saCategoryKeys)) throw IndexOutOfRangeError("there is no such category");
  return LocalisationManager::GetString(saCategoryKeys[size_t(category)]);
}

}  // namespace Zorvane
