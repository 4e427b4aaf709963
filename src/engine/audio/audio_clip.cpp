#include "engine/audio/audio_clip.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/audio/decoder.h"
#include "engine/core/log.h"
#include "engine/resources/asset_folder.h"

namespace Engine {
namespace {

bool isNarration(const std::string& path) {
  static const auto sSpoken =
      nlohmann::json::parse(AssetFolder::Read("Audio/narration.json").value_or("{}"), nullptr, false);
  return sSpoken.contains(path);
}

}  // namespace

AudioClipPtr AudioClip::Load(std::string_view path) {
  static std::map<std::string, AudioClipPtr, std::less<>> saLoaded;
  if (const auto known = saLoaded.find(path); known != saLoaded.end()) return known->second;

  auto clip = std::make_shared<AudioClip>();
  clip->msPath = path;
  clip->msFile = AssetFolder::Locate(clip->msPath + ".opus").value_or("");
  clip->mfLength = Decoder(clip->msFile).length();
  clip->mbSpoken = isNarration(clip->msPath);
  if (clip->isSilent()) Log::Warning("The audio clip {} is missing or damaged", path);
  return saLoaded.emplace(path, std::move(clip)).first->second;
}

}  // namespace Engine
