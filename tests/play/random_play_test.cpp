#include <gtest/gtest.h>
#include <malloc.h>

#include <fstream>

#include "play/test_player.h"
#include "player/random_player.h"

namespace Zorvane {
namespace {

class RandomPlay : public testing::TestWithParam<const char*> {
 protected:
  static HardwareKind device() { return HardwareKindNamed(GetParam()).value(); }
};

TEST_P(RandomPlay, LeavesTheGameSoundAndTheHeapNoLarger) {
  const Testing::TempFolder data;
  RandomPlayer player(device(), data.path(), 1);
  // The caches of glyphs and clips are still filling, and after other games in the same process they may
  // fill at another time; a leak grows the heap in every stretch of play, so a second stretch is played
  // before it counts. The sanitizers hide the heap, and seek leaks themselves.
  constexpr size_t kiAllowance = 400'000;
  constexpr int kiStretch = 15'000;
  player.PlayUntil(kiStretch);
  size_t before = mallinfo2().uordblks;
  player.PlayUntil(2 * kiStretch);
  if (mallinfo2().uordblks >= before + kiAllowance) {
    before = mallinfo2().uordblks;
    player.PlayUntil(3 * kiStretch);
  }
  EXPECT_LT(mallinfo2().uordblks, before + kiAllowance);
}

TEST_P(RandomPlay, TheSameSeedGivesTheSameGame) {
  const Testing::TempFolder folder;
  const std::string file = folder.path() + "/digests";
  for (const uint64_t seed : {2U, 2U, 3U}) {
    InAnEarlierRun([&] {
      RandomPlayer player(device(), "", seed);
      player.PlayUntil(3000);
      std::ofstream(file, std::ios::app) << player.digest() << '\n';
    });
  }
  uint64_t first = 0, again = 0, other = 0;
  std::ifstream(file) >> first >> again >> other;
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
}

INSTANTIATE_TEST_SUITE_P(Devices, RandomPlay,
                         testing::Values("phone", "tablet", "headset", "headset-go", "headset-gaze"),
                         [](const auto& test) {
                           return testing::PrintToString(*HardwareKindNamed(test.param));
                         });

}  // namespace
}  // namespace Zorvane
