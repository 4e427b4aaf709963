// What the game shows as done and kept is on the disk, synced, before it is shown, however slowly the disk
// syncs; and on a disk of ordinary speed nobody sees it wait.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/storage/store.h"
#include "game/headset/running_task.h"
#include "play/headset_player.h"
#include "play/touch_player.h"
#include "support/faulty_disk.h"

namespace Zorvane {
namespace {

using namespace Testing;
using namespace std::chrono;
using enum SubatomicParticle::Types;

// What the file holds for a key, as another program reading it now would find it.
std::optional<int64_t> StoredInt(const std::string& path, const std::string& key) {
  sqlite3* database = nullptr;
  std::optional<int64_t> value;
  if (sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(database, "SELECT value FROM entries WHERE key = ?", -1, &select, nullptr);
    sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_STATIC);
    if (sqlite3_step(select) == SQLITE_ROW) value = sqlite3_column_int64(select, 0);
    sqlite3_finalize(select);
  }
  sqlite3_close(database);
  return value;
}

// Frames until the condition holds, at most for the real time given; at 60 a second when paced.
int FramesUntil(TestPlayer& player, const std::function<bool()>& condition, bool paced,
                seconds patience = 60s) {
  const auto deadline = steady_clock::now() + patience;
  auto next = steady_clock::now();
  int frames = 0;
  while (!condition()) {
    if (steady_clock::now() > deadline) throw Error("waited in vain");
    player.Step();
    ++frames;
    if (paced) std::this_thread::sleep_until(next += microseconds{16'667});
  }
  return frames;
}

// A tablet game one electron short of helium, its file made ready, so that no find waits for that; from then
// on every sync takes as long as asked.
struct HeliumInTheMaking {
  explicit HeliumInTheMaking(const std::string& folder, int syncMs = 0) : player(disk(), folder) {
    player.Add({Neutron, Proton, Neutron});
    Engine::Store::WaitForWriter();
    FaultyDisk::siSyncMs = syncMs;
  }
  ~HeliumInTheMaking() { FaultyDisk::siSyncMs = 0; }

  // The electron goes on, and frames come as fast as they can, far faster than the disk.
  void Describe(seconds patience = 60s) {
    player.Add({Electron});
    FramesUntil(
        player, [&] { return player.status().state == StateTypes::ElementDescription; }, false, patience);
  }

  static TouchPlayer::Shape disk() {
    FaultyDisk::Install();
    return {HardwareKind::Tablet, false};
  }

  TouchPlayer player;
};

TEST(KeptBeforeShown, ADiscoveryIsDescribedOnlyOnceItIsOnTheDisk) {
  const TempFolder folder;
  HeliumInTheMaking game(folder.path(), 300);
  game.Describe();
  EXPECT_EQ(StoredInt(folder.path() + "/touch.db", "Helium"), 1);
}

// From the discovery to its description, at 60 frames a second, with each sync taking this long. Each game
// runs in a process of its own, since an element is announced once a process.
int FramesToTheDescription(int syncMs) {
  const TempFolder folder;
  InAnEarlierRun([&] {
    HeliumInTheMaking game(folder.path(), syncMs);
    TouchPlayer& player = game.player;
    // A tap, paced like every frame after it.
    player.PointAt(player.Locate("ElectronBucket"));
    player.Press();
    int looks = 0;
    std::ofstream(folder.path() + "/frames") << FramesUntil(
        player,
        [&] {
          if (++looks == 2) player.Release();
          return player.status().state == StateTypes::ElementDescription;
        },
        true);
  });
  int frames = -1;
  std::ifstream(folder.path() + "/frames") >> frames;
  return frames;
}

TEST(KeptBeforeShown, ADiskOfOrdinarySpeedKeepsTheDescriptionWaitingForNothing) {
  // The atom's flight out gives the disk its time.
  EXPECT_EQ(FramesToTheDescription(100), FramesToTheDescription(0));
}

// There is no point in waiting for a disk that will not take the find for now; a popup tells the player why.
TEST(KeptBeforeShown, ALockedOrReadOnlyFileKeepsNoDescriptionWaiting) {
  for (const bool isLocked : {true, false}) {
    SCOPED_TRACE(isLocked ? "locked" : "read-only");
    const TempFolder folder;
    InAnEarlierRun([&] {
      HeliumInTheMaking game(folder.path());
      sqlite3* locker = nullptr;
      if (isLocked) {
        ASSERT_EQ(sqlite3_open((folder.path() + "/touch.db").c_str(), &locker), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(locker, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
      }
      FaultyDisk::sbReadOnly = !isLocked;
      game.Describe(10s);
      EXPECT_FALSE(StoredInt(folder.path() + "/touch.db", "Helium"));
      FaultyDisk::sbReadOnly = false;
      sqlite3_close(locker);
    });
  }
}

// A disk that stops answering keeps the description back for a few seconds, not for good.
TEST(KeptBeforeShown, ADiskThatDoesNotAnswerHoldsTheDescriptionBackOnlyForAWhile) {
  const TempFolder folder;
  HeliumInTheMaking game(folder.path(), 8000);
  const auto start = steady_clock::now();
  game.Describe(7s);
  EXPECT_LT(steady_clock::now() - start, 5s);
  EXPECT_FALSE(StoredInt(folder.path() + "/touch.db", "Helium"));
}

TEST(KeptBeforeShown, AWonChallengeIsCongratulatedOnlyOnceItIsOnTheDisk) {
  FaultyDisk::Install();
  const TempFolder folder;
  HeadsetPlayer player(HardwareKind::Headset, folder.path());
  player.StartTask(0);
  player.Build(HeadsetPlayer::TargetsOf(0));
  player.CloseScreens();
  Engine::Store::WaitForWriter();
  FaultyDisk::siSyncMs = 300;
  FramesUntil(
      player, [&] { return player.status().popup; }, false);
  EXPECT_EQ(StoredInt(folder.path() + "/headset.db", "ChallengesCompleted").value_or(0) &
                RunningTask::ChallengeBit(0),
            RunningTask::ChallengeBit(0));
  FaultyDisk::siSyncMs = 0;
  player.Wait(0.9f);
  EXPECT_TRUE(player.Sees("Congratulations!"));
}

}  // namespace
}  // namespace Zorvane
