#include "toolkit/fade/audio_fade.h"

#include <algorithm>

namespace Common {
namespace {

// Lowers the flag however the routine ends, a change of scene included.
class RaisedFlag {
 public:
  explicit RaisedFlag(bool& flag) : mbFlag(flag) { mbFlag = true; }
  ~RaisedFlag() { mbFlag = false; }
  RaisedFlag(const RaisedFlag&) = delete;
  RaisedFlag& operator=(const RaisedFlag&) = delete;

 private:
  bool& mbFlag;
};

// Takes a source's volume down to 0 in a straight line.
class Descent {
 public:
  Descent(Ref<AudioSource> source, float seconds)
      : startVolume(source->volume), mSource(source), mfSeconds(seconds), mfLeftAt(startVolume) {}

  // False once there is nothing left to do. A volume that has gone up means that another fade reached the
  // bottom first.
  bool Step() {
    if (!mSource || mSource->volume <= 0 || mSource->volume > mfLeftAt) return false;
    const float drop = mfSeconds > 0 ? startVolume * Time::deltaTime() / mfSeconds : startVolume;
    mfLeftAt = mSource->volume = std::max(mSource->volume - drop, 0.0f);
    return true;
  }

  const float startVolume;

 private:
  Ref<AudioSource> mSource;
  float mfSeconds;
  float mfLeftAt;
};

}  // namespace

Routine AudioFade::Out(Ref<AudioSource> audioSource, float FadeTime) {
  if (isCrossing) co_return;
  const RaisedFlag outing(isOuting);
  Descent descent(audioSource, FadeTime);
  while (descent.Step()) co_await NextFrame{};
  if (!audioSource) co_return;
  audioSource->Stop();
  audioSource->volume = std::max(audioSource->volume, descent.startVolume);
}

Routine AudioFade::Cross(Ref<AudioSource> audioSource, float FadeTime, std::string audioResource,
                         AudioFinishCallback f) {
  if (isOuting) co_return;
  if (audioSource->isPlaying()) {
    const RaisedFlag crossing(isCrossing);
    Descent descent(audioSource, FadeTime);
    while (descent.Step()) co_await NextFrame{};
    if (!audioSource) co_return;
    audioSource->Stop();
  }
  const AudioClipPtr clip = AudioClip::Load(audioResource);
  audioSource->volume = 1;
  audioSource->PlayOneShot(clip);
  if (!f) co_return;

  const double end = Time::preciseUnscaledTime() + clip->length();
  while (audioSource && audioSource->isPlaying() && Time::preciseUnscaledTime() < end) co_await NextFrame{};
  f();
}

Routine AudioFade::StartMethod(float clipLength, AudioFinishCallback f) {
  co_await Seconds{clipLength};
  if (f) f();
}

}  // namespace Common
