/*
 * Fills in the labels of the settings screen and answers its buttons. followProgress sets the
 * reset and discover-all buttons from what ElementManager reports, so it runs at the start and
 * again after either action has changed the discoveries. Replaying the tutorial leaves for the
 * Build state first.
 */
#include "game/ui/settings_view_controller.h"

#include "engine/host/screen.h"
#include "game/states/state_manager.h"
#include "game/tutorial/tutorial_manager_base.h"
#include "game/ui/localised.h"
#include "game/ui/ui_manager_base.h"
#include "simulation/audio/ui_audio_controller.h"
#include "simulation/elements/element_manager.h"

namespace Zorvane {

void SettingsViewController::OnStart() {
  zorvaneText->setText(Localised("Zorvane"));
  copyrightText->setText(Localised("Copyright"));
  replayTutorialText->setText(Localised("Replay Tutorial"));
  resetElementsText->setText(Localised("Reset Elements"));
  discoverAllText->setText(Localised("Discover All"));
  velmoraText->setText(Localised("Velmora"));
  velmoraAdHeaderText->setText(Localised("Explore the visible universe"));
  velmoraAdFooterText->setText(Localised("Available now on the App Store"));
  // Hidden first, because followProgress only ever shows this button. It therefore stays hidden if
  // the table is complete on opening, but remains visible and merely disabled if the table is
  // completed from this screen.
  discoverAllButton->sceneObject().SetActive(false);
  followProgress();
}

void SettingsViewController::followProgress() {
  const bool isComplete = ElementManager::GetHasFoundAllElements();
  // Hydrogen is always discovered.
  resetElementsButton->setInteractable(ElementManager::GetElementsFoundCount() > 1);
  discoverAllButton->setInteractable(!isComplete);
  if (!isComplete) discoverAllButton->sceneObject().SetActive(true);
}

void SettingsViewController::ReplayTutorialButtonPressed() {
  UIAudioController::PlayClip(Clips::Click2);
  StateManager::SwitchState(StateTypes::Build);
  TutorialManagerBase::Play();
}

void SettingsViewController::ResetElementsButtonPressed() {
  UIManagerBase::ShowDialog("Reset All Elements", "Reset cannot be undone", "OK", "Cancel",
                            [screen = Ref<SettingsViewController>(this)] {
                              UIAudioController::PlayClip(Clips::Click2);
                              StateManager::ResetElements();
                              // The screen may be gone by the time the dialog is answered, so the
                              // reference is tested before its buttons are refreshed. The reset
                              // itself does not depend on the screen.
                              if (screen) screen->followProgress();
                            });
}

void SettingsViewController::DiscoverAllButtonPressed() {
  ElementManager::DiscoverTable();
  followProgress();
}

void SettingsViewController::VelmoraAdPressed() { Application::OpenUrl(VELMORA_URL); }

}  // namespace Zorvane
