// A building on the launch room's map, and its caption.
#pragma once

#include "engine/core.h"
#include "engine/render/material.h"
#include "foundation/prelude.h"

namespace Zorvane {

// On the object that has the building's renderer and collider; its name names the narration.
// It tints the building while it is pointed at and while its narration plays.
class LaunchRoomMeshSelectionBehaviour : public Component {
 public:
  static constexpr Color mOrigColor{0.77f, 0.7098039f, 0.77f, 1};
  static constexpr Color hoverCol{1, 0.7098039f, 0, 1};

  void OnStart() override;
  // Late, so that it does not matter whether the pointer's step comes before or after.
  void OnLateFrame() override;

  void StartSelection() { isSelected = true; }  // For this frame.
  void StartPlaying() { isPlaying = true; }
  void StopPlaying() { isPlaying = false; }

  bool triggersLoadNextLevel = false;  // It leads to the tasks menu and has no narration.

 private:
  MaterialPtr m_Material;
  bool isSelected = false;
  bool isPlaying = false;
};

// Drives the animator on its own object.
class ExperimentTextScale : public Component {
 public:
  void bigTextStart() { set("BigText", true); }
  void bigTextStop() { set("BigText", false); }
  void smallTextStart() { set("SmallText", true); }
  void smallTextStop() { set("SmallText", false); }

 private:
  void set(std::string_view name, bool value);
};

}  // namespace Zorvane
