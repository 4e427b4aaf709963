/*
 * Picks the next clip from named booleans before the base class advances, so a new clip already
 * moves in the frame that starts it, and then glides the switches by that frame's time.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/math/scalars.h"

namespace Engine {

bool Animator::GetBool(std::string_view name) const {
  const auto found = maBooleans.find(name);
  return found != maBooleans.end() && found->second;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (const auto found = maBooleans.find(name); found != maBooleans.end()) {
    found->second = value;
  } else {
    maBooleans.emplace(name, value);
  }
}

void Animator::OnFrame() {
  const auto taken = std::ranges::find_if(maTransitions, [this](const auto& way) { return applies(way); });
  if (taken != maTransitions.end()) Play(taken->to);
  Animation::OnFrame();
  for (Switch& gliding : maSwitches) glide(gliding);
}

bool Animator::applies(const Transition& transition) const {
  if (transition.from != currentClip()) return false;
  return transition.when.empty() ? !isPlaying() : GetBool(transition.when) == transition.is;
}

void Animator::glide(Switch& gliding) const {
  // With 0.5 seconds and a frame of 0.1 s the stride is 0.2, so 0.9 stops at 1. Zero seconds gives
  // a stride of 1, which jumps all the way in one frame.
  const float stride = gliding.seconds > 0 ? frameSeconds() / gliding.seconds : 1;
  const float value = Clamp01(gliding.value + (GetBool(gliding.boolean) ? stride : -stride));
  if (std::exchange(gliding.value, value) != value) gliding.pose(value);
}

}  // namespace Engine
