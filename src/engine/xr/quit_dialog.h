// The headset's own question before quitting. It floats ahead of the player and takes every button for
// itself; the game goes on behind it.
#pragma once

#include <array>
#include <optional>

#include "engine/core/scene_object.h"
#include "engine/host/device_state.h"

namespace Engine {

class Image;

class QuitDialog {
 public:
  void Open();
  bool isOpen() const { return bool(mPanel); }

  // Once a frame, before the game reads the state. True when the player has chosen to quit.
  bool Update(DeviceState& state);

 private:
  enum Choice { Stay, Quit, ChoiceCount };
  struct Buttons {
    bool select = false, back = false;
  };

  Buttons read(const DeviceState& state);
  Ray pointerRay(const HeadsetState& headset) const;
  std::optional<Choice> pointAt(const Ray& ray);
  void close();

  Ref<SceneObject> mPanel;
  std::array<Ref<Image>, ChoiceCount> maChoices;
  Ref<Image> mDot;
  Buttons mBefore;
  Hand meHand = Hand::Right;
  bool mbHoldsButtons = false;  // Until all are let go, so that the answer is not also a press in the game.
};

}  // namespace Engine
