// A sound in the asset folder. Loading reads its header only; the samples are decoded when it plays.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
 public:
  // "Audio/UI/click" is assets/Audio/UI/click.opus. Never null: a missing or damaged file gives a silent
  // clip.
  static AudioClipPtr Load(std::string_view path);

  const std::string& path() const { return msPath; }
  const std::string& file() const { return msFile; }
  float length() const { return mfLength; }  // In seconds.
  bool isSilent() const { return mfLength <= 0; }
  // Whether it is listed in assets/Audio/narration.json.
  bool isSpoken() const { return mbSpoken; }

 private:
  std::string msPath;
  std::string msFile;
  float mfLength = 0;
  bool mbSpoken = false;
};

}  // namespace Engine
