/*
 * Plays the game frame by frame on simulated hardware, and runs parts of a test in other
 * processes. The waits for a scene, a state or a text all go through WaitUntil, which steps frames
 * until its condition holds. Clicks by name or by text first look up a pixel and then point, press
 * and release there. What cannot be found or does not come in time throws, while the legibility
 * check and the destructor record failures and let the test go on.
 */
#include "play/test_player.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/storage/store.h"

namespace Zorvane {

using namespace std::chrono_literals;

TestPlayer::TestPlayer(HardwareKind kind, const std::string& dataFolder, RunOptions::Sound sound)
    : Player(SimulatedHardware{kind}, {dataFolder.empty() ? ownFolder.path() : dataFolder, 1, sound}),
      meKind(kind) {}

// Catches errors counted after the last wait. It records a failure instead of throwing, since an
// exception must not leave a destructor.
TestPlayer::~TestPlayer() { EXPECT_EQ(Errors::count(), 0) << Errors::lastMessage(); }

// Rounds to whole frames: at 0.05 s a frame, 0.9 s makes 18 steps.
void TestPlayer::Wait(float realSeconds) { Step(int(std::lround(realSeconds / device.frameSeconds))); }

void TestPlayer::WaitUntil(std::string_view what, const std::function<bool()>& condition, float patience) {
  // The condition is tested before the first step, so one that already holds costs no frame. The
  // deadline is in unscaled time, or a popup that stops the clock would make the wait endless.
  for (const float deadline = Time::unscaledTime() + patience; !condition(); Step()) {
    if (Errors::count() > 0) throw Error(Errors::lastMessage());
    if (Time::unscaledTime() > deadline || hasEnded())
      throw Error(fmt::format("waited in vain for {}", what));
    // These frames come many times faster than 60 a second, but the disk keeps real time: a screen that
    // waits for it would seem to take far longer than it does.
    while (!Engine::Store::HasSettled(Engine::Store::Mark())) std::this_thread::sleep_for(1ms);
  }
}

void TestPlayer::WaitForScene(std::string_view scene) {
  WaitUntil(scene, [&] { return status().scene == scene; });
}

void TestPlayer::WaitForState(StateTypes state) {
  WaitUntil(ToString(state), [&] { return status().state == state; });
  Wait(0.9f);
}

void TestPlayer::WaitForText(std::string_view text) {
  WaitUntil(text, [&] { return Sees(text); });
}

// Takes the first text that contains the words, whereas ClickText wants an exact match and takes
// the last.
std::optional<Vec2> TestPlayer::FindText(std::string_view text) {
  for (const SeenText& seen : Texts()) {
    if (seen.text.find(text) != std::string::npos) return seen.area.center();
  }
  return std::nullopt;
}

bool TestPlayer::Hears(std::string_view clipPath) const {
  return std::ranges::count(Engine::Audio::playingPaths(), clipPath) > 0;
}

Vec2 TestPlayer::Locate(std::string_view objectName) const {
  const auto pixel = Find(objectName);
  if (!pixel) throw Error(fmt::format("cannot see {}", objectName));
  return *pixel;
}

void TestPlayer::PointAt(Vec2 pixel) {
  meKind == HardwareKind::HeadsetGaze ? LookAt(pixel) : Move(pixel);
  Step();
}

void TestPlayer::Click(Vec2 pixel) {
  PointAt(pixel);
  // A frame passes between press and release, so that they do not fall into the same one.
  Press();
  Step();
  Release();
  Step(2);
}

void TestPlayer::ClickText(std::string_view text) {
  const std::vector<SeenText> texts = Texts();
  // The last one drawn is on top.
  const auto seen = std::ranges::find(texts.rbegin(), texts.rend(), text, &SeenText::text);
  if (seen == texts.rend()) throw Error(fmt::format("cannot see \"{}\"", text));
  Click(seen->area.center());
}

void TestPlayer::ExpectLegible() {
  for (const SeenText& seen : Texts()) {
    EXPECT_FALSE(seen.clipped) << seen.text;
    EXPECT_EQ(seen.text.find_first_of("_{"), std::string::npos) << seen.text;
  }
}

void InAnEarlierRun(const std::function<void()>& play) {
  // Output still in the buffers would be copied into the child and printed twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    try {
      // No exception may leave the child, or it would carry on with the parent's tests as a second
      // copy.
      play();
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
    std::fflush(nullptr);
    // Leaves without running the exit handlers and static destructors inherited from the parent,
    // hence the flush by hand just before.
    _exit(testing::Test::HasFailure() ? 1 : 0);
  }
  // If waitpid fails, the status stays at -1 and counts as a failure, as does a child ended by a
  // signal.
  int status = -1;
  waitpid(child, &status, 0);
  if (status != 0) throw Error("the earlier run failed");
}

void InAFreshRun(const std::function<void()>& play) {
  constexpr const char* ksMark = "ZORVANE_TESTS_FRESH_RUN";
  // In the new process the mark is set, so the play happens here instead of starting yet another
  // process.
  if (std::getenv(ksMark)) return play();

  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  std::string program = "/proc/self/exe";
  std::string filter = fmt::format("--gtest_filter={}.{}", test.test_suite_name(), test.name());
  std::string brief = "--gtest_brief=1";
  // The call takes pointers to writable characters, so the strings are named locals that outlive
  // it. A null pointer ends each list.
  std::vector<char*> arguments{program.data(), filter.data(), brief.data(), nullptr};
  std::string marked = fmt::format("{}=1", ksMark);
  std::vector<char*> environment{marked.data()};
  for (char** variable = environ; *variable; ++variable) environment.push_back(*variable);
  environment.push_back(nullptr);

  std::fflush(nullptr);
  pid_t child = 0;
  // posix_spawn returns its error number instead of setting errno.
  if (const int error =
          posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environment.data())) {
    throw Error(fmt::format("cannot start a fresh run: {}", std::strerror(error)));
  }
  int status = -1;
  waitpid(child, &status, 0);
  if (status != 0) throw Error("the fresh run failed");
}

}  // namespace Zorvane
