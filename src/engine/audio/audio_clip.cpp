/*
 * Loads each clip once per cache key, taking its length from a Decoder and its spoken flag from
 * the narration list, and shares the result from then on.
 */
#include "engine/audio/audio_clip.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/audio/decoder.h"
#include "engine/core/log.h"
#include "engine/resources/asset_folder.h"

namespace Engine {
namespace {

bool isNarration(const std::string& path) {
  constexpr std::string_view ksList = "Audio/narration.json";
  static std::map<std::string, nlohmann::json, std::less<>> saLists;  // By the folder's list.
  const std::string key = AssetFolder::CacheKey(ksList);
  auto list = saLists.find(key);
  if (list == saLists.end()) {
    const auto text = AssetFolder::Read(ksList);
    // With exceptions turned off, a malformed list parses to a discarded value, in which
    // contains() finds nothing, so no clip counts as spoken.
    list = saLists.emplace(key, nlohmann::json::parse(text.value_or("{}"), nullptr, false)).first;
  }
  return list->second.contains(path);
}

}  // namespace

AudioClipPtr AudioClip::Load(std::string_view path) {
  static std::map<std::string, AudioClipPtr, std::less<>> saLoaded;
  const std::string key = AssetFolder::CacheKey(path);
  if (const auto known = saLoaded.find(key); known != saLoaded.end()) return known->second;

  auto clip = std::make_shared<AudioClip>();
  clip->msPath = path;
  clip->msFile = AssetFolder::Locate(clip->msPath + ".opus").value_or("");
  clip->mfLength = Decoder(clip->msFile).length();
  clip->mbSpoken = isNarration(clip->msPath);
  if (clip->isSilent()) Log::Warning("The audio clip {} is missing or damaged", path);
  // Silent clips are kept too, so a missing file is searched for and warned about once per key.
  return saLoaded.emplace(key, std::move(clip)).first->second;
}

}  // namespace Engine
