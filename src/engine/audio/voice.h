// One channel of the mixer: an OpenAL source that plays a decoded clip, or streams one from its file.
#pragma once

#include <array>
#include <optional>

#include "engine/audio/decoder.h"
#include "engine/math/vectors.h"

namespace Engine {

// Samples that OpenAL holds.
class SoundBuffer {
 public:
  SoundBuffer();
  ~SoundBuffer();
  SoundBuffer(const SoundBuffer&) = delete;
  SoundBuffer& operator=(const SoundBuffer&) = delete;

  void Fill(std::span<const float> samples, const Decoder& format);
  unsigned name() const { return miName; }

 private:
  unsigned miName = 0;
};

class Voice {
 public:
  struct Controls {
    float gain = 1;
    float speed = 1;
    bool loops = false;
    Vec3 direction;  // In the listener's axes; zero for none.
  };

  Voice();
  ~Voice();

  bool isFree() const { return meState == State::Free; }
  void Play(const SoundBuffer& whole, double fromSeconds);
  void Stream(Decoder decoder, double fromSeconds);
  void Steer(const Controls& controls) { mControls = controls; }

  // Either gives the voice back: it must not be used afterwards.
  void FadeOut();
  void PlayOut();

  void Update(float seconds);

 private:
  enum class State { Free, Starting, Playing, PlayingOut, FadingOut };

  // About a second of sound, enough to speak on through the loading of a scene.
  static constexpr size_t kiStreamBuffers = 24;

  void begin(double fromSeconds);
  void applyControls(bool muted) const;
  void refill();
  bool queueNextChunk();
  bool isSounding() const;
  void release();

  unsigned miSource = 0;
  State meState = State::Free;
  Controls mControls;
  bool mbStartsMidway = false;
  float mfSecondsLeft = 0;  // Once given back.
  std::optional<Decoder> mStream;
  std::array<SoundBuffer, kiStreamBuffers> maChunks;  // A ring.
  size_t miNextChunk = 0, miQueuedChunks = 0;
};

}  // namespace Engine
