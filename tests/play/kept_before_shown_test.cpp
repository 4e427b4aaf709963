// What the game shows as done and kept is on the disk, synced, before it is shown, however slowly the disk
// syncs; and on a disk of ordinary speed nobody sees it wait.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include "engine/storage/store.h"
#include "game/headset/running_task.h"
#include "play/headset_player.h"
#include "play/touch_player.h"
#include "support/bounded_wait.h"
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
// on every sync takes as long as asked. Slow from the start, the disk holds up the file's set-up as well.
struct HeliumInTheMaking {
  enum class Disk { SlowOnceReady, SlowFromTheStart };
  explicit HeliumInTheMaking(const std::string& folder, int syncMs = 0, Disk slow = Disk::SlowOnceReady)
      : player(disk(slow == Disk::SlowFromTheStart ? syncMs : 0), folder) {
    player.Add({Neutron, Proton, Neutron});
    if (slow == Disk::SlowFromTheStart) return;
    WaitForWriterWithin(10s);
    FaultyDisk::siSyncMs = syncMs;
  }
  // Ends a sync under way too, so that no writer outlives the test.
  ~HeliumInTheMaking() { FaultyDisk::siSyncMs = 0; }

  // The electron goes on, and frames come as fast as they can, far faster than the disk.
  void Describe(seconds patience = 60s) {
    player.Add({Electron});
    FramesUntil(
        player, [&] { return player.status().state == StateTypes::ElementDescription; }, false, patience);
  }

  // Real time from the electron to the description.
  steady_clock::duration TimeToDescribe(seconds patience = 60s) {
    const auto start = steady_clock::now();
    Describe(patience);
    return steady_clock::now() - start;
  }

  // The popup that tells why the description did not wait, on the screen within a few frames of it.
  void ExpectToBeTold(std::string_view words) {
    EXPECT_NO_THROW(FramesUntil(
        player, [&] { return player.Sees(words); }, true, 1s))
        << words;
  }

  static TouchPlayer::Shape disk(int syncMs) {
    FaultyDisk::Install();
    FaultyDisk::siSyncMs = syncMs;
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

// From the discovery to its description, at 60 frames a second, with each sync taking this long and no
// longer: the file is kept in memory where the system has a folder for that, so that a disk kept busy by
// other programs adds nothing of its own. Each game runs in a process of its own, since an element is
// announced once a process.
int FramesToTheDescription(int syncMs) {
  const TempFolder folder(std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "");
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
  // The atom's flight out gives the disk its time; a frame late on a busy machine may move the description
  // by one frame either way, where a description that waited for the sync would come six frames later.
  EXPECT_NEAR(FramesToTheDescription(100), FramesToTheDescription(0), 1);
}

// A file that cannot be written keeps no description waiting, since waiting would not change that; a lock
// may go, so it holds the description back as a slow disk does, for 3 s at most. Either way the popup that
// says why the find is not kept comes with the description.
TEST(KeptBeforeShown, AReadOnlyFileKeepsNoDescriptionWaitingAndALockedOneOnlyForAWhile) {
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
      const auto waited = game.TimeToDescribe(10s);
      if (isLocked) {
        EXPECT_GT(waited, 2500ms);
        EXPECT_LT(waited, 5s);
      } else {
        EXPECT_LT(waited, 1500ms);
      }
      game.ExpectToBeTold(isLocked ? "Another program is using your progress file"
                                   : "The game is not allowed to write");
      EXPECT_FALSE(StoredInt(folder.path() + "/touch.db", "Helium"));
      FaultyDisk::sbReadOnly = false;
      sqlite3_close(locker);
    });
  }
}

// Another program that holds the file for a moment across a find keeps the description back until the find
// is on the disk.
TEST(KeptBeforeShown, AShortLockHoldsTheDescriptionBackUntilTheFindIsKept) {
  const TempFolder folder;
  InAnEarlierRun([&] {
    HeliumInTheMaking game(folder.path());
    sqlite3* locker = nullptr;
    ASSERT_EQ(sqlite3_open((folder.path() + "/touch.db").c_str(), &locker), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(locker, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    std::thread letGo([&] {
      std::this_thread::sleep_for(1500ms);
      sqlite3_exec(locker, "COMMIT", nullptr, nullptr, nullptr);
    });
    const auto waited = game.TimeToDescribe(10s);
    EXPECT_EQ(StoredInt(folder.path() + "/touch.db", "Helium"), 1);
    EXPECT_GT(waited, 1500ms);
    letGo.join();
    sqlite3_close(locker);
  });
}

// The writer is still setting the file up when helium is found: making it ready (a new file), or taking its
// log's first sync (a file of an earlier run), on a disk whose every sync takes 6 s, or never ends. The
// description waits for the bound at most, and comes with the popup that says the disk has not answered.
TEST(KeptBeforeShown, ADiskSlowOrSilentFromTheStartHoldsTheDescriptionBackOnlyForAWhile) {
  struct Case {
    const char* name;
    bool isNew;
    int syncMs;
  };
  for (const Case& test :
       {Case{"a new file, 6 s syncs", true, 6000}, Case{"an earlier run's file, 6 s syncs", false, 6000},
        Case{"a new file, a sync that never ends", true, FaultyDisk::kiNeverMs}}) {
    SCOPED_TRACE(test.name);
    const TempFolder folder;
    if (!test.isNew) InAnEarlierRun([&] { TouchPlayer earlier(HeliumInTheMaking::disk(0), folder.path()); });
    InAnEarlierRun([&] {
      HeliumInTheMaking game(folder.path(), test.syncMs, HeliumInTheMaking::Disk::SlowFromTheStart);
      const auto waited = game.TimeToDescribe(20s);
      EXPECT_LT(waited, 5s);
      std::cout << test.name << ": the description came " << duration_cast<milliseconds>(waited).count()
                << " ms after the electron\n";
      game.ExpectToBeTold("Something is stopping the game from saving");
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

// A headset game whose first challenge is built, on the test's disk.
struct ChallengeBuilt {
  ChallengeBuilt() : player(disk(), folder.path()) {
    player.StartTask(0);
    player.Build(HeadsetPlayer::TargetsOf(0));
  }

  static HardwareKind disk() {
    FaultyDisk::Install();
    return HardwareKind::Headset;
  }

  const TempFolder folder;
  HeadsetPlayer player;
};

TEST(KeptBeforeShown, AWonChallengeIsCongratulatedOnlyOnceItIsOnTheDisk) {
  ChallengeBuilt game;
  HeadsetPlayer& player = game.player;
  player.CloseScreens();
  WaitForWriterWithin(10s);
  FaultyDisk::siSyncMs = 300;
  FramesUntil(
      player, [&] { return player.status().popup; }, false);
  EXPECT_EQ(StoredInt(game.folder.path() + "/headset.db", "ChallengesCompleted").value_or(0) &
                RunningTask::ChallengeBit(0),
            RunningTask::ChallengeBit(0));
  FaultyDisk::siSyncMs = 0;
  player.Wait(0.9f);
  EXPECT_TRUE(player.Sees("Congratulations!"));
}

// A disk that stops answering before the win holds the congratulations back for the bound at most; the popup
// that says the win may not be saved comes with them.
TEST(KeptBeforeShown, AWinOnADiskThatDoesNotAnswerIsCongratulatedWithinTheBoundAndSaidToBeUnsaved) {
  ChallengeBuilt game;
  HeadsetPlayer& player = game.player;
  WaitForWriterWithin(10s);
  FaultyDisk::siSyncMs = FaultyDisk::kiNeverMs;
  const auto start = steady_clock::now();
  player.CloseScreens();
  EXPECT_NO_THROW(FramesUntil(
      player, [&] { return player.Sees("Congratulations!"); }, true, 7s));
  EXPECT_LT(steady_clock::now() - start, 6s);
  EXPECT_NO_THROW(FramesUntil(
      player, [&] { return player.Sees("Something is stopping the game from saving"); }, true, 1s));
  EXPECT_TRUE(player.Sees("Congratulations!"));
  FaultyDisk::siSyncMs = 0;
}

}  // namespace
}  // namespace Zorvane
