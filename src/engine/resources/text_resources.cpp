/*
 * Reads a text by trying each extension in turn, and parses it as JSON if asked. A .json file
 * hides a .txt file of the same name.
 */
#include "engine/resources/text_resources.h"

#include "engine/resources/asset_folder.h"

namespace Engine::Resources {

std::optional<std::string> LoadText(std::string_view path) {
  for (const char* extension : {".json", ".txt"}) {
    if (auto text = AssetFolder::Read(std::string(path) + extension)) return text;
  }
  return std::nullopt;
}

std::optional<Json> LoadJson(std::string_view path) {
  const auto text = LoadText(path);
  return text ? Json::Parse(*text) : std::nullopt;
}

}  // namespace Engine::Resources
