// A ghostly shape that swells, again and again, over one half of the nucleus or the first shell.
#pragma once

#include "engine/core.h"
#include "game/tutorial/stage.h"

namespace Zorvane {

class TutorialVRUI : public Component {
 public:
  static constexpr float ANIMATION_DURATION = 0.75f;
  static constexpr float TRANSLATE_X = 0.5f;

  void OnFrame() override;
  void OnDisable() override { Destroy(mGhostUIGameObject); }

  // The shell's template carries a Torus.
  void SetProperties(Template halfSpherePrefab, Template electronShellPrefab, float nucleusRadius,
                     float outerRadius);
  void SetState(DrawUI drawUI);

 private:
  Template mHalfSpherePrefab, mElectronShellPrefab;
  float mfNucleusRadius = 0, mfOuterRadius = 0;
  Ref<SceneObject> mGhostUIGameObject;
  DrawUI meDrawUI = DrawUI::None;
  float mfAnimationStartTime = 0;
};

}  // namespace Zorvane
