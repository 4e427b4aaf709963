// The headset edition's game scene: catching and fusing, Back, popups, and the tutorial.
#include <gtest/gtest.h>

#include "game/headset/headset_scenes.h"
#include "game/headset/running_task.h"
#include "game/states/state_manager.h"
#include "game/ui/localised.h"
#include "play/headset_player.h"
#include "simulation/atom/atom.h"
#include "simulation/nucleus/nucleus.h"
#include "simulation/particles/free_particles_vr.h"
#include "support/allocations.h"

namespace {

using namespace Zorvane;
using enum SubatomicParticle::Types;
using HeadsetScenes::ksLaunchRoom;
using HeadsetScenes::ksTasks;

constexpr std::string_view ksTutorialAchievement = "Zorvane.Game1.FinishTutorial";

// The parameter is the number of frames a second. Each test sets it before StartTask, so the walk
// through the menus runs at that rate too.
struct HeadsetFrameRate : testing::TestWithParam<int> {};

// A newcomer points once, a little late and a little off, and then holds still.
TEST_P(HeadsetFrameRate, ANewcomerCatchesAParticleWithinAFewSeconds) {
  HeadsetPlayer player;
  player.setFrameRate(float(GetParam()));
  player.StartTask(RunningTask::kiFreePlay);
  for (int round = 0; round < 12; ++round) {
    std::optional<int> chosen;
    // Rounds 0 to 11 go through the enum values 0, 1 and 2, so each of these three kinds is caught
    // four times.
    const auto kind = SubatomicParticle::Types(round % 3);
    player.WaitUntil(
        "one of the kind", [&] { return bool(chosen = player.ChooseFromCloud(kind)); }, 5);
    // Read once, before the pause: the pointer goes 8 pixels beside where the particle was, and
    // does not follow it afterwards.
    const Vec3 seen = FreeParticlesVR::GetInstance()->particles()[size_t(*chosen)].position();
    player.PointAt(*player.PixelOf(seen) + Vec2{8, -8});
    player.Wait(0.15f);
    player.Press();
    player.WaitUntil(
        "the catch", [&] { return player.status().holding; }, 3);
    player.LetGo();
    player.Wait(2);
  }
}

TEST_P(HeadsetFrameRate, AFlickFusesAndAGentlePushDoesNot) {
  HeadsetPlayer player;
  player.setFrameRate(float(GetParam()));
  player.StartTask(RunningTask::kiFreePlay);
  player.Catch(Neutron);
  EXPECT_TRUE(player.Hears("Audio/Game/pull"));
  // Both swings take the same path through the nucleus and differ only in speed. At 25 degrees a
  // second the neutron must stay held; at 110 it must join the starting {1, 0, 1} and make {1, 1,
  // 1}. The counts are protons, neutrons, electrons.
  player.Flick(25);
  EXPECT_TRUE(player.status().holding);
  player.Flick(110);
  EXPECT_EQ(player.status().atom, (AtomicConstituents{1, 1, 1}));
  player.LetGo();
  EXPECT_FALSE(player.Hears("Audio/Game/pull"));
}

// Runs both tests at each rate, and ends their names with it, as in
// Hertz/HeadsetFrameRate.AFlickFusesAndAGentlePushDoesNot/72.
INSTANTIATE_TEST_SUITE_P(Hertz, HeadsetFrameRate, testing::Values(60, 72, 90),
                         testing::PrintToStringParamName());

struct HeadsetGame : testing::Test {
  HeadsetGame() { player.StartTask(RunningTask::kiFreePlay); }

  // From {1, 0, 1} these four make {2, 3, 1}. Add closes screens before each particle but not
  // after the last, so the popup that the last neutron brings is still open on return.
  void makeUnstableHelium() {
    player.Add({Neutron, Proton, Neutron, Neutron});
    player.WaitForText("Unstable Isotopes");
  }
  // Until this many game seconds before the first decay, which brings a popup.
  void approachDecay(float seconds) {
    makeUnstableHelium();
    player.CloseScreens();
    const Ref<Atom> atom = StateManager::currentAtom();
    // The time left is the share of the decay time that instability has not yet used up: with a
    // decay time of 20 s and an instability of 0.9, 2 s remain.
    player.WaitUntil("the decay",
                     [&] { return (1 - atom->instability()) * atom->totalDecayTime() < seconds; });
  }

  HeadsetPlayer player;
};

TEST_F(HeadsetGame, EveryKindCanBeTakenOutAgain) {
  // {1, 0, 1} becomes {2, 2, 1}, and each Remove then lowers one count. The electron goes first,
  // so the other two are pulled from a bare nucleus.
  player.Add({Neutron, Proton, Neutron});
  player.Remove(Electron);
  EXPECT_EQ(player.status().atom, (AtomicConstituents{2, 2, 0}));
  player.Remove(Proton);
  EXPECT_EQ(player.status().atom, (AtomicConstituents{1, 2, 0}));
  player.Remove(Neutron);
  EXPECT_EQ(player.status().atom, (AtomicConstituents{1, 1, 0}));
}

TEST_F(HeadsetGame, BackClosesAPopupThenTheDescriptionThenTheScene) {
  makeUnstableHelium();
  player.Back();
  player.Wait(1);
  EXPECT_FALSE(player.status().popup);
  EXPECT_EQ(player.status().timeScale, 1);

  player.Click("ElementCard");
  EXPECT_EQ(player.status().timeScale, 1) << "a click is not a pull";
  player.WaitForState(StateTypes::ElementDescription);
  player.Wait(1);
  EXPECT_TRUE(SceneObject::Find("PToE")) << "the wall stays behind the description";
  player.Back();
  player.WaitForState(StateTypes::Build);
  // The four Adds came to {2, 3, 1}, but the atom expected after the description is complete
  // helium, two of each.
  EXPECT_EQ(player.status().atom, (AtomicConstituents{2, 2, 2}));
  player.CloseScreens();

  // Holding a particle slows the game. Leaving now must still be quick, and the launch room must
  // not inherit the slow clock.
  player.Catch(Proton);
  player.Wait(1);
  player.Back();
  player.WaitUntil(
      "a prompt exit from slow motion", [&] { return player.status().scene == ksLaunchRoom; }, 1.5f);
  EXPECT_EQ(player.status().timeScale, 1);
}

TEST_F(HeadsetGame, ATriggerReleasedUnderAPopupArrives) {
  // 2.5 s leave time to catch the electron before the decay. Catch also returns empty-handed if a
  // popup comes first, which the ASSERT below rules out.
  approachDecay(2.5f);
  player.Catch(Electron);
  player.WaitForText("Radioactive Decay");
  ASSERT_TRUE(player.status().holding);
  player.LetGo();
  EXPECT_FALSE(player.status().holding);
  player.Back();
  player.Wait(4);
  EXPECT_EQ(player.status().timeScale, 1);
}

TEST_F(HeadsetGame, ATriggerReleasedOverTheDescriptionArrives) {
  // {1, 0, 1} becomes {2, 1, 2}, and its description opens by itself. The trigger goes down before
  // it opens and comes up while it is showing.
  player.Add({Neutron, Proton, Electron});
  player.Press();
  player.WaitForState(StateTypes::ElementDescription);
  player.LetGo();
  player.CloseScreens();
  EXPECT_EQ(player.status().timeScale, 1);
  // A whole new catch and flick shows that the trigger is free again: {2, 1, 2} and a neutron make
  // {2, 2, 2}.
  player.Add(Neutron);
  EXPECT_EQ(player.status().atom, (AtomicConstituents{2, 2, 2}));
}

TEST(HeadsetGaze, ATapNeverTakesFromTheAtomOfADescription) {
  HeadsetPlayer player(HardwareKind::HeadsetGaze);
  player.StartTask(RunningTask::kiFreePlay);
  player.Add({Neutron, Proton, Neutron, Electron});
  player.WaitForState(StateTypes::ElementDescription);
  player.Wait(1.5f);
  // Half a unit left of the nucleus is where Remove aims for a proton, so in the Build state this
  // press would take one. The nucleus is asked for its position because the atom need not be at
  // the origin during a description.
  player.AimAt(StateManager::currentAtom()->nucleus().transform().position() + kvRight * -0.5f);
  player.Press();
  player.Wait(0.5f);
  EXPECT_FALSE(player.status().holding);
  EXPECT_EQ(player.status().atom, (AtomicConstituents{2, 2, 2}));
  player.LetGo();
  player.Back();
  player.WaitForState(StateTypes::Build);
  EXPECT_EQ(player.status().atom, (AtomicConstituents{2, 2, 2}));
}

// Without a controller nothing is drawn at the gaze itself: the spot shows on whatever it can act upon.
TEST(HeadsetGaze, ShowsWhereTheHeadPointsOnWhatItReaches) {
  HeadsetPlayer player(HardwareKind::HeadsetGaze);
  player.StartTask(RunningTask::kiFreePlay);
  player.Look(0, 60);
  player.Step(2);
  const Picture sky = player.Photograph();
  float brightest = 0;
  // Looks at the 7 by 7 pixels in the middle of the picture, where a mark drawn at the gaze itself
  // would show as a bright green value.
  for (int x = sky.width / 2 - 3; x <= sky.width / 2 + 3; ++x) {
    for (int y = sky.height / 2 - 3; y <= sky.height / 2 + 3; ++y)
      brightest = std::max(brightest, sky.At(x, y).g);
  }
  EXPECT_LT(brightest, 0.3f);
  EXPECT_FALSE(SceneObject::Find("Hit Spot"));

  player.PointAt(player.Locate("ElementCard"));
  player.Step(2);
  EXPECT_TRUE(SceneObject::Find("Hit Spot"));
}

TEST_F(HeadsetGame, APopupThatOpensDuringTheFadeDoesNotStopIt) {
  // With 0.05 s left, the decay falls due just after Back has begun the fade, so the popup opens
  // during it.
  approachDecay(0.05f);
  player.Back();
  player.WaitUntil(
      "the popup", [&] { return player.status().popup; }, 0.1f);
  player.ArriveIn(ksLaunchRoom);
}

TEST_F(HeadsetGame, AQuietFrameAllocatesNothing) {
  // Allocations in these 30 s are not counted. The 60 frames after them, with the player idle,
  // must make none.
  player.Wait(30);
  EXPECT_EQ(Testing::AllocationsDuring([&] { player.Step(60); }), 0U);
}

void expectStage(HeadsetPlayer& player, int stage) {
  // Puts the stage into failure messages, since the same checks serve all stages from 0 to 19.
  SCOPED_TRACE(stage);
  // Three stages name the particle that they ask for.
  const char* particle = stage < 10 ? "Neutron" : stage < 15 ? "Proton" : "Electron";
  // The text is known only at run time, hence fmt::runtime. fmt ignores arguments that have no
  // placeholder, so the particle can be passed at every stage. Stage 6 looks up TutorialVR_06 and
  // offers it the localised Neutron.
  player.WaitForText(
      fmt::format(fmt::runtime(Localised(fmt::format("TutorialVR_{:02}", stage))), Localised(particle)));
  const std::string clip = fmt::format("Audio/Tutorial/Tutorial_{:02}", stage);
  player.WaitUntil(
      clip, [&] { return player.Hears(clip); }, 2);
  player.Wait(0.3f);
  player.ExpectLegible();
  EXPECT_EQ(player.Find("Charge Markers").has_value(), stage == 3 || stage == 4);
}

struct HeadsetTutorial : testing::TestWithParam<HardwareKind> {
  HeadsetTutorial() { player.StartTask(RunningTask::kiTutorial); }
  HeadsetPlayer player{GetParam()};
};

TEST_P(HeadsetTutorial, LeadsToItsAchievementAndTheTasksMenu) {
  EXPECT_FALSE(SceneObject::Find("PToE") || player.Find("ElementCard"));
  // The stages that wait for a particle, and its kind. Catching the neutron at stage 6 brings
  // stage 7, checked while it is held; adding it brings stage 8. So in such a round the body moves
  // on by one stage and the loop by another.
  const std::map<int, SubatomicParticle::Types> catches{{6, Neutron}, {10, Proton}, {15, Electron}};
  for (int stage = 0; stage < 19; ++stage) {
    expectStage(player, stage);
    player.Click("NextButton");  // Locked while a particle is wanted.
    if (!catches.contains(stage)) continue;
    const auto kind = catches.at(stage);
    player.Catch(kind);
    expectStage(player, ++stage);
    // Dropping it costs nothing.
    player.AimAt({20, 0, 0});
    player.Step(3);
    player.LetGo();
    player.Add(kind);
  }
  expectStage(player, 19);
  EXPECT_EQ(player.status().atom, (AtomicConstituents{2, 1, 2}));
  EXPECT_TRUE(player.Sees("Tutorial Complete"));
  // Reaching the last stage is not enough for the achievement: it must be missing here and present
  // after OK.
  EXPECT_FALSE(player.Sees("Skip Tutorial") || player.HasAchievement(ksTutorialAchievement));
  player.ClickText("OK");
  player.ArriveIn(ksTasks);
  EXPECT_TRUE(player.HasAchievement(ksTutorialAchievement));
  EXPECT_FALSE(player.HasCompleted(RunningTask::kiTutorial));
}

// Without a controller a tap reaches the particles whatever the tutorial is saying.
TEST_P(HeadsetTutorial, GivesAControllerNoParticleUntilItAsksForOneAndCanBeSkippedOrLeft) {
  const bool isGaze = GetParam() == HardwareKind::HeadsetGaze;
  std::optional<int> chosen;
  // A proton, which the tutorial asks for only at stage 10. For the gaze, the tap must slow the
  // clock and then bring the particle; for a controller it must do neither.
  player.WaitUntil("a proton", [&] { return bool(chosen = player.ChooseFromCloud(Proton)); });
  player.AimAt(FreeParticlesVR::GetInstance()->particles()[size_t(*chosen)].position());
  player.Press();
  player.Wait(0.5f);
  EXPECT_EQ(player.status().timeScale < 1, isGaze);
  player.Wait(3.5f);
  EXPECT_EQ(player.status().holding, isGaze);
  player.LetGo();

  player.Look(0, 0);
  player.Step();
  player.ClickText("Skip Tutorial");
  player.ArriveIn(ksTasks);
  player.StartTask(RunningTask::kiTutorial);
  ASSERT_TRUE(player.status().tutorial);
  player.Back();
  player.ArriveIn(ksLaunchRoom);
  // Neither Skip Tutorial nor Back may grant the achievement.
  EXPECT_FALSE(player.HasAchievement(ksTutorialAchievement));

  // An ordinary task after the tutorial must bring back the wall and the card, which the tutorial
  // hides.
  player.StartTask(0);
  EXPECT_FALSE(player.status().tutorial);
  EXPECT_TRUE(SceneObject::Find("PToE") && player.Find("ElementCard"));
}

INSTANTIATE_TEST_SUITE_P(Headsets, HeadsetTutorial,
                         testing::Values(HardwareKind::Headset, HardwareKind::HeadsetGaze),
                         HeadsetPlayer::NameOfCase);

}  // namespace
