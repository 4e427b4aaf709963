/*
 * Answers the question about quitting with simulated input on several kinds of headset, and checks
 * that the game neither notices the press nor is told something untrue about saving. The choose
 * helper aims at a button, presses it and runs frames until the engine ends or three have passed.
 * The question has to be showing before choose is called, since it looks the button up by name.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/storage/store.h"
#include "engine/ui/text.h"
#include "engine/xr/headset.h"
#include "support/test_engine.h"

namespace Engine {
namespace {

class QuitQuestion : public testing::TestWithParam<HardwareKind> {
 protected:
  // Whether the game goes on.
  bool choose(std::string_view button) {
    SimulatedHardware& hardware = engine.device.hardware;
    const Vec3 target = SceneObject::Find(button)->transform().position();
    const Vec3 angles = EulerAngles(LookRotation(target));
    if (GetParam() == HardwareKind::HeadsetGaze) {
      // Turns the head towards the button, which works from the target alone because the camera
      // stays at the origin. DeltaAngle takes the short way round: a pitch of 350 becomes -10 and,
      // negated, 10.
      hardware.Look({angles.y, -DeltaAngle(0, angles.x)});
    } else {
      hardware.MovePointer(hardware.ScreenToPicture(camera.WorldToScreenPoint(target)));
    }
    // Press and release both happen before the next frame, so the dialog must not depend on seeing
    // the button held.
    hardware.SetPressed(true);
    hardware.SetPressed(false);
    for (int frame = 0; frame < 3; ++frame) {
      // A false result means that the engine has ended, which is how choosing to quit shows.
      if (!engine.runtime.RunFrame()) return false;
      EXPECT_FALSE(Input::pointerWentUp() || Headset::WentUp(ControllerButton::Any));
    }
    return true;
  }

  Testing::TestEngine engine{GetParam()};
  const Camera& camera = SceneObject::Create("Camera").Add<Camera>();
};

TEST_P(QuitQuestion, IsAnsweredInTheHeadsetWithoutTheGameSeeingThePress) {
  Headset::ShowConfirmQuit();
  engine.device.hardware.PressBack();
  engine.Step();
  EXPECT_FALSE(engine.runtime.isConfirmingQuit());
  // The Back press closed the question and is used up by that, so the game must not see it in the
  // same frame.
  EXPECT_FALSE(Headset::WentDown(ControllerButton::Back));

  engine.Step();
  Headset::ShowConfirmQuit();
  EXPECT_TRUE(choose("KeepPlayingButton"));
  EXPECT_FALSE(engine.runtime.isConfirmingQuit());

  Headset::ShowConfirmQuit();
  EXPECT_FALSE(choose("QuitButton"));
}

// A copy of the game that keeps nothing does not promise that it does.
TEST_P(QuitQuestion, SaysOnlyWhatHoldsOfTheProgress) {
  const Testing::TempFolder folder;
  const std::string lock = folder.path() + "/headset.db.lock";
  const auto wordsWhenAsked = [&](const std::string& dataFolder, bool isKeptElsewhere) {
    // Lets go of the lock from the previous call, which could otherwise make the flock below fail.
    Store::Close();
    const int other = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (isKeptElsewhere) {
      // Plays another running copy. A flock belongs to the opened file, so it also shuts out a
      // second open in this same process. It must be taken before Store::Open, and closing the
      // descriptor releases it.
      EXPECT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    }
    Store::Open(dataFolder, Store::Edition::Headset, "there is no data folder");
    Headset::ShowConfirmQuit();
    engine.Step();
    std::vector<std::string> words;
    for (const Ref<Text>& text : SceneObject::FindComponents<Text>()) words.push_back(text->text());
    // Closes the question, so that its words are not found again in the next call.
    EXPECT_TRUE(choose("KeepPlayingButton"));
    close(other);
    return words;
  };
  // The lock file exists in this case too, but nobody holds a lock on it, and that is what counts.
  EXPECT_THAT(wordsWhenAsked(folder.path(), false), testing::Contains("Your progress is kept."));
  EXPECT_THAT(wordsWhenAsked(folder.path(), true), testing::Contains("Progress here is not being saved."));
  EXPECT_THAT(wordsWhenAsked("", false), testing::Contains("Progress here is not being saved."));
}

INSTANTIATE_TEST_SUITE_P(Headsets, QuitQuestion,
                         testing::Values(HardwareKind::Headset, HardwareKind::HeadsetGo,
                                         HardwareKind::HeadsetGaze),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace Engine
