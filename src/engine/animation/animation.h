// Plays named clips, one at a time, in game time. A clip is a function that poses things for a moment in it.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace Engine {

struct AnimationClip {
  struct Cue {
    float time;
    Action action;
  };

  std::string name;
  float length = 0;  // In seconds.
  // Takes the seconds since the start. The last call of a clip that does not loop is for exactly `length`.
  std::function<void(float)> pose{};
  std::vector<Cue> events{};  // Each fires when the clip passes its time, however long the frame.
  bool loops = false;
};

class Animation : public Component {
 public:
  void OnFrame() override;

  void AddClip(AnimationClip clip) { maClips.push_back(std::move(clip)); }
  // Both throw KeyNotFoundError for an unknown name. Play starts over and takes the first pose at once.
  void Play(std::string_view name);
  float ClipLength(std::string_view name) const { return clipNamed(name).length; }
  // Leaves things as they are posed.
  void Stop() { mbPlaying = false; }

  bool isPlaying() const { return mbPlaying; }
  // The clip played last, finished or not; empty before the first.
  std::string_view currentClip() const { return mClip ? std::string_view(mClip->name) : std::string_view(); }

  bool usesRealTime = false;

 protected:
  float frameSeconds() const { return usesRealTime ? Time::unscaledDeltaTime() : Time::deltaTime(); }

 private:
  const AnimationClip& clipNamed(std::string_view name) const;
  void advanceTo(float time);

  std::deque<AnimationClip> maClips;
  const AnimationClip* mClip = nullptr;
  float mfTime = 0;
  bool mbAtStart = false;
  bool mbPlaying = false;
};

}  // namespace Engine
