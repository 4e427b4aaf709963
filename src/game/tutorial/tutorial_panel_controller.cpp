#include "game/tutorial/tutorial_panel_controller.h"

#include "game/tutorial/tutorial_manager_base.h"
#include "game/ui/localised.h"
#include "simulation/audio/ui_audio_controller.h"

namespace Zorvane {

void TutorialPanelController::OnCreate() {
  titleText->setText(Localised("Tutorial"));
  skipText->setText(Localised("Skip Tutorial"));
  nextText->setText(Localised("Next"));
  bodyText->setText(Localised("TutorialVR_00"));
  mvOriginalScale = transform().localScale();
}

void TutorialPanelController::OnFrame() {
  const Stage* stage = TutorialManagerBase::stage();
  const Stage* before = std::exchange(mStageCache, stage);
  if (!stage || before == stage) return;
  // The panel opens on the welcome. The touch tutorial has no stage until its first Next, which must still
  // move the words on; the headset's first stage is the welcome itself, which stays still.
  if (!before && bodyText->text() == stage->localisedText()) return;
  StopRoutine(mBouncing);
  mBouncing = StartRoutine(bounce(stage->localisedText()));
}

// The words change at the bottom of the bounce, where they cannot be seen.
Routine TutorialPanelController::bounce(std::string newText) {
  for (const float mu : Ramp::RealTime(BOUNCE_DURATION)) {
    const float depth = mu < 1 ? std::sin(kfPi * mu) : 0;
    transform().setLocalScale(mvOriginalScale - BOUNCE_SCALE * depth);
    bodyText->setColor(Colors::White.WithAlpha(1 - depth));
    if (mu >= 0.5f) bodyText->setText(newText);
    co_await EndOfFrame{};
  }
}

void TutorialPanelController::SetNextButtonInteractable(bool interactable) {
  if (nextButton) nextButton->setInteractable(interactable);
  if (nextRayButton) nextRayButton->setInteractable(interactable);
}

void TutorialPanelController::SetToComplete() {
  Destroy(skipButton);
  SetNextButtonInteractable(true);
  nextText->setText(Localised("OK"));
  titleText->setText(Localised("Tutorial Complete"));
}

void TutorialPanelController::NextButtonPressed() {
  UIAudioController::PlayClip(Clips::Click2);
  TutorialManagerBase::Next(true);
}

void TutorialPanelController::SkipButtonPressed() {
  UIAudioController::PlayClip(Clips::Click);
  TutorialManagerBase::Skip();
}

}  // namespace Zorvane
