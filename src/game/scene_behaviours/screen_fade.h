// Fades the whole view from or to a colour, over whatever the camera has drawn.
#pragma once

#include "engine/core.h"
#include "engine/render/material.h"
#include "foundation/prelude.h"

namespace Zorvane {

class ScreenFade : public Component {
 public:
  enum class FadeType { In, Out };
  using FadeChangeHandler = Event<SceneObject&, FadeType>::Listener;

  void OnCreate() override;
  void OnEnable() override { Fade(FadeType::In); }
  void OnAfterRender(DrawList& list) override;

  void Fade(FadeType fadeType);
  void LevelWasLoaded(int /*level*/) { Fade(FadeType::In); }
  bool Fading() const { return isFading; }

  float fadeTime = 2;  // Game seconds.
  Color fadeColor{0.01f, 0.01f, 0.01f, 1};
  Event<SceneObject&, FadeType> FadeChanged;  // When a fade ends.

 private:
  Routine fade(FadeType fadeType);

  MaterialPtr fadeMaterial;
  bool isFading = false;
};

}  // namespace Zorvane
