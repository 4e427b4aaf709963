// Plays clips from a scene object. What is playing follows the real-time clock and the clips' lengths, so it
// is the same with and without a sound card. Everything stops when the source is disabled or destroyed.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace Engine {

class AudioSource : public Component {
 public:
  explicit AudioSource(AudioClipPtr toPlay = nullptr) : clip(std::move(toPlay)) {}

  void OnEnable() override;
  void OnDisable() override { Stop(); }

  // Starts `clip` in place of the one started before. A null or silent clip plays nothing.
  void Play() { PlayDelayed(0); }
  void PlayDelayed(float realSeconds);
  // On top of whatever the source is playing.
  void PlayOneShot(const AudioClipPtr& shot, float volumeScale = 1);
  // One-shots too.
  void Stop();
  // A delayed start and a one-shot count.
  bool isPlaying() const;

  // Seconds into the clip. Set while it is not playing, it is where the next Play begins.
  float time() const;
  void setTime(float seconds);

  AudioClipPtr clip;  // A change waits for the next Play.
  float volume = 1;   // 0 to 1.
  float pitch = 1;    // The speed; at 0 the sound stands still, unheard.
  bool loop = false;
  bool playOnEnable = false;
  // A positioned mono clip comes from where its object lies from the main camera, equally loud at any
  // distance.
  bool isPositioned = false;

 private:
  float mfStartTime = 0;
};

}  // namespace Engine
