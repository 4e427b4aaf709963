// A text on the screen that a developer can write to from anywhere. No scene of the game has one.
#pragma once

#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "foundation/prelude.h"

namespace Zorvane {

class DebugText : public Component {
 public:
  void OnCreate() override {
    mText = sceneObject().Require<Text>();
    sInstance = this;
  }

  static void SetText(std::string_view text) {
    if (sInstance) sInstance->mText->setText(text);
  }

 private:
  static inline Ref<DebugText> sInstance;

  Ref<Text> mText;
};

}  // namespace Zorvane
