// A popup about the progress file names its folder, so that whoever looks after the computer knows where to
// look, and a long folder's path stays inside the popup, and the popup on the screen, on every device.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "play/headset_player.h"
#include "play/touch_player.h"
#include "support/faulty_disk.h"

namespace Zorvane {
namespace {

using namespace Testing;

// Long, as a school's shared drive gives it, and broken only at its slashes.
constexpr const char* ksDeepFolder =
    "/classroomcomputers/springtermnineteen/annabellefeatherstone/elementsandatoms/zorvane";

void WriteStore(const std::string& path, const char* table) {
  sqlite3* database = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
  const std::string sql = std::string(table) + "; INSERT INTO entries VALUES ('Helium', 1)";
  ASSERT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(database);
}

struct Trouble {
  const char* name;
  HardwareKind device;
  bool isTurned;
  const char* message;
  // Spoils the folder before the game starts, and answers with the folder that the game is given.
  std::function<std::string(const std::string& folder)> spoil;

  friend void PrintTo(const Trouble& trouble, std::ostream* out) { *out << trouble.name; }
};

class StoreNoticeFolder : public testing::TestWithParam<Trouble> {};

TEST_P(StoreNoticeFolder, ThePopupNamesTheFolderWithinItself) {
  const Trouble& trouble = GetParam();
  const TempFolder temporary;
  const std::string folder = trouble.spoil(temporary.path() + ksDeepFolder);
  std::unique_ptr<TestPlayer> player;
  if (trouble.device == HardwareKind::Headset) {
    player = std::make_unique<HeadsetPlayer>(trouble.device, folder);
  } else {
    player = std::make_unique<TouchPlayer>(TouchPlayer::Shape{trouble.device, trouble.isTurned}, folder);
  }
  player->WaitForText(trouble.message);
  player->WaitForText("Folder: " + folder);
  player->ExpectLegible();
  player->ClickText("OK");
  player->Wait(1);
  EXPECT_FALSE(player->status().popup);
}

INSTANTIATE_TEST_SUITE_P(
    , StoreNoticeFolder,
    testing::Values(
        Trouble{"AFileWhereTheFolderShouldBe", HardwareKind::Phone, false,
                "There is no folder where the game can keep your progress",
                [](const std::string& folder) {
                  std::filesystem::create_directories(std::filesystem::path(folder).parent_path());
                  std::ofstream(folder) << "notes\n";
                  return folder;
                }},
        // Its popup at full size is taller than the screen.
        Trouble{"AFolderTooDeepForATurnedPhone", HardwareKind::Phone, true,
                "There is no folder where the game can keep your progress",
                [](const std::string& folder) {
                  const std::string deeper = folder + ksDeepFolder + ksDeepFolder;
                  std::filesystem::create_directories(std::filesystem::path(deeper).parent_path());
                  std::ofstream(deeper) << "notes\n";
                  return deeper;
                }},
        Trouble{"AnotherProgramsFile", HardwareKind::Tablet, false,
                "Your progress file was made by another program",
                [](const std::string& folder) {
                  std::filesystem::create_directories(folder);
                  WriteStore(folder + "/touch.db",
                             "CREATE TABLE entries (key TEXT PRIMARY KEY, value CHECK (value < 5))");
                  return folder;
                }},
        Trouble{"AFolderThatCannotBeWritten", HardwareKind::Headset, false,
                "The game is not allowed to write where it keeps your progress",
                [](const std::string& folder) {
                  std::filesystem::create_directories(folder);
                  WriteStore(folder + "/headset.db",
                             "CREATE TABLE entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
                  FaultyDisk::Install();
                  FaultyDisk::sbReadOnly = true;
                  return folder;
                }}),
    [](const testing::TestParamInfo<Trouble>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Zorvane
