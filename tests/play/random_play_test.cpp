#include <gtest/gtest.h>

#include <fstream>

#include "play/test_player.h"
#include "player/random_player.h"

namespace Zorvane {
namespace {

class RandomPlay : public testing::TestWithParam<const char*> {
 protected:
  static uint64_t play(uint64_t seed, int frames) {
    const Testing::TempFolder data;
    RandomPlayer player(HardwareKindNamed(GetParam()).value(), data.path(), seed);
    while (player.framesPlayed() < frames) player.PlayBurst();
    return player.digest();
  }
};

TEST_P(RandomPlay, LeavesTheGameSound) { EXPECT_NO_THROW(play(1, 30'000)); }

TEST_P(RandomPlay, TheSameSeedGivesTheSameGame) {
  const Testing::TempFolder folder;
  const std::string file = folder.path() + "/digests";
  for (const uint64_t seed : {2U, 2U, 3U}) {
    InAnEarlierRun([&] { std::ofstream(file, std::ios::app) << play(seed, 3000) << '\n'; });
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
