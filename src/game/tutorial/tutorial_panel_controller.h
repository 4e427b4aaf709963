// The panel that shows the current stage's words, with Next and Skip.
#pragma once

#include "engine/ui.h"
#include "game/tutorial/stage.h"
#include "toolkit/ui/ray_button.h"
#include "toolkit/ui/view_controller.h"

namespace Zorvane {

class TutorialPanelController : public ViewController {
 public:
  static constexpr float BOUNCE_DURATION = 0.25f;
  static constexpr float BOUNCE_SCALE = 0.15f;

  void OnCreate() override;
  void OnFrame() override;

  void SetNextButtonInteractable(bool interactable);
  void SetToComplete();

  static void NextButtonPressed();
  static void SkipButtonPressed();

  Ref<Text> bodyText, skipText, nextText;
  Ref<SceneObject> skipButton;
  // The touch panel has the one, the headset's the other.
  Ref<Button> nextButton;
  Ref<RayButton> nextRayButton;

 private:
  Routine bounce(std::string newText);

  Vec3 mvOriginalScale;
  const Stage* mStageCache = nullptr;
  RoutineId mBouncing{};
};

}  // namespace Zorvane
