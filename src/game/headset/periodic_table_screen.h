// The launch room's wall: lit by discovery. Each element found since the last visit pulses, and its card
// flies from "DiscoveryCanvas" to its cell.
#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "game/ui/element_button.h"

namespace Zorvane {

class PeriodicTableScreen : public Component {
 public:
  enum class State { Idle, WaitToDiscover, ShowingNewlyDiscovered };

  static constexpr float kfDiscoverTime = 3;        // For each card.
  static constexpr float kfDiscoverFlyTime = 1.5f;  // The last part of it.

  void OnStart() override;
  void OnFrame() override;

  bool isDisovering() const { return meState != State::Idle; }
  void SkipDiscovering();
  void NextDiscover();
  // Leaves both as they are if i is no element.
  static void GetPeriodicTableCoord(int i, int& x, int& y);

  float mNotDiscoveredAlpha = 0.15f;
  Template elementButtonPrefab;
  Ref<AudioSource> audioSource;
  AudioClipPtr discoverClip;

 private:
  void paint(const Element& element, float faintness) const;
  void flyCard();

  Ref<Transform> ptoe;
  std::vector<int> maNewlyDiscovered;
  Ref<ElementButton> mNewlyDiscoveredElementButton;
  Ref<Transform> mDiscoveryCanvas;
  Ref<Transform> mTargetPos;
  Quat mTargetRot;
  State meState = State::Idle;
  float mfDiscoverTimer = 0;
  size_t miCurrent = 0;
};

}  // namespace Zorvane
