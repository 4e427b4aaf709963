// A language's loaded table, from key to text.
#pragma once

#include "foundation/collections/serializable_dictionary.h"

namespace Common {
inline namespace Localisation {

struct LocalisationDictionary : SerializableDictionary<std::string, std::string> {
  std::string lastUsedFilename;
};

struct Language {
  LocalisationDictionary localisationDictionary;
};

}  // namespace Localisation
}  // namespace Common
