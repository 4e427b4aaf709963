// The progress file used by other programs while the game runs, as a database browser, the sqlite3 shell or a
// backup script would use it: each goes by SQLite's own locks, and so does the game, which never opens and
// closes the file itself beside its connection.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/host/desktop.h"
#include "engine/storage/store.h"
#include "support/test_engine.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Python's own SQLite, in a process of its own, which does one thing for each line it is sent and answers
// with one line: "read" opens the file, counts its entries and closes it; "lock" opens it, begins an
// exclusive transaction and reads; "unlock" commits and closes; "write" opens it, writes an entry of its own
// and stays; "foreign" makes a file of its own there and stays; "close" closes; "deleted" counts the files it
// has open that have been removed.
constexpr const char* ksOtherProgram = R"py(
import os, sqlite3, sys
path, held = sys.argv[1], None
for line in sys.stdin:
    word = line.strip()
    try:
        if word == "read":
            reader = sqlite3.connect(path)
            answer = str(reader.execute("SELECT count(*) FROM entries").fetchone()[0])
            reader.close()
        elif word == "lock":
            held = sqlite3.connect(path, isolation_level=None, timeout=5)
            held.execute("BEGIN EXCLUSIVE")
            held.execute("SELECT count(*) FROM entries").fetchone()
            answer = "locked"
        elif word == "unlock":
            held.execute("COMMIT")
            held.close()
            answer = "unlocked"
        elif word == "write":
            held = sqlite3.connect(path, isolation_level=None, timeout=5)
            held.execute("PRAGMA journal_mode = WAL")
            held.execute("INSERT OR REPLACE INTO entries VALUES ('Other', 1)")
            answer = "written"
        elif word == "foreign":
            held = sqlite3.connect(path, isolation_level=None, timeout=5)
            held.execute("PRAGMA journal_mode = WAL")
            held.execute("CREATE TABLE notes (note TEXT)")
            held.execute("INSERT INTO notes VALUES ('of its own')")
            answer = "made"
        elif word == "close":
            held.close()
            answer = "closed"
        elif word == "deleted":
            links = []
            for fd in os.listdir("/proc/self/fd"):
                try:
                    links.append(os.readlink("/proc/self/fd/" + fd))
                except OSError:
                    pass
            answer = str(sum(link.endswith(" (deleted)") for link in links))
    except Exception as error:
        answer = "error: " + str(error)
    print(answer, flush=True)
)py";

class OtherProgram {
 public:
  explicit OtherProgram(const std::string& path) {
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) throw std::runtime_error("no pipe");
    mChild = fork();
    if (mChild == 0) {
      dup2(toChild[0], 0);
      dup2(fromChild[1], 1);
      close(toChild[1]);
      close(fromChild[0]);
      execlp("python3", "python3", "-c", ksOtherProgram, path.c_str(), nullptr);
      _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    mTo = fdopen(toChild[1], "w");
    mFrom = fdopen(fromChild[0], "r");
  }
  ~OtherProgram() {
    std::fclose(mTo);
    std::fclose(mFrom);
    waitpid(mChild, nullptr, 0);
  }
  OtherProgram(const OtherProgram&) = delete;
  OtherProgram& operator=(const OtherProgram&) = delete;

  std::string Do(const std::string& what) {
    std::fprintf(mTo, "%s\n", what.c_str());
    std::fflush(mTo);
    char answer[512] = "";
    if (!std::fgets(answer, sizeof answer, mFrom)) return "no answer";
    std::string line(answer);
    if (!line.empty() && line.back() == '\n') line.pop_back();
    return line;
  }

 private:
  pid_t mChild = -1;
  FILE* mTo = nullptr;
  FILE* mFrom = nullptr;
};

struct Game {
  explicit Game(const std::string& folder)
      : device(SimulatedHardware{HardwareKind::Tablet}), runtime(device, {folder}) {}
  ScriptedDevice device;
  Runtime runtime;
};

void Find(Game& game, const char* element) {
  Store::SetInt(element, 1);
  game.runtime.RunFrame();
  Store::WaitForWriter();
}

// Whether this process holds a lock of the system on the file, as SQLite's connection does on a file whose
// log it uses.
bool HoldsALockOn(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return false;
  std::ifstream locks("/proc/locks");
  for (std::string line; std::getline(locks, line);) {
    std::istringstream words(line);
    std::string previous, word;
    while (words >> word) {
      // "major:minor:inode", after the process's number.
      const size_t last = word.rfind(':');
      if (last != std::string::npos && word.find(':') != last && previous == std::to_string(getpid()) &&
          word.substr(last + 1) == std::to_string(status.st_ino)) {
        return true;
      }
      previous = word;
    }
  }
  return false;
}

// The files this process has open that have been removed from their folder.
std::vector<std::string> RemovedFilesHeld() {
  std::vector<std::string> removed;
  for (const fs::directory_entry& entry : fs::directory_iterator("/proc/self/fd")) {
    std::error_code ignored;
    const std::string target = fs::read_symlink(entry.path(), ignored).string();
    if (target.ends_with(" (deleted)")) removed.push_back(target);
  }
  return removed;
}

std::optional<int> StoredInt(const std::string& path, const std::string& key) {
  sqlite3* database = nullptr;
  std::optional<int> value;
  if (sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(database, "SELECT value FROM entries WHERE key = ?", -1, &select, nullptr);
    sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_STATIC);
    if (sqlite3_step(select) == SQLITE_ROW) value = sqlite3_column_int(select, 0);
    sqlite3_finalize(select);
  }
  sqlite3_close(database);
  return value;
}

// A reader that opens, reads and closes finds the game's connection there, and leaves the log and its index
// to it.
TEST(StoreBesideOtherPrograms, AReaderThatComesAndGoesLeavesTheGamesLogAndLocksAlone) {
  const TempFolder folder;
  const std::string file = folder.path() + "/touch.db";
  {
    Game game(folder.path());
    Find(game, "Helium");
    OtherProgram reader(file);
    EXPECT_EQ(reader.Do("read"), "1");
    EXPECT_TRUE(fs::exists(file + "-wal"));
    EXPECT_TRUE(fs::exists(file + "-shm"));
    EXPECT_THAT(RemovedFilesHeld(), testing::IsEmpty());
    EXPECT_TRUE(HoldsALockOn(file));

    Find(game, "Lithium");
    EXPECT_EQ(reader.Do("read"), "2");
    EXPECT_EQ(reader.Do("read"), "2");
    EXPECT_TRUE(fs::exists(file + "-wal") && fs::exists(file + "-shm"));
    EXPECT_THAT(RemovedFilesHeld(), testing::IsEmpty());
    EXPECT_TRUE(HoldsALockOn(file));
  }
  EXPECT_EQ(StoredInt(file, "Helium"), 1);
  EXPECT_EQ(StoredInt(file, "Lithium"), 1);
}

// Another program's exclusive transaction, taken, let go and taken again, each time by a connection of its
// own: while it holds the file the game writes nothing, and once it lets go the game keeps its find.
TEST(StoreBesideOtherPrograms, AnotherProgramsWriteLockHoldsTheGameBackEachTimeItIsTaken) {
  const TempFolder folder;
  const std::string file = folder.path() + "/touch.db";
  {
    Game game(folder.path());
    Find(game, "Helium");
    OtherProgram other(file);
    for (const char* element : {"Lithium", "Beryllium"}) {
      SCOPED_TRACE(element);
      ASSERT_EQ(other.Do("lock"), "locked");
      Store::SetInt(element, 1);
      const Store::Ticket ticket = Store::Mark();
      game.runtime.RunFrame();
      std::this_thread::sleep_for(1s);
      game.runtime.RunFrame();
      EXPECT_FALSE(Store::HasSettled(ticket)) << "written while another program held the file";
      ASSERT_EQ(other.Do("unlock"), "unlocked");
      Store::WaitForWriter();
      EXPECT_TRUE(Store::HasSettled(ticket));
    }
  }
  for (const char* key : {"Helium", "Lithium", "Beryllium"}) EXPECT_EQ(StoredInt(file, key), 1) << key;
  sqlite3* database = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
  sqlite3_stmt* check = nullptr;
  sqlite3_prepare_v2(database, "PRAGMA integrity_check", -1, &check, nullptr);
  ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
  sqlite3_finalize(check);
  sqlite3_close(database);
}

// Another program puts a file of its own in the game's place and goes on using it: the game takes that file
// for its own from then on, and leaves the log and its index beside it, which are the other program's now.
TEST(StoreBesideOtherPrograms, AFilePutInPlaceByAnotherProgramKeepsTheLogThatProgramUses) {
  const TempFolder folder;
  const std::string file = folder.path() + "/touch.db", others = folder.path() + "/others.db";
  sqlite3* database = nullptr;
  ASSERT_EQ(sqlite3_open(others.c_str(), &database), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(database,
                         "CREATE TABLE entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID; "
                         "PRAGMA user_version = 1",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(database);
  {
    Game game(folder.path());
    Find(game, "Helium");
    fs::rename(others, file);
    OtherProgram other(file);
    ASSERT_EQ(other.Do("write"), "written");
    Find(game, "Lithium");
    EXPECT_EQ(other.Do("deleted"), "0");
    EXPECT_THAT(RemovedFilesHeld(), testing::IsEmpty());
    EXPECT_EQ(other.Do("read"), "3");
  }
  for (const char* key : {"Helium", "Lithium", "Other"}) EXPECT_EQ(StoredInt(file, key), 1) << key;
}

// A file of another program's own, which that program has open as the game starts, is set aside only once
// that program lets go: renamed while it is open, the file would take that program's log and index along
// under another name, and what that program writes next would go into the file set aside.
TEST(StoreBesideOtherPrograms, AFileOfAnotherProgramIsSetAsideOnlyOnceThatProgramLetsGo) {
  const TempFolder folder;
  const std::string file = folder.path() + "/touch.db";
  const LogCapture log;
  {
    OtherProgram other(file);
    ASSERT_EQ(other.Do("foreign"), "made");
    Game game(folder.path());
    Store::SetInt("Helium", 1);
    game.runtime.RunFrame();
    std::this_thread::sleep_for(500ms);
    EXPECT_FALSE(fs::exists(file + ".damaged"));
    EXPECT_EQ(other.Do("close"), "closed");
    Store::WaitForWriter();
    EXPECT_TRUE(fs::exists(file + ".damaged"));
    EXPECT_TRUE(fs::exists(file + "-wal") && fs::exists(file + "-shm"));
    EXPECT_THAT(RemovedFilesHeld(), testing::IsEmpty());
  }
  EXPECT_EQ(StoredInt(file, "Helium"), 1);
  EXPECT_EQ(log.Count("another program has the file open"), 1) << testing::PrintToString(log.lines);
}

// A folder that cannot be written, with a log whose index is gone, as a crash on a disk later mounted
// read-only leaves it: the file cannot be read in place, so it is read from a copy of the file and its log.
TEST(StoreBesideOtherPrograms, AFolderThatCannotBeWrittenIsReadFromACopyWithItsLog) {
  const TempFolder temp;
  const std::string folder = temp.path() + "/data", file = folder + "/touch.db";
  {
    Game game(folder);
    Find(game, "Helium");
  }
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  sqlite3_db_config(other, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  ASSERT_EQ(sqlite3_exec(other, "INSERT INTO entries VALUES ('Lithium', 1)", nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(other);
  ASSERT_GT(fs::file_size(file + "-wal"), 0U);
  fs::remove(file + "-shm");
  if (std::system(("chattr +i " + folder + " 2>/dev/null").c_str()) != 0) {
    GTEST_SKIP() << "the folder cannot be made immutable here";
  }
  {
    const Game game(folder);
    EXPECT_EQ(Store::GetInt("Helium"), 1);
    EXPECT_EQ(Store::GetInt("Lithium"), 1);
  }
  EXPECT_EQ(std::system(("chattr -i " + folder).c_str()), 0);
  EXPECT_EQ(StoredInt(file, "Lithium"), 1);
}

}  // namespace
