/*
 * Lowers a source's volume frame by frame through a scoped Descent, then stops the source and
 * either restores its volume or plays a new clip. Running descents sit in one shared list, where a
 * new one finds and disarms an earlier one on its source. The two public flags follow the
 * descents' lifetimes and keep Out() and Cross() apart.
 */
#include "toolkit/fade/audio_fade.h"

#include <algorithm>
#include <vector>

namespace Common {
namespace {

// Takes a source's volume down to 0 in a straight line, and keeps its flag raised for as long as it lives,
// however its routine ends. A later descent on the same source takes over from it.
class Descent {
 public:
  Descent(Ref<AudioSource> source, float seconds, bool& flag)
      : mSource(source), mfSeconds(seconds), mfStartVolume(source->volume), mbFlag(flag) {
    for (Descent* earlier : saRunning) {
      if (earlier->mSource != source) continue;
      // The source may be half faded already. If the earlier descent began at 0.8 and has reached
      // 0.4, this one still restores 0.8.
      mfStartVolume = earlier->mfStartVolume;
      // Without a source the earlier routine ends at its next step and leaves the source alone.
      earlier->mSource = nullptr;
    }
    saRunning.push_back(this);
    mbFlag = true;
  }
  ~Descent() {
    std::erase(saRunning, this);
    // Fades of one kind share a flag, so it must stay up while another descent refers to the same
    // bool.
    mbFlag =
        std::ranges::any_of(saRunning, [this](const Descent* other) { return &other->mbFlag == &mbFlag; });
  }
  Descent(const Descent&) = delete;
  Descent& operator=(const Descent&) = delete;

  // False once there is nothing left to lower.
  bool Step() {
    if (!mSource || mSource->volume <= 0) return false;
    const float drop = mfSeconds > 0 ? mfStartVolume * Time::deltaTime() / mfSeconds : mSource->volume;
    mSource->volume = std::max(mSource->volume - drop, 0.0f);
    return true;
  }
  bool stillHasSource() const { return bool(mSource); }
  float startVolume() const { return mfStartVolume; }

 private:
  static inline std::vector<Descent*> saRunning;

  Ref<AudioSource> mSource;
  float mfSeconds;
  float mfStartVolume;
  bool& mbFlag;
};

}  // namespace

Routine AudioFade::Out(Ref<AudioSource> audioSource, float FadeTime) {
  if (isCrossing) co_return;
  Descent descent(audioSource, FadeTime, isOuting);
  while (descent.Step()) co_await NextFrame{};
  if (!descent.stillHasSource()) co_return;
  audioSource->Stop();
  // Restored after the stop, so that the faded sound does not return at full volume.
  audioSource->volume = descent.startVolume();
}

Routine AudioFade::Cross(Ref<AudioSource> audioSource, float FadeTime, std::string audioResource,
                         AudioFinishCallback f) {
  if (isOuting) co_return;
  {
    // The block ends the descent, and so lowers isCrossing, before the new clip starts. Out() can
    // therefore fade that clip.
    Descent descent(audioSource, FadeTime, isCrossing);
    if (audioSource->isPlaying()) {
      while (descent.Step()) co_await NextFrame{};
    }
    if (!descent.stillHasSource()) co_return;
  }
  audioSource->Stop();
  const AudioClipPtr clip = AudioClip::Load(audioResource);
  audioSource->volume = 1;
  audioSource->PlayOneShot(clip);
  if (!f) co_return;

  // Measured in real time, unlike the fade. The callback also runs if the source stops early or
  // goes away, but not if a later fade took over above.
  const double end = Time::preciseUnscaledTime() + clip->length();
  while (audioSource && audioSource->isPlaying() && Time::preciseUnscaledTime() < end) co_await NextFrame{};
  f();
}

Routine AudioFade::StartMethod(float clipLength, AudioFinishCallback f) {
  co_await Seconds{clipLength};
  if (f) f();
}

}  // namespace Common
