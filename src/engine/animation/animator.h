// An animation that is steered by named booleans. Its states are its clips, and it starts in the one given to
// Play, or in none.
#pragma once

#include <map>

#include "engine/animation/animation.h"

namespace Engine {

class Animator : public Animation {
 public:
  struct Transition {
    std::string from;  // A clip; empty for the time before the first.
    std::string to;
    std::string when{};  // A boolean; empty for as soon as `from` has finished.
    bool is = true;
  };

  void OnFrame() override;

  // A boolean that was never set is false.
  bool GetBool(std::string_view name) const;
  void SetBool(std::string_view name, bool value);

  // Of those that apply, the one added first is taken; one a frame.
  void AddTransition(Transition transition) { maTransitions.push_back(std::move(transition)); }
  // Beside the clips: a value that glides to 1 while the boolean is true and back to 0 while it is false,
  // turning round wherever it is. `pose` is given it whenever it changes.
  void AddSwitch(std::string boolean, float seconds, std::function<void(float)> pose) {
    maSwitches.push_back({std::move(boolean), seconds, std::move(pose)});
  }

 private:
  struct Switch {
    std::string boolean;
    float seconds;
    std::function<void(float)> pose;
    float value = 0;
  };

  bool applies(const Transition& transition) const;
  void glide(Switch& gliding) const;

  std::map<std::string, bool, std::less<>> maBooleans;
  std::vector<Transition> maTransitions;
  std::vector<Switch> maSwitches;
};

}  // namespace Engine
