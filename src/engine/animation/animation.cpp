/*
 * Moves a clock along the current clip each frame, poses for that moment and fires the events
 * passed since the last one; nothing advances until Play has chosen a clip.
 */
#include "engine/animation/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/errors.h"

namespace Engine {

const AnimationClip& Animation::clipNamed(std::string_view name) const {
  const auto found = std::ranges::find(maClips, name, &AnimationClip::name);
  if (found == maClips.end()) throw KeyNotFoundError("no animation clip is named " + std::string(name));
  return *found;
}

void Animation::Play(std::string_view name) {
  mClip = &clipNamed(name);
  mfTime = 0;
  mbPlaying = mbAtStart = true;
  if (mClip->pose) mClip->pose(0);
}

void Animation::OnFrame() {
  if (!mbPlaying) return;
  const AnimationClip& clip = *mClip;
  const float time = mfTime + frameSeconds();
  // A 2 s loop that reaches 2.1 is advanced to exactly 2 first, so that its last events fire, and
  // then from 0 to 0.1.
  const bool wraps = clip.loops && clip.length > 0 && time >= clip.length;
  mbPlaying = wraps || time < clip.length;
  advanceTo(std::min(time, clip.length));
  // Unless an event has stopped the clip or played another.
  if (wraps && mbPlaying && !mbAtStart) {
    mfTime = 0;
    mbAtStart = true;
    advanceTo(std::fmod(time, clip.length));
  }
}

void Animation::advanceTo(float time) {
  const AnimationClip& clip = *mClip;
  // The clock moves before any action runs, so an action that calls Play keeps its fresh start.
  const float before = std::exchange(mfTime, time);
  const bool fromStart = std::exchange(mbAtStart, false);
  if (clip.pose) clip.pose(time);
  for (const AnimationClip::Cue& event : clip.events) {
    if ((fromStart || event.time > before) && event.time <= time && event.action) Guarded(event.action);
  }
}

}  // namespace Engine
