// The headset edition's challenges: the tasks file, winning, and what a win leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "game/headset/headset_scenes.h"
#include "game/headset/running_task.h"
#include "game/headset/vr_manager.h"
#include "game/states/state_manager.h"
#include "game/ui/wall_cell.h"
#include "play/challenge_solver.h"
#include "play/headset_player.h"
#include "simulation/elements/element_manager.h"
#include "simulation/time/time_manager.h"

namespace {

using namespace Zorvane;
using enum SubatomicParticle::Types;
using HeadsetScenes::ksLaunchRoom;

constexpr int kiHelium = 2, kiLithium = 3;

TEST(TasksFile, EveryChallengeIsShortEnoughAndTogetherTheyCoverTheTable) {
  const HeadsetPlayer player;
  std::set<int> covered;
  size_t easier = 0;
  for (int task = 0; task < RunningTask::kiChallengeCount; ++task) {
    const int start = VRManager::GJD()[task]["StartingElement"].integer();
    const int neutrons = ElementManager::GetElementWithAtomicNumber(start).mostStableIsotope().neutronCount();
    const std::vector<int> targets = HeadsetPlayer::TargetsOf(task);
    EXPECT_EQ(std::ranges::count(targets, start), 0) << task;
    // Counted from the neutral, most stable form of the starting element. If the solver finds no
    // way within its limit, value() throws and the test fails.
    const size_t changes = ShortestWay({start, neutrons, start}, targets).value().size();
    EXPECT_LE(changes, task < 3 ? 12U : 60U) << task;
    // Each challenge takes at least as many changes as the one before it.
    EXPECT_GE(changes, std::exchange(easier, changes)) << task;
    covered.insert(targets.begin(), targets.end());
  }
  // 117 different numbers, of which the lowest is 2 and the highest 118, can only be all of them.
  // Hydrogen is left out, as no challenge asks for it.
  EXPECT_EQ(covered.size(), 117U);
  EXPECT_EQ(*covered.begin(), 2);
  EXPECT_EQ(*covered.rbegin(), 118);
  for (const int task : {RunningTask::kiFreePlay, RunningTask::kiTutorial}) {
    EXPECT_EQ(VRManager::GJD()[task]["StartingElement"].integer(), 1);
    EXPECT_TRUE(HeadsetPlayer::TargetsOf(task).empty());
    EXPECT_EQ(VRManager::GJD()[task]["Unlocked Description"].text(), "");
  }
}

// The parameter is the kind of headset, so the whole course of a first win is played on each of
// the three listed below.
struct FirstChallenge : testing::TestWithParam<HardwareKind> {};

TEST_P(FirstChallenge, IsWonAndItsCardsFlyToTheWallAndThreeMoreTilesOpen) {
  HeadsetPlayer player(GetParam());
  player.StartTask(0);
  player.Wait(1);
  // Tasks count from 0 but their clips from 1.
  EXPECT_TRUE(player.Hears("Audio/Challenges/Challenge_1_DescA"));
  player.Win(0);
  player.ExpectLegible();
  EXPECT_TRUE(player.HasCompleted(0));
  EXPECT_TRUE(player.HasAchievement("Zorvane.Game1.Challenge1"));
  EXPECT_TRUE(player.Hears("Audio/Challenges/Challenge_Completed"));
  // These words come after the congratulations, so they have to be waited for.
  player.WaitUntil("the closing words", [&] { return player.Hears("Audio/Challenges/Challenge_1_DescB"); });
  player.ClickText("OK");
  player.ArriveIn(ksLaunchRoom);
  // Helium and lithium, and the hydrogen that the atom started as.
  EXPECT_EQ(player.status().found, 3);

  player.Look(0, 0);
  for (const char* element : {"Helium", "Lithium"}) {
    player.WaitForText(element);
    // Both places are looked up anew at each call, so the gap follows the card as it moves.
    const auto gap = [&] { return Length(player.Locate("ElementCard") - player.Locate(element)); };
    // The card must first be far from its cell, or one that was there from the start would pass as
    // having landed.
    EXPECT_GT(gap(), 50);
    player.WaitUntil(
        "the card to land", [&] { return gap() < 5; }, 3.1f);
  }

  player.Wait(1);
  player.Click("Laboratory");
  player.ArriveIn(HeadsetScenes::ksTasks);
  player.Wait(1);
  player.Click("Task7");
  // Time enough for a tile that wrongly opened to change the scene.
  player.Wait(2);
  EXPECT_EQ(player.status().scene, HeadsetScenes::ksTasks);
  player.StartTask(5);
  // The scene alone would not show which task was opened; its starting element does.
  EXPECT_EQ(player.status().atom.protons(), VRManager::GJD()[5]["StartingElement"].integer());
}

INSTANTIATE_TEST_SUITE_P(Headsets, FirstChallenge,
                         testing::Values(HardwareKind::Headset, HardwareKind::HeadsetGo,
                                         HardwareKind::HeadsetGaze),
                         HeadsetPlayer::NameOfCase);

TEST(HeadsetChallenge, BackHoweverOftenCannotLoseAWin) {
  HeadsetPlayer player;
  player.StartTask(0);
  player.Build({kiHelium, kiLithium});
  // The condition itself presses Back and runs a frame each time it is asked, so Back hits every
  // screen and every fade on the way out.
  player.WaitUntil("the launch room", [&] {
    player.Back();
    player.Step();
    return player.status().scene == ksLaunchRoom;
  });
  EXPECT_TRUE(player.HasCompleted(0));
}

// Without a remote the trigger still reaches the atom after the last target.
TEST(HeadsetChallenge, ItsSuccessRunsOnce) {
  HeadsetPlayer player(HardwareKind::HeadsetGaze);
  player.StartTask(0);
  // Takes the atom from {1, 0, 1} to {3, 4, 3}, the last target. The neutron removed below makes
  // it {3, 3, 3}, which is lithium again, and that must not count as a second win.
  player.Add({Neutron, Proton, Electron, Neutron, Proton, Neutron, Neutron, Electron});
  // Starts only after the last target is built and still expects one unlocking, since that happens
  // later.
  const Testing::LogCapture log;
  player.CloseScreens();
  player.Remove(Neutron);
  ASSERT_EQ(player.status().atom, (AtomicConstituents{3, 3, 3}));
  player.WaitForText("Congratulations!");
  player.ClickText("OK");
  player.ArriveIn(ksLaunchRoom);
  EXPECT_EQ(log.Count("Unlocking achievement"), 1);
}

// A win lets go of what the trigger holds, but slow motion and the pull sound end only when the trigger is
// released, as after any other fuse.
TEST(HeadsetChallenge, AfterAWinSlowMotionAndThePullEndWhenTheTriggerIsReleased) {
  HeadsetPlayer player;
  player.StartTask(0);
  player.AimAt(kvUp * 40.0f);
  // Aims at empty space, so the trigger pulls without catching anything. Slow motion and the sound
  // are then the trigger's own.
  player.Press();
  player.Wait(1);
  ASSERT_FALSE(player.status().holding);
  ASSERT_FLOAT_EQ(player.status().timeScale, TimeManager::ACTIVE_SLOW_MOTION_RATE);
  ASSERT_TRUE(player.Hears("Audio/Game/pull"));
  // Set by hand, because building the last target would need the trigger that has to stay pressed
  // here.
  RunningTask::mbChallengeCompleted = true;  // As the last target is struck off.
  player.Wait(0.5f);
  // The win must not have been announced yet, so that the checks below fall between the win and
  // its screen.
  ASSERT_FALSE(player.status().popup);
  EXPECT_FLOAT_EQ(player.status().timeScale, TimeManager::ACTIVE_SLOW_MOTION_RATE);
  EXPECT_TRUE(player.Hears("Audio/Game/pull"));
  player.LetGo();
  // The sound stops at once, while the time scale may take up to 1.5 seconds to return to 1.
  EXPECT_FALSE(player.Hears("Audio/Game/pull"));
  player.WaitUntil(
      "full speed", [&] { return player.status().timeScale == 1; }, 1.5f);
  player.WaitForText("Congratulations!");
}

TEST(HeadsetChallenge, InheritsNeitherAWinNorTargetsFromTheTaskBefore) {
  HeadsetPlayer player;
  // Left unfinished, so that its targets are still stored when the next task begins.
  player.StartTask(1);
  player.Back();
  player.ArriveIn(ksLaunchRoom);

  // Free play has no targets left whenever an atom arrives; this one arrives as the scene fades.
  player.StartTask(RunningTask::kiFreePlay);
  player.Click("ElementCard");
  player.WaitForState(StateTypes::ElementDescription);
  player.Back();
  player.WaitUntil("the atom", [&] { return player.status().state == StateTypes::Build; });
  player.Back();
  player.ArriveIn(ksLaunchRoom);
  // Makes sure that there is a stale win to inherit. Without it, the rest would pass without
  // proving anything.
  ASSERT_TRUE(RunningTask::mbChallengeCompleted);

  player.StartTask(0);
  // Long enough for an inherited win to show its screen.
  player.Wait(3);
  EXPECT_FALSE(player.status().popup || player.HasCompleted(0));
  player.Win(0);
  EXPECT_TRUE(player.HasCompleted(0));
  EXPECT_FALSE(player.HasCompleted(1) || player.HasCompleted(RunningTask::kiFreePlay));
}

TEST(HeadsetChallenge, TheAtomOnTheDescriptionScreenStrikesOffNoTarget) {
  HeadsetPlayer player;
  player.StartTask(0);
  player.Add({Neutron, Proton});
  player.Click("ElementCard");
  player.WaitForState(StateTypes::ElementDescription);
  // The screen shows helium in its finished form, though the player's own atom is only {2, 1, 1}.
  ASSERT_EQ(player.status().atom, (AtomicConstituents{2, 2, 2}));

  // Added to {2, 1, 1}, these lead to {3, 2, 3} without passing through a neutral helium atom.
  // Helium is therefore still wanted, and lithium alone does not win the challenge.
  player.Add({Neutron, Proton, Electron, Electron});
  player.CloseScreens();
  ASSERT_EQ(player.status().atom, (AtomicConstituents{3, 2, 3}));
  player.Build({kiLithium});
  player.CloseScreens();
  player.Wait(3);
  EXPECT_FALSE(player.HasCompleted(0));
  // Building what is missing still wins, so the display did no lasting harm.
  player.Win(0);
}

TEST(HeadsetChallenge, ATargetKnownFromBeforeIsDescribedAgain) {
  HeadsetPlayer player;
  player.StartTask(RunningTask::kiFreePlay);
  player.Build({kiHelium});
  player.WaitForText("You've discovered a new element!");
  player.CloseScreens();
  player.Wait(3);
  // The discovery is announced once and does not come back by itself.
  EXPECT_FALSE(player.status().popup);
  player.Back();
  player.ArriveIn(ksLaunchRoom);

  player.StartTask(0);
  player.Build({kiHelium});
  // In a challenge a target gets its description and voice even if it was found earlier, but not
  // the words about a discovery.
  player.WaitForState(StateTypes::ElementDescription);
  EXPECT_FALSE(player.Sees("You've discovered"));
  EXPECT_TRUE(player.Hears("Audio/Elements/He_Desc"));
}

TEST(HeadsetChallenge, TheWallShowsWhatIsBuiltWantedAndUnfinished) {
  HeadsetPlayer player;
  player.StartTask(0);
  // The opacity of an element's cell: full when built, half when it is a wanted target, and almost
  // nothing for others such as number 4.
  const auto level = [](int number) { return WallCell::Of(StateManager::ptoe, number)->material.color().a; };
  // The glow marks the element that the atom is now. It counts as being on a cell when it is
  // within 8 units of the element's name.
  const auto isMarked = [&](const char* element) {
    return Length(player.Locate("PToEglow") - player.Locate(element)) < 8;
  };
  EXPECT_FLOAT_EQ(level(1), StateManager::kfFullMult);
  EXPECT_FLOAT_EQ(level(kiHelium), StateManager::kfHalfMult);
  EXPECT_LT(level(4), 0.05f);

  // Gives {2, 1, 1}, a helium ion: the right element but not finished. Its cell pulses, so it must
  // be seen both above and below the steady half level.
  player.Add({Neutron, Proton});
  EXPECT_TRUE(isMarked("Helium"));
  player.WaitUntil(
      "the ion's cell to brighten", [&] { return level(kiHelium) > 0.68f; }, 3);
  player.WaitUntil(
      "the ion's cell to dim", [&] { return level(kiHelium) < 0.42f; }, 3);
  // Back to hydrogen, so helium's cell must return to exactly half instead of stopping somewhere
  // in its pulse.
  player.Remove(Proton);
  EXPECT_FLOAT_EQ(level(kiHelium), StateManager::kfHalfMult);
  EXPECT_TRUE(isMarked("Hydrogen"));

  player.Build({kiHelium});
  player.CloseScreens();
  EXPECT_FLOAT_EQ(level(kiHelium), StateManager::kfFullMult);
  EXPECT_TRUE(isMarked("Helium") && SceneObject::Find("PToE"));
}

TEST(HeadsetWholeGame, AllChallengesFindEveryElementAndCompleteTheGameOnce) {
  HeadsetPlayer player;
  const Testing::LogCapture log;
  // One player goes through all the challenges, so the elements found add up.
  for (int task = 0; task < RunningTask::kiChallengeCount; ++task) {
    SCOPED_TRACE(task);
    // Asked before each challenge, so the game cannot count as completed until the last one is
    // won.
    ASSERT_FALSE(player.HasAchievement("Zorvane.Completed"));
    player.StartTask(task);
    player.Win(task);
    player.ExpectLegible();
    // Keeps the drawing cost in bounds while the closing screen is open.
    EXPECT_LE(player.runtime.Redraw(false).batches().size(), 50U);
    player.ClickText("OK");
    player.ArriveIn(ksLaunchRoom);
    ASSERT_TRUE(player.HasCompleted(task));
  }
  // The 117 targets and hydrogen.
  EXPECT_EQ(player.status().found, 118);
  player.WaitUntil("the congratulations", [&] { return player.status().popup; });
  player.Wait(1);
  EXPECT_TRUE(player.HasAchievement("Zorvane.Completed"));
  player.ClickText("OK");

  // A further return to the launch room, with everything already found, must not bring the
  // congratulations again.
  player.StartTask(RunningTask::kiFreePlay);
  player.Back();
  player.ArriveIn(ksLaunchRoom);
  player.Wait(3);
  EXPECT_FALSE(player.status().popup);
  EXPECT_EQ(log.Count("Unlocking achievement: Zorvane.Completed"), 1);
}

}  // namespace
