// A disk that stalls again, after it had taken every find, holds the next description back as it did the
// first, and the description comes with the popup and the line on standard error again.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/storage/store.h"
#include "play/touch_player.h"
#include "support/faulty_disk.h"
#include "support/test_engine.h"

namespace Zorvane {
namespace {

using namespace Testing;
using namespace std::chrono;
using enum SubatomicParticle::Types;

constexpr std::string_view ksStalled = "Something is stopping the game from saving";
constexpr std::string_view ksStalledLine = "the disk has not answered for 3 s";

// Frames as fast as they come, at most for the real time given.
void FramesUntil(TestPlayer& player, const std::function<bool()>& condition, seconds patience) {
  const auto deadline = steady_clock::now() + patience;
  while (!condition()) {
    if (steady_clock::now() > deadline) throw Error("waited in vain");
    player.Step();
  }
}

// The electron goes on while the disk does not answer: the description comes within a few seconds, with
// the popup, and standard error says so. Then the disk answers again and takes everything.
void DescribeOnASilentDisk(TouchPlayer& player, int stall, const LogCapture& log) {
  SCOPED_TRACE(stall == 1 ? "the first stall" : "the second stall");
  Engine::Store::WaitForWriter();
  FaultyDisk::siSyncMs = FaultyDisk::kiNeverMs;
  const auto start = steady_clock::now();
  player.Add({Electron});
  EXPECT_NO_THROW(FramesUntil(
      player, [&] { return player.status().state == StateTypes::ElementDescription; }, 8s));
  EXPECT_LT(steady_clock::now() - start, 6s);
  EXPECT_NO_THROW(FramesUntil(
      player, [&] { return player.Sees(ksStalled); }, 1s));
  EXPECT_EQ(log.Count(ksStalledLine), stall) << testing::PrintToString(log.lines);
  FaultyDisk::siSyncMs = 0;
  Engine::Store::WaitForWriter();
}

// Ends a sync under way when the test ends, however it ends, so that no writer outlives it.
struct QuickAgainAtTheEnd {
  ~QuickAgainAtTheEnd() { FaultyDisk::siSyncMs = 0; }
};

// In a process of its own, since an element is announced once a process.
TEST(StallToldAgain, EachStallOfTheDiskComesWithItsPopupAndItsLine) {
  const TempFolder folder;
  InAnEarlierRun([&] {
    FaultyDisk::Install();
    const LogCapture log;
    const QuickAgainAtTheEnd quick;
    TouchPlayer player({HardwareKind::Tablet, false}, folder.path());
    player.Add({Neutron, Proton, Neutron});
    DescribeOnASilentDisk(player, 1, log);
    player.DismissPopup();
    EXPECT_FALSE(player.Sees(ksStalled));
    player.Open("ViewAtomButton", StateTypes::Build);
    // Lithium-7, through lithium-5 and lithium-6.
    for (const auto kind : {Proton, Neutron, Neutron}) {
      player.Add({kind});
      if (player.status().popup) player.DismissPopup();
    }
    DescribeOnASilentDisk(player, 2, log);
  });
  InAnEarlierRun([&] {
    const TouchPlayer player({HardwareKind::Tablet, false}, folder.path());
    EXPECT_EQ(player.status().found, 3);
  });
}

}  // namespace
}  // namespace Zorvane
