// The headset edition's start-up: the tasks file, the model of headset, the pointing hand and achievements.

#include "game/headset/vr_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "engine/resources/asset_folder.h"
#include "engine/xr/headset.h"
#include "game/headset/achievements.h"
#include "game/headset/running_task.h"
#include "support/test_engine.h"

namespace Zorvane {
namespace {

using enum VRManager::VRHeadsetType;

// A headset whose every fact and button the test sets itself.
struct Rig : ScriptedDevice {
  Rig(std::string model, std::string productName) : ScriptedDevice(SimulatedHardware{HardwareKind::Headset}) {
    // The names are set after Describe so that the test's own values are the ones that stand.
    Describe(state);
    state.facts.model = std::move(model);
    state.headset.productName = std::move(productName);
    // Every load of this scene creates a VRManager again, which lets a test load it twice and see
    // which one survives.
    Scenes::Register("Empty", [] { SceneObject::Create("VRManager").Add<VRManager>(); });
  }
  Rig() : Rig("Oculus Quest", "") {}
  // An error counted at any time in the rig's life fails its test, even one that checks nothing
  // else. This holds for the FatalError test too: catching the exception must leave no error
  // counted.
  ~Rig() override { EXPECT_EQ(Errors::count(), 0) << Errors::lastMessage(); }

  // The whole state is copied on each frame, so what a test writes between two calls of RunFrame
  // is seen by the second.
  std::optional<float> BeginFrame(DeviceState& current) override {
    current = state;
    return frameSeconds;
  }
  void LoadScene() {
    Scenes::Load("Empty");
    runtime.RunFrame();
  }
  ControllerState& hand(Hand which) { return state.headset.hands[size_t(which)]; }

  // Keep the state above the runtime. Members are destroyed in reverse order, so the runtime goes
  // first, while the state that BeginFrame reads still exists.
  DeviceState state;
  Runtime runtime{*this, {}};
};

// An asset folder that holds nothing but a tasks file.
struct OwnTasks : Testing::TempFolder {
  explicit OwnTasks(const std::optional<std::string>& text) {
    std::filesystem::create_directory(path() + "/JSON");
    // No text leaves the folder without the file, while an empty text writes an empty file: two
    // different cases. The temporary stream closes at the end of the statement, so the text is on
    // disk before a scene can load it.
    if (text) std::ofstream(path() + "/JSON/game1_tasks.json") << *text;
    AssetFolder::setPath(path());
  }
};

// As many entries as there are tiles: these, and then ones that are no challenge.
std::string tasksFile(std::vector<std::string_view> entries) {
  // Two given entries, for example, are followed by 27 fillers. As the list is then never empty,
  // the loop below is sure to write the opening bracket.
  entries.resize(29, R"({"Task": ""})");
  std::string text;
  for (const std::string_view entry : entries) text.append(text.empty() ? "[" : ",").append(entry);
  return text + "]";
}

TEST(VRManager, RecognisesTheHeadsetAndSetsItUp) {
  // Written before each start-up, so that finding it afterwards in the Quest's row proves that the
  // frequency was left alone.
  constexpr float kfUntouched = 77;
  // The first row shows the model winning over a product name that says otherwise. The last shows
  // that the product name "Oculus Quest" alone does not make a Quest.
  constexpr struct {
    const char *model, *productName;
    VRManager::VRHeadsetType type;
    float eyeScale, frequency;
    Controller hand;
  } kaCases[]{
      {"Oculus Quest", "Oculus Go", OculusQuest, 1.4f, kfUntouched, Controller::RightTouch},
      {"Standalone", "Oculus Go", OculusGo, 1.4f, 60, Controller::RightRemote},
      {"Phone", "Oculus Quest", OculusGearVR, 1, 60, Controller::RightRemote},
  };
  for (const auto& expected : kaCases) {
    Rig rig(expected.model, expected.productName);
    Headset::sfDisplayFrequency = kfUntouched;
    rig.LoadScene();
    EXPECT_EQ(VRManager::headset, expected.type);
    EXPECT_EQ(Headset::sfEyeTextureScale, expected.eyeScale);
    EXPECT_EQ(Headset::sfDisplayFrequency, expected.frequency);
    EXPECT_EQ(VRManager::hand(), expected.hand);
    EXPECT_EQ(RenderSettings::antiAliasing, 4);
  }
}

TEST(VRManager, TheFirstOneLastsAndFollowsTheHandThatPressesAButton) {
  Rig rig;
  rig.LoadScene();
  const Ref<VRManager> first = VRManager::instance;
  const auto tap = [&](Hand hand) {
    // The button is held for one frame and released for the next, so the following tap is a new
    // press. The hand is read after the release and must have outlasted it.
    for (const bool held : {true, false}) {
      rig.hand(hand).two = held;
      rig.runtime.RunFrame();
    }
    return VRManager::hand();
  };
  EXPECT_EQ(tap(Hand::Right), Controller::RightTouch);
  EXPECT_EQ(tap(Hand::Left), Controller::LeftTouch);

  // The second load brings another VRManager, but only the first may remain, and it must still
  // follow both hands.
  rig.LoadScene();
  EXPECT_EQ(SceneObject::FindComponents<VRManager>(), std::vector{first});
  EXPECT_EQ(tap(Hand::Left), Controller::LeftTouch);
  EXPECT_EQ(tap(Hand::Right), Controller::RightTouch);
}

TEST(VRManager, ASingleRemoteIsInTheHandItIsConnectedAs) {
  Rig rig("", "Oculus Go");
  rig.LoadScene();
  for (const Controller remote : {Controller::LeftRemote, Controller::RightRemote}) {
    // Without this the left remote of the first round would still be connected in the second.
    rig.state.headset.hands = {};
    rig.hand(remote == Controller::LeftRemote ? Hand::Left : Hand::Right).kind = remote;
    rig.runtime.RunFrame();
    EXPECT_EQ(VRManager::hand(), remote);
  }
}

TEST(VRManager, TheMaskHasABitForEachRealChallenge) {
  Rig rig;
  rig.LoadScene();
  // Bits 1 to 27 are set and bit 0 is not: the entry at index i has bit i + 1.
  EXPECT_EQ(VRManager::AllTasksMask(), (1 << 28) - 2);

  // Entries 0, 2 and 5 count, which gives bits 1, 3 and 6. An empty Task rules an entry out but an
  // absent one does not, and the titles are compared with their case, so "tutorial" is a challenge
  // like any other.
  VRManager::setGJD(*Json::Parse(
      tasksFile({R"({"Task": "a"})", R"({"Task": ""})", R"({"Title": "No task"})",
                 R"({"Title": "Free Play", "Task": "a"})", R"({"Title": "Tutorial", "Task": "a"})",
                 R"({"Title": "tutorial", "Task": "a"})"})));
  EXPECT_EQ(VRManager::AllTasksMask(), 0b1001010);
}

TEST(VRManager, AMissingOrMalformedTasksFileEndsTheGame) {
  // In order: no file, an empty one, broken JSON, an object in place of the array, too few
  // entries, and the full number of entries with one that is no object.
  const std::optional<std::string> kaFiles[]{
      std::nullopt, "", "[{", R"({"Title": "a"})", R"([{"Title": "Too few"}])", tasksFile({"7"}),
  };
  for (const auto& text : kaFiles) {
    const OwnTasks tasks(text);
    Rig rig;
    try {
      rig.LoadScene();
      ADD_FAILURE() << "accepted " << text.value_or("no file");
    } catch (const FatalError& error) {
      // The message must name the file, whatever was wrong with it.
      EXPECT_TRUE(std::string_view(error.what()).find("JSON/game1_tasks") != std::string_view::npos)
          << error.what();
    }
  }
}

TEST(VRManager, ANumberThatIsNoElementIsReportedAndIgnored) {
  const OwnTasks tasks(tasksFile(
      {R"({"StartingElement": 119, "Notes": [0, 1, -4, 118, 500]})", R"({"StartingElement": 118})"}));
  Rig rig;
  rig.LoadScene();
  // The capture starts after the load, so the count covers only what Choose reports.
  const Testing::LogCapture log;
  const auto targets = [] {
    std::vector<int> found;
    for (int number = -10; number <= 600; ++number) {
      if (RunningTask::IsStoredTarget(number)) found.push_back(number);
    }
    return found;
  };
  RunningTask::Choose(0);
  // The four are 119, 0, -4 and 500. The good targets beside them, 1 and 118, are kept.
  EXPECT_EQ(log.Count("does not exist"), 4);
  EXPECT_EQ(RunningTask::storedStartingElement(), std::nullopt);
  EXPECT_EQ(targets(), (std::vector{1, 118}));

  RunningTask::Choose(1);
  EXPECT_EQ(log.Count("does not exist"), 4);
  EXPECT_EQ(RunningTask::storedStartingElement(), Names::Oganesson);
  // The second entry has no Notes, so the targets of the first must be gone.
  EXPECT_TRUE(targets().empty());
}

TEST(VRManager, DeliversTheRepliesAboutAchievements) {
  Rig rig;
  rig.LoadScene();
  const Testing::LogCapture log;
  OculusZorvaneAchievements::FinishTutorial();
  OculusZorvaneAchievements::FinishTutorial();
  OculusZorvaneAchievements::ChallengeCompleted("");
  OculusZorvaneAchievements::DebugProgress();
  // Replies wait for a frame; the calls themselves deliver nothing.
  EXPECT_EQ(log.Count("Update."), 0);
  rig.runtime.RunFrame();
  EXPECT_EQ(log.Count("Update."), 2);
  // The tutorial is finished twice but may be reported as just unlocked only once.
  EXPECT_EQ(log.Count("name: Zorvane.Game1.FinishTutorial   justunlocked:True"), 1);
  EXPECT_EQ(log.Count("progress: name:Zorvane.Game1.FinishTutorial   unlocked:True"), 1);
}

}  // namespace
}  // namespace Zorvane
