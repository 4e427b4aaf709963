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
  player.PlayUntil(15'000);
  const size_t heapHalfway = mallinfo2().uordblks;
  player.PlayUntil(30'000);
  // The caches of glyphs and clips are still filling. The sanitizers hide the heap, and seek leaks
  // themselves.
  constexpr size_t kiAllowance = 400'000;
  EXPECT_LT(mallinfo2().uordblks, heapHalfway + kiAllowance);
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
                         testing::Values("phone", "tablet", "headset", "headset-go", "headset-gaze"));

}  // namespace
}  // namespace Zorvane
