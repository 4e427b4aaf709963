// An open OpenAL device with its voices, and the short clips and the loops that it keeps decoded.
#pragma once

#include <deque>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/voice.h"

namespace Engine {

class Mixer {
 public:
  // Keeps the sound libraries from complaining on standard error about every device that they try.
  static void HushLibraries();
  // The mixer is null if there is no device to play on, and then `whyNone` says why.
  struct Speakers {
    std::unique_ptr<Mixer> mixer;
    std::string whyNone;
  };
  // May be called on any thread, once HushLibraries has run.
  static Speakers OpenSpeakers();
  static std::unique_ptr<Mixer> OpenLoopback(int sampleRate);

  // Null while every voice is busy, or a loop is still being decoded.
  Voice* Start(const AudioClip& clip, double fromSeconds, bool loops);
  // Once a frame. A loopback mixer answers with that stretch of sound.
  std::span<const float> Update(float seconds);

 private:
  struct KeptClip {
    explicit KeptClip(const std::string& file) : decoder(file) {}

    Decoder decoder;
    std::future<std::vector<float>> samples;  // Until they are in the buffer.
    SoundBuffer buffer;
  };

  static std::unique_ptr<Mixer> open(void* device, const int* attributes);
  Voice* freeVoice();
  const SoundBuffer* decoded(const AudioClip& clip);

  // In the order that they depend on each other.
  std::shared_ptr<void> mDevice, mContext;
  std::map<std::string, KeptClip> maDecoded;
  std::deque<Voice> maVoices;

  int miLoopbackRate = 0;
  double mdFramesOwed = 0;
  std::vector<float> maMix;
};

}  // namespace Engine
