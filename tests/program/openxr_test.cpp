// The real program under the scripted OpenXR runtime, with the validation layer between them.

#include <gmock/gmock.h>

#include <fstream>

#include "engine/storage/store_file.h"
#include "game/headset/headset_scenes.h"
#include "play/test_player.h"
#include "program/process.h"

namespace Zorvane {
namespace {

using namespace Testing;
using testing::HasSubstr;
using testing::Not;

// In the runtime's frames, twenty to the second.
constexpr int kiMapIsOpen = 180;
// Three seconds, which a script leaves between a choice in one scene and the aim in the next. The
// script runs on by frame number without waiting for the game, so a scene that opened later than
// this would miss its input.
constexpr int kiSceneChange = 60;

// Reads a binary greymap: a text header, then one byte for each pixel, row after row from the top.
struct GreyPicture {
  explicit GreyPicture(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::string magic;
    int white = 0;
    (in >> magic >> width >> height >> white).get();
    // The get() above has taken the single whitespace character that ends the header. Left in, it
    // would become the first pixel and move the whole picture along by one. Reading with get
    // rather than >> also keeps pixels whose value happens to be that of a space.
    for (char value; in.get(value);) pixels.push_back(uint8_t(value));
  }
  int At(int x, int y) const { return pixels.at(size_t(y * width + x)); }

  // The mean difference, over the middle of the picture, from another that is moved left by `shift`.
  double DifferenceFrom(const GreyPicture& other, int shift, int top, int bottom) const {
    double sum = 0;
    for (int y = top; y < bottom; ++y) {
      // Taking only the middle half of the columns leaves a quarter of the width for the shift. In
      // a picture 256 wide x starts at 64, so a shift of up to 64 still reads from the same row of
      // the other picture.
      for (int x = width / 4; x < 3 * width / 4; ++x) sum += std::abs(At(x, y) - other.At(x - shift, y));
    }
    return sum / ((bottom - top) * width / 2.0);
  }

  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
};

// Runs the game as a process of its own with one folder for everything that passes between it and
// the test. A test first writes its script with at and click, then calls start, and afterwards
// reads the runtime's report, the validation layer's file, the pictures and the game's store from
// that folder.
class OpenXr : public testing::Test {
 protected:
  // Learns where things are from the same game on the scripted device.
  void SetUp() override {
    TestPlayer guide(HardwareKind::Headset);
    // Gives the angles as "x y", the form in which the script's aim and look commands take them.
    // The view goes back to the middle afterwards, so that one measurement does not affect the
    // next.
    const auto anglesTo = [&](std::string_view name) {
      guide.LookAt(guide.Locate(name));
      const Vec2 angles = guide.device.hardware.look();
      guide.Look(0, 0);
      return fmt::format("{} {}", angles.x, angles.y);
    };
    guide.Wait(kiMapIsOpen / 20.0f);
    msLaboratory = anglesTo("Laboratory");
    // The quit button can be located only while its question is open, so the question is opened
    // here and answered below before the guide goes on to the laboratory.
    guide.Back();
    guide.Step(2);
    msQuit = anglesTo("QuitButton");
    guide.Click("KeepPlayingButton");
    guide.Click("Laboratory");
    guide.WaitForScene(HeadsetScenes::ksTasks);
    msFreePlay = anglesTo("Task28");
  }

  void at(int frame, const std::string& command) { msScript += fmt::format("{} {}\n", frame, command); }

  // The aim comes two frames before the press and the press lasts two frames: click(180, ...) aims
  // at 180, presses at 182 and lets go at 184.
  void click(int frame, const std::string& angles) {
    at(frame, "aim " + angles);
    at(frame + 2, "trigger 1");
    at(frame + 4, "trigger 0");
  }

  // May be called again within a test. The script is emptied as it is written, so the next run
  // needs its own lines, and emplace first ends the game before and waits for it. The folder
  // stays, and with it whatever the earlier run stored.
  Process& start(std::vector<std::string> arguments = {}) {
    std::ofstream(file("script")) << std::exchange(msScript, {});
    std::ofstream(file("runtime.json"))
        << R"({"file_format_version": "1.0.0", "runtime": {"library_path": ")" ZORVANE_XR_RUNTIME R"("}})";
    Environment environment{{"XR_RUNTIME_JSON", file("runtime.json")},
                            {"ZORVANE_XR_FOLDER", mFolder.path()},
                            {"XR_ENABLE_API_LAYERS", "XR_APILAYER_LUNARG_core_validation"},
                            {"XR_CORE_VALIDATION_EXPORT_TYPE", "text"},
                            {"XR_CORE_VALIDATION_FILE_NAME", file("validation")}};
    // merge keeps the entries that are already there. The server's own XR_RUNTIME_JSON, which
    // leads nowhere, therefore does not replace the scripted runtime set above; assigning in the
    // other direction would lose it.
    environment.merge(mServer.environment());
    arguments.insert(arguments.begin(), {ZORVANE_PROGRAM, "--data-dir", mFolder.path()});
    return mGame.emplace(arguments, environment);
  }

  void expectCleanEnd() {
    EXPECT_EQ(mGame->Wait(), 0) << mGame->errors();
    // The layer's name among the errors shows that it was really loaded. Without that, the empty
    // validation file below would prove nothing, since ReadFile also answers with an empty string
    // for a file that does not exist.
    EXPECT_THAT(XServer::WithoutNoSound(mGame->errors()),
                testing::AllOf(HasSubstr("Core Validation"), Not(HasSubstr("zorvane:"))));
    EXPECT_THAT(report(),
                testing::AllOf(HasSubstr("session ended\ninstance destroyed"), Not(HasSubstr("fault"))));
    EXPECT_EQ(ReadFile(file("validation")), "");
  }

  std::string file(const std::string& name) const { return mFolder.path() + "/" + name; }
  std::string report() const { return ReadFile(file("report")); }

  // Only the tasks menu stores this.
  bool aTaskWasChosen() const try {
    const auto rows = StoreFile::ForReading(file("headset.db")).Read().rows;
    return std::ranges::count(rows, "challenge_element_starting_element", &StoredRow::first) == 1;
  } catch (const StoreError&) {
    return false;  // The game is busy with the file.
  }

  // The order matters at the end of a test: members are destroyed from the last to the first, so
  // the game is stopped before its folder is removed and its display goes away.
  XServer mServer;
  TempFolder mFolder;
  std::optional<Process> mGame;
  std::string msScript, msLaboratory, msFreePlay, msQuit;
};

TEST_F(OpenXr, TwoControllersReachATaskAndALostRuntimeKeepsTheProgress) {
  at(0, "profile oculus/touch_controller");
  click(kiMapIsOpen, msLaboratory);
  click(kiMapIsOpen + kiSceneChange, msFreePlay);
  at(kiMapIsOpen + 2 * kiSceneChange, "lose");
  Process& game = start();
  EXPECT_EQ(game.Wait(), 1);
  EXPECT_THAT(game.errors(), testing::EndsWith("zorvane: the headset's runtime was lost\n"));
  EXPECT_TRUE(aTaskWasChosen());
  // 200 pixels times 1.4 is more than this runtime allows. This model leaves the display's rate alone.
  EXPECT_THAT(report(), testing::AllOf(HasSubstr("seated space"), HasSubstr("swapchain 256x256"),
                                       Not(HasSubstr("rate")), Not(HasSubstr("fault"))));
  EXPECT_EQ(ReadFile(file("validation")), "");
}

TEST_F(OpenXr, LosingFocusOrTrackingLetsTheTriggerGo) {
  // Both menus choose when the trigger is let go, and the script never lets it go.
  at(kiMapIsOpen, "aim " + msLaboratory);
  at(kiMapIsOpen + 2, "trigger 1");
  // Losing focus has to count as letting go, which chooses the laboratory. When focus returns at
  // frame 240 the script's trigger is still down, and the loss of tracking at 244 has to let it go
  // a second time, which chooses the task.
  at(kiMapIsOpen + 4, "focus 0");
  at(kiMapIsOpen + kiSceneChange, "aim " + msFreePlay);
  at(kiMapIsOpen + kiSceneChange, "focus 1");
  at(kiMapIsOpen + kiSceneChange + 4, "tracking 0");
  at(kiMapIsOpen + 2 * kiSceneChange, "exit");
  start();
  expectCleanEnd();
  EXPECT_TRUE(aTaskWasChosen());
}

TEST_F(OpenXr, ARemoteCanAnswerTheQuitQuestion) {
  at(0, "profile oculus/go_controller");
  at(40, "back 1");
  at(42, "back 0");
  click(44, msQuit);
  // Reached only if the answer at frames 44 to 48 missed. The game would then end with status 1
  // and fail the test instead of running on.
  at(100, "lose");
  start({"--device", "openxr"});
  expectCleanEnd();
  EXPECT_THAT(report(), testing::AllOf(HasSubstr("rate 60"), HasSubstr("swapchain 256x256")));
}

TEST_F(OpenXr, WithoutControllersTheGazePointsAndTheMouseSelects) {
  at(0, "profile none");
  at(1, "look " + msLaboratory);
  // The script cannot know when the click comes, so it looks at each in turn.
  for (int frame = kiMapIsOpen; frame < 100'000; frame += 2 * kiSceneChange) {
    // Each target is held for three seconds. 100,000 frames are about 83 minutes, so the script
    // outlasts the three minutes for which Eventually goes on clicking.
    at(frame, "look " + msLaboratory);
    at(frame + kiSceneChange, "look " + msFreePlay);
  }
  start();
  const std::string window = mServer.GameWindow();
  EXPECT_TRUE(Eventually([&] {
    mServer.Do({"mousemove", "--window", window, "100", "100", "click", "1"});
    return aTaskWasChosen();
  }));
  mServer.Close(window);
  expectCleanEnd();
  EXPECT_THAT(report(), HasSubstr("swapchain 200x200"));
}

TEST_F(OpenXr, TheEyesShowParallaxAndTheSameBrightnessInEitherFormat) {
  for (const std::string format : {"srgb", "linear"}) {
    at(0, "format " + format);
    at(kiMapIsOpen, "shot " + format);
    at(kiMapIsOpen + 2, "exit");
    start();
    expectCleanEnd();
  }
  const GreyPicture left(file("srgb-left.pgm")), right(file("srgb-right.pgm"));
  // The comparisons below use fixed rows and shifts up to 59, which need a picture of this size.
  ASSERT_EQ(left.pixels.size(), 256U * 256U);
  EXPECT_LT(left.DifferenceFrom(GreyPicture(file("linear-left.pgm")), 0, 0, left.height), 2);

  // The fields of view lean outwards, which alone puts the far distance this much further right in the
  // left eye. What is near lies further right still.
  const float farShift = 256 * (std::tan(0.8f) - std::tan(0.7f)) / (std::tan(0.8f) + std::tan(0.7f));
  // The shift, in whole pixels, at which the right eye's rows match the left eye's best. For these
  // fields of view farShift is about 25.6, so the wall has to come out at 25 or more; the one
  // pixel of allowance below is for the rounding to whole shifts.
  const auto bestShift = [&](int top, int bottom) {
    std::vector<double> differences;
    for (int shift = 0; shift < 60; ++shift)
      differences.push_back(left.DifferenceFrom(right, shift, top, bottom));
    return float(std::ranges::min_element(differences) - differences.begin());
  };
  const float wall = bestShift(40, 100), map = bestShift(130, 180);
  EXPECT_GT(wall, farShift - 1);
  EXPECT_GT(map, wall);
}

TEST_F(OpenXr, ARuntimeWithoutAHeadsetLeadsToTheTouchEditionUnlessInsistedOn) {
  at(0, "headset 0");
  start();
  const std::string window = mServer.GameWindow();
  // The touch edition's own store file shows which edition was started, so the window is closed
  // only after it has appeared.
  EXPECT_TRUE(Eventually([&] { return std::ifstream(file("touch.db")).good(); }));
  mServer.Close(window);
  EXPECT_EQ(mGame->Wait(), 0);

  // The first start used up the script, so the second run has to be told again that there is no
  // headset.
  at(0, "headset 0");
  EXPECT_EQ(start({"--device", "openxr"}).Wait(), 1);
  EXPECT_THAT(mGame->errors(), HasSubstr("zorvane: OpenXR cannot find a headset"));
}

}  // namespace
}  // namespace Zorvane
