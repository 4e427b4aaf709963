// What the player is told when their progress cannot be kept as it should, in both editions.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "game/headset/headset_scenes.h"
#include "game/states/state_types.h"
#include "play/headset_player.h"
#include "play/touch_player.h"
#include "support/faulty_disk.h"

namespace Zorvane {
namespace {

using namespace Testing;

// The table statement comes without its closing semicolon, which is added here. An ASSERT in this
// helper returns from the helper alone, so the calling test still goes on, with its failure
// recorded.
void WriteStore(const std::string& path, const char* table) {
  sqlite3* database = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
  // Helium and Lithium stand at 1 and Boron at 0, so two elements count as found. All four values
  // stay below 5, or the CHECK in the first test's table would turn the insert down.
  const std::string sql =
      std::string(table) +
      "; INSERT INTO entries VALUES ('Helium', 1), ('Lithium', 1), ('Boron', 0), ('RunCount', 3)";
  ASSERT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(database);
}

TEST(StoreNotice, ATouchPlayerHearsOnceThatTheirFileWasReplacedAndWhatWasKept) {
  const TempFolder folder;
  // Another program's table.
  WriteStore(folder.path() + "/touch.db",
             "CREATE TABLE entries (key TEXT PRIMARY KEY, value CHECK (value < 5))");
  TouchPlayer player(TouchPlayer::Shape{HardwareKind::Tablet, false}, folder.path());
  player.WaitForText("Your progress file was made by another program");
  player.WaitForText("It kept the 2 elements you had found.");
  player.ExpectLegible();
  player.ClickText("OK");
  player.Wait(1);
  EXPECT_FALSE(player.status().popup);
  // Hydrogen, which a new game already has, and the two that were kept.
  EXPECT_EQ(player.status().found, 3);
  player.Open("PeriodicTableTab", StateTypes::PeriodicTable);
  EXPECT_FALSE(player.status().popup);
}

TEST(StoreNotice, AHeadsetPlayerHearsThatProgressCannotBeSavedAndPlaysOn) {
  const TempFolder folder;
  WriteStore(folder.path() + "/headset.db",
             "CREATE TABLE entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
  // The disk turns read-only only after WriteStore has made the file, which it could not do later.
  FaultyDisk::Install();
  FaultyDisk::sbReadOnly = true;
  HeadsetPlayer player(HardwareKind::Headset, folder.path());
  player.WaitForText("The game is not allowed to write where it keeps your progress");
  player.ExpectLegible();
  player.ClickText("OK");
  player.Wait(1);
  EXPECT_FALSE(player.status().popup);
  player.Click("Laboratory");
  player.WaitForScene(HeadsetScenes::ksTasks);
  // The stored finds are still read, although nothing can be written.
  EXPECT_EQ(player.status().found, 3);
}

// As `--data-dir notes.txt` gives it.
TEST(StoreNotice, APlayerWhoseDataFolderIsAFileHearsThatNothingCanBeKept) {
  const TempFolder folder;
  const std::string notes = folder.path() + "/notes.txt";
  // The stream is a temporary, so the file is written and closed before the player starts.
  std::ofstream(notes) << "notes\n";
  TouchPlayer player(TouchPlayer::Shape{HardwareKind::Phone, false}, notes);
  player.WaitForText("There is no folder where the game can keep your progress");
  player.ExpectLegible();
  player.ClickText("OK");
  player.Wait(1);
  EXPECT_FALSE(player.status().popup);
}

}  // namespace
}  // namespace Zorvane
