// The state machine and the popups in the touch scene, under requests that no pointer can make.
#include <gtest/gtest.h>

#include "engine/core/scenes.h"
#include "game/states/state_manager.h"
#include "game/ui/ui_manager_base.h"
#include "play/touch_player.h"

namespace Zorvane {
namespace {

using enum StateTypes;

TEST(TouchFlow, ADescriptionRequestedFromADescriptionStillLeadsBack) {
  TouchPlayer player;
  player.Open("PeriodicTableTab", PeriodicTable);
  player.Open("Hydrogen", ElementDescription);
  // Goes from one description straight to another, which no click offers. The way back must still
  // lead to the table, and not to hydrogen's description.
  StateManager::SwitchToElementDescriptionState({}, Names::Iron);
  player.WaitForText("Iron");
  player.Wait(1);
  player.Open("ViewAtomButton", PeriodicTable);
}

TEST(TouchFlow, ARefusedRequestCancelsAWaitingOneButNotARunningTransition) {
  TouchPlayer player;
  StateManager::SwitchState(Settings);
  // No frame has passed since the request for the settings, so that one is still waiting and falls
  // with this refused one.
  StateManager::SwitchState(ElementDescription);
  player.Wait(2);
  EXPECT_EQ(player.status().state, Build);

  player.Click("SettingsTab");
  // The click has stepped frames, so the transition is under way by now and must run to its end.
  StateManager::SwitchState(None);
  player.WaitForState(Settings);
}

TEST(TouchFlow, TheNewestRequestDuringAnExitWinsAndScreensSlideInTheOrderOfTheTabs) {
  TouchPlayer player;
  player.Click("SettingsTab");
  // Comes while the build screen is still leaving, and replaces the settings as the goal.
  player.Open("PeriodicTableTab", PeriodicTable);
  const float middle = player.size().x / 2;
  for (const char* tab : {"SettingsTab", "PeriodicTableTab"}) {
    player.Click(tab);
    // Early enough for both screens to be in view, as Locate throws for one that is not.
    player.Wait(0.1f);
    // The table lies to the left of the settings, whichever of them is leaving.
    EXPECT_LT(player.Locate("PeriodicTableScreen").x, middle) << tab;
    EXPECT_GT(player.Locate("SettingsScreen").x, middle) << tab;
    player.Wait(1);
  }
}

TEST(TouchFlow, EachPopupAnswersOnceAndTheClockWaitsForTheLast) {
  TouchPlayer player;
  std::string done;
  UIManagerBase::ShowPopup("First", "", "One", [&] { done += "first "; });
  player.Wait(0.3f);
  // The clock runs down to 0 within 0.8 s, so after 0.3 s it stands near 0.625.
  EXPECT_NEAR(player.status().timeScale, 1 - 0.3f / 0.8f, 0.05f);
  UIManagerBase::ShowDialog("Second", "", "Two", "Cancel", [&] { done += "second "; });
  player.Wait(1);

  player.ClickText("Two");
  player.Wait(1);
  EXPECT_TRUE(player.status().popup);
  EXPECT_EQ(player.status().timeScale, 0);
  // The first popup is still open and must swallow this click, so the state at the end is still
  // Build.
  player.Click("SettingsTab");

  // Looked up once, since the second click must land on the same spot even if the button is
  // already going.
  const Vec2 button = player.FindText("One").value();
  player.Click(button);
  player.Click(button);
  player.Wait(1);
  EXPECT_EQ(done, "second first ");
  EXPECT_FALSE(player.status().popup);
  EXPECT_EQ(player.status().timeScale, 1);
  EXPECT_EQ(player.status().state, Build);
}

TEST(TouchFlow, AnOpenPopupLeavesNothingBehindForTheNextScene) {
  TouchPlayer player;
  UIManagerBase::ShowPopup("Left open", "", "OK");
  player.Wait(1);
  // Loads the same scene anew while the popup still holds the clock at 0.
  Scenes::Load(player.status().scene);
  player.Wait(1);
  EXPECT_EQ(player.status().timeScale, 1);
  player.Open("ElementCard", ElementDescription);
}

}  // namespace
}  // namespace Zorvane
