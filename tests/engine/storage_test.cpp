/*
 * Checks that the game's saved values survive what can happen to the file, its folder, the disk
 * and the process, then briefly checks achievements, JSON and text resources. A typical store test
 * opens a Game on a temporary folder, sets values, runs a frame, waits for the writer, lets the
 * Game go and opens another on the same folder to see what reached the disk. Store is used through
 * static calls, so the braces around a Game decide where one run ends and the next begins. Child
 * processes stand for crashes and second copies and confine process-wide changes, while pipes put
 * their steps in order.
 */
#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <linux/fs.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

#include "engine/host/desktop.h"
#include "engine/resources/text_resources.h"
#include "engine/storage/achievements.h"
#include "engine/storage/store.h"
#include "support/allocations.h"
#include "support/bounded_wait.h"
#include "support/faulty_disk.h"
#include "support/store_copies.h"
#include "support/test_engine.h"

namespace {

using namespace Engine;
using namespace Testing;
namespace fs = std::filesystem;

// Reads the bytes untranslated. A file that cannot be opened gives an empty string rather than an
// error, so callers check the size or existence where that matters.
std::string Contents(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// The first run writes, the second opens the same folder as the other edition, and the third reads
// back what the first left. Each edition has its own database file, so `count` must be absent in
// the second.
TEST(Store, KeepsEachTypeAcrossRunsAndEachEditionApart) {
  const TempFolder temp;
  // Neither folder level exists yet, so the store has to make both. The characters `?`, `#` and
  // `%41` have a meaning in a URI, and a path passed on as one unescaped would lead to another
  // file.
  const std::string folder = temp.path() + "/not yet/there?#%41";
  // The length has to be given because the text holds a zero byte, where a plain C string would
  // end: 26 characters, the zero and two bytes for the é in UTF-8 make 29.
  const std::string awkward("'); DROP TABLE entries; --\0é", 29);
  {
    const Game game(folder);
    Store::SetInt("count", -7);
    // A whole number stored as a float must come back as a float, so the file has to keep the type
    // and not just the value 2.
    Store::SetFloat("whole", 2);
    Store::SetString("digits", "12");
    Store::SetString(awkward, awkward);
    // The same key is set twice with different types before it is saved. The last value is an
    // empty string, which must stay distinct from a missing key and its default.
    Store::SetInt("retyped", 1);
    Store::SetString("retyped", "");
  }
  {
    const Game game(folder, HardwareKind::Headset);
    EXPECT_FALSE(Store::HasKey("count"));
  }
  const Game game(folder);
  EXPECT_TRUE(fs::exists(folder + "/touch.db") && fs::exists(folder + "/headset.db"));
  EXPECT_EQ(Store::GetInt("count"), -7);
  EXPECT_EQ(Store::GetFloat("whole"), 2);
  EXPECT_EQ(Store::GetString(awkward), awkward);
  EXPECT_EQ(Store::GetString("retyped", "absent"), "");

  // A getter of the wrong type answers with the caller's default and converts nothing: not 2.0 to
  // 2, not "12" to 12, not -7 to a float or a string.
  EXPECT_EQ(Store::GetInt("whole", 99), 99);
  EXPECT_EQ(Store::GetInt("digits", 99), 99);
  EXPECT_EQ(Store::GetFloat("count", 99), 99);
  EXPECT_EQ(Store::GetString("count", "absent"), "absent");

  // Reading a key, setting the value it already has and committing no change must stay off the
  // heap, as a game may do this in each frame. The string of 29 bytes is too long for the inline
  // buffers of the usual standard libraries, so a copy of it would be counted.
  EXPECT_EQ(AllocationsDuring([&] {
              Store::GetString(awkward);
              Store::SetInt("count", -7);
              Store::Commit();
            }),
            0);
}

// A child writes three keys with the same number in each frame and reports the frame through a
// pipe once the writer is done. The parent kills it at a different point in each round, then
// checks that the three keys agree.
TEST(Store, KilledAtAnyMomentHoldsWholeFramesUpToTheLastFinished) {
  const TempFolder folder;
  for (int round = 0; round < 8; ++round) {
    int finishedFrames[2];
    ASSERT_EQ(pipe(finishedFrames), 0);
    const pid_t child = Spawn([&] {
      Game game(folder.path());
      // Goes on from the number the last round left in the file, so later rounds also test a file
      // that has already lived through a kill.
      for (int frame = Store::GetInt("first") + 1;; ++frame) {
        for (const char* key : {"first", "middle", "last"}) Store::SetInt(key, frame);
        game.runtime.RunFrame();
        Store::WaitForWriter();
        if (write(finishedFrames[1], &frame, sizeof frame) < 0) return;
      }
    });
    // The parent must let go of its own write end. Otherwise `read` would wait for ever after the
    // child's death instead of returning 0.
    close(finishedFrames[1]);
    int finished = 0;
    for (int seen = 0; read(finishedFrames[0], &finished, sizeof finished) > 0; ++seen) {
      // Round 0 kills after the first report, round 1 after the 38th, round 7 after the 260th. The
      // loop then goes on reading, so reports already in the pipe are counted and `finished` ends
      // as the last frame reported.
      if (seen == round * 37) kill(child, SIGKILL);
    }
    close(finishedFrames[0]);
    // The child has to have died from the signal. Had it left by itself, the round would have
    // tested an orderly end instead.
    ASSERT_TRUE(WIFSIGNALED(Join(child)));

    const Game game(folder.path());
    // The kill can fall between a commit and its report, so the file may be one frame ahead of the
    // pipe. With 38 reported, 38 and 39 are both right, while 37 would be a lost frame.
    EXPECT_THAT(Store::GetInt("first"), testing::AnyOf(finished, finished + 1));
    EXPECT_EQ(Store::GetInt("middle"), Store::GetInt("first"));
    EXPECT_EQ(Store::GetInt("last"), Store::GetInt("first"));
  }
}

// Two kinds of damage are tried in turn on one path: a file that is no database at all, and one
// with an intact start but ruined bytes further in.
TEST(Store, SetsEveryDamagedFileAsideAndStartsFresh) {
  const TempFolder folder;
  const std::string file = folder.path() + "/touch.db";
  {
    const Game game(folder.path());
    Store::SetInt("Hydrogen", 1);
  }
  std::string scribbled = Contents(file);
  // The scribble covers bytes 4096 to 4195, so the file has to reach beyond them for the damage to
  // fall inside it. The first 4096 bytes, with SQLite's header, stay as they were.
  ASSERT_GT(scribbled.size(), 4200);
  scribbled.replace(4096, 100, 100, '\x7f');

  // The order matters: the first damaged file is still lying there when the second is set aside,
  // so the second must take a new name instead of replacing it.
  const std::pair<std::string, const char*> cases[] = {{std::string(500, 'x'), ".damaged"},
                                                       {scribbled, ".damaged-2"}};
  for (const auto& [damaged, suffix] : cases) {
    std::ofstream(file, std::ios::binary) << damaged;
    const LogCapture log;
    // With the log turned off, the loss of a file must still be reported, as the counts below
    // require.
    Log::setEnabled(false);
    {
      const Game game(folder.path());
      EXPECT_FALSE(Store::HasKey("Helium"));
      Store::SetInt("Helium", 1);
    }
    // The capture is still listening during this second run, so the counts of 1 also show that the
    // fresh file opens without being set aside again.
    const Game game(folder.path());
    EXPECT_EQ(Store::GetInt("Helium"), 1);
    EXPECT_EQ(log.Count("set aside"), 1);
    EXPECT_EQ(log.Count("was damaged"), 1);
    // Its header counts the changes, so only the rest need be the same.
    EXPECT_EQ(Contents(file + suffix).substr(100), damaged.substr(100));
  }
}

// Two folders are tried: one that holds a readable file, and one below it that does not exist and
// cannot be made. In both, the game has to go on with its values in memory.
TEST(Store, AFolderThatCannotBeWrittenIsReportedOnceAndStillRead) {
  const TempFolder folder;
  {
    const Game game(folder.path());
    Store::SetInt("Helium", 1);
  }
  fs::permissions(folder.path() + "/touch.db", fs::perms{0444});
  fs::permissions(folder.path(), fs::perms{0555});
  EXPECT_EQ(Join(Spawn([&] {
              constexpr uid_t kiNobody = 65534;
              // Root passes over permission bits, so the child gives up root before it opens the
              // folder. This is done in a child because a process cannot take root back
              // afterwards.
              ASSERT_TRUE(getuid() != 0 || setuid(kiNobody) == 0);
              for (const std::string& path : {folder.path(), folder.path() + "/below"}) {
                const LogCapture log;
                {
                  Game game(path);
                  EXPECT_EQ(Store::HasKey("Helium"), path == folder.path());
                  for (int frame = 1; frame < 4; ++frame) {
                    Store::SetInt("frame", frame);
                    game.runtime.RunFrame();
                    // A change that cannot reach the disk must still be seen by the running game.
                    EXPECT_EQ(Store::GetInt("frame"), frame);
                  }
                }
                // Three frames with a refused change give two such lines in all, not one for each
                // frame. The change count is 1 because all three frames set the same key.
                EXPECT_EQ(log.Count("cannot be saved"), 2);
                EXPECT_EQ(log.Count("the folder cannot be written"), 1) << testing::PrintToString(log.lines);
                EXPECT_EQ(log.Count(": 1 change was"), 1);
              }
            })),
            0);
  // An ordinary user cannot delete entries from a folder without write permission, so it is given
  // back before the folder goes.
  fs::permissions(folder.path(), fs::perms::owner_all);
}

// A limit on file size plays the full disk. It and the signal setting hold for a whole process, so
// they are changed in a child and the parent reads the result.
TEST(Store, ChangesMadeWhileTheDiskWasFullAreSavedOnceThereIsRoom) {
  const TempFolder folder;
  EXPECT_EQ(Join(Spawn([&] {
              const LogCapture log;
              Game game(folder.path());
              // Writing past the limit raises SIGXFSZ, which ends a process by default. Ignored,
              // it leaves the write to fail with an error the store can handle.
              std::signal(SIGXFSZ, SIG_IGN);
              rlimit roomy{};
              getrlimit(RLIMIT_FSIZE, &roomy);
              // Just the soft limit drops, to 1 byte. The hard limit stays, since an ordinary
              // process could not raise it again to restore the room.
              const rlimit full{1, roomy.rlim_max};
              setrlimit(RLIMIT_FSIZE, &full);
              Store::SetInt("Helium", 1);
              game.runtime.RunFrame();
              Store::WaitForWriter();
              // No further change is made after this, so the end of the game is what has to write
              // the one refused earlier.
              setrlimit(RLIMIT_FSIZE, &roomy);
              EXPECT_EQ(log.Count("cannot be saved"), 1);
            })),
            0);
  const Game game(folder.path());
  EXPECT_EQ(Store::GetInt("Helium"), 1);
}

// Runs SQL on a file as another program would.
void RunSql(const std::string& path, const std::string& sql) {
  sqlite3* database = nullptr;
  // ASSERT returns from this function alone. The calling test goes on after a failure here, though
  // it is marked as failed.
  ASSERT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(database);
  sqlite3_close(database);
}

// As `--data-dir notes.txt` gives it: the player hears that nothing can be kept, and nothing is written into
// the file or beside it.
TEST(Store, ADataFolderThatIsAFileIsSaidToBeAndLeftAlone) {
  // The path is tried as the file itself, with a slash at its end, through a symbolic link, and as
  // a folder below the file.
  const TempFolder temp;
  const std::string notes = temp.path() + "/notes.txt", link = temp.path() + "/link";
  std::ofstream(notes) << "Helium 1\n";
  fs::create_symlink(notes, link);
  // The folder asked for, and the file in its way.
  const std::pair<std::string, std::string> cases[] = {
      {notes, notes}, {notes + "/", notes}, {link, link}, {notes + "/below", notes}};
  // The message has to name the file that is in the way: without the trailing slash, as the link
  // and not its target, and as `notes.txt` when the folder asked for is `notes.txt/below`.
  for (const auto& [folder, file] : cases) {
    const LogCapture log;
    {
      Game game(folder);
      // The notice is there as soon as the game has opened, before there is anything to save.
      EXPECT_THAT(NoticesTaken(), testing::ElementsAre(Store::Notice::Kind::NoFolder)) << folder;
      Store::SetInt("Helium", 1);
      game.runtime.RunFrame();
      EXPECT_EQ(Store::GetInt("Helium"), 1);
    }
    EXPECT_EQ(log.Count(fmt::format("progress cannot be saved: {} is a file, not a folder, so nothing can be "
                                    "saved there",
                                    file)),
              1)
        << testing::PrintToString(log.lines);
    EXPECT_EQ(log.Count("1 change was not kept when the game ended"), 1);
    EXPECT_EQ(Contents(notes), "Helium 1\n");
    // The two entries are `notes.txt` and the link, so any database, lock or log made beside them
    // would raise the count.
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.path()), fs::directory_iterator()), 2);
  }
}

// A file that not even its owner may change, as `chattr +i` leaves it; clears the mark when it goes.
class Immutable {
 public:
  explicit Immutable(std::string path) : msPath(std::move(path)) { mbIsSet = mark(true); }
  // Clears the mark if this object managed to set it. Until then not even root can delete the
  // file, so the object has to go before the folder is removed.
  ~Immutable() {
    if (mbIsSet) mark(false);
  }
  // A copy would clear the mark when it went, while the first object still counted on it.
  Immutable(const Immutable&) = delete;
  Immutable& operator=(const Immutable&) = delete;
  bool isSet() const { return mbIsSet; }
  const std::string& whyNot() const { return msWhyNot; }

 private:
  // Sets or clears the mark and returns whether that worked, leaving the system's reason in
  // `msWhyNot` if it did not. It needs the right to change this attribute and a file system that
  // supports it.
  bool mark(bool immutable) {
    // Opened for reading, since an immutable file refuses to be opened for writing and the mark
    // could then not be cleared again.
    const int descriptor = open(msPath.c_str(), O_RDONLY | O_CLOEXEC);
    int flags = 0;
    bool done = descriptor >= 0 && ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    // The other flags read above are kept, because the call below replaces the whole set.
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    // Has to come before `close`, which may change `errno`.
    if (!done) msWhyNot = std::strerror(errno);
    if (descriptor >= 0) close(descriptor);
    return done;
  }
  std::string msPath, msWhyNot;
  bool mbIsSet = false;
};

// A new folder where files can be made immutable: tmpfs cannot keep the mark, so the test also looks beside
// the build and in /var/tmp. Nothing where that cannot be done, and `whyNot` says why.
std::optional<std::string> folderForImmutableFiles(std::string& whyNot) {
  // Returns the first folder in which a probe file takes the mark. A base where no folder can be
  // made is passed over and adds nothing to `whyNot`; one that refuses the mark adds its name and
  // reason.
  for (const fs::path& base : {fs::temp_directory_path(), fs::path("/var/tmp"), fs::current_path()}) {
    std::string folder = (base / "zorvane-test-XXXXXX").string();
    // `mkdtemp` replaces the six X's in the string itself, so `folder` holds the real name
    // afterwards.
    if (!mkdtemp(folder.data())) continue;
    std::ofstream(folder + "/probe").flush();
    const Immutable probe(folder + "/probe");
    // Leaving the function destroys `probe`, which clears its mark. The probe file stays in the
    // folder, and the caller has to remove both.
    if (probe.isSet()) return folder;
    whyNot += fmt::format("{}: {}; ", base.string(), probe.whyNot());
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
  return std::nullopt;
}

// The refusal names the file that refuses, and the folder, which may be written, is not blamed.
TEST(Store, AFileBesideTheStoreThatCannotBeWrittenIsNamed) {
  std::string whyNot;
  const std::optional<std::string> folder = folderForImmutableFiles(whyNot);
  if (!folder) GTEST_SKIP() << "no file can be made immutable here (it takes root): " << whyNot;
  // Declared before the loop, so it runs after each `Immutable` inside has cleared its mark. In
  // the other order the marked file would resist removal.
  const struct Removed {
    std::string path;
    ~Removed() {
      std::error_code ignored;
      fs::remove_all(path, ignored);
    }
  } removed{*folder};
  const std::string file = *folder + "/touch.db";
  // Takes the shared-memory file, the log and the database itself in turn as the one that refuses.
  // The suffix also appears in the expected message, as in `touch.db-wal`.
  for (const char* suffix : {"-shm", "-wal", ""}) {
    SCOPED_TRACE(suffix);
    // Each round begins without the files of the last, so no round depends on what another left
    // behind.
    for (const char* each : {"", "-wal", "-shm"}) fs::remove(file + each);
    {
      const Game game(*folder);
      Store::SetInt("Helium", 1);
    }
    // SQLite normally deletes the log and its index when the last connection closes. Opening for
    // appending makes the file if it is gone and leaves its contents alone if it is not.
    std::ofstream(file + suffix, std::ios::app).flush();
    // Outlives the game below, so the file also refuses what the game tries to write as it ends.
    const Immutable refusing(file + suffix);
    ASSERT_TRUE(refusing.isSet()) << refusing.whyNot();
    const LogCapture log;
    {
      Game game(*folder);
      EXPECT_EQ(Store::GetInt("Helium"), 1);
      Store::SetInt("Lithium", 1);
      game.runtime.RunFrame();
      Store::WaitForWriter();
      EXPECT_THAT(NoticesTaken(), testing::ElementsAre(Store::Notice::Kind::ReadOnly));
    }
    EXPECT_EQ(log.Count(fmt::format("progress cannot be saved in {}: touch.db{} cannot be written (Operation "
                                    "not permitted)",
                                    file, suffix)),
              1)
        << testing::PrintToString(log.lines);
  }
}

// Three runs share a simulated disk: one with little room, one that begins with none and is then
// given some, and one that reads everything back.
TEST(Store, ANearlyFullDiskKeepsEveryFindAndTakesTheRestWhenThereIsRoom) {
  const TempFolder folder;
  FaultyDisk::Install();
  // Room for 64 KiB in all. Waiting for the writer after each find makes 16 separate commits of
  // three keys, and none of them may lead to a notice.
  FaultyDisk::siRoom = 64 * 1024;
  const LogCapture log;
  {
    Game game(folder.path());
    for (int find = 1; find <= 16; ++find) {
      for (const char* key : {"Element", "Seen", "Last"}) Store::SetInt(fmt::format("{}{}", key, find), find);
      game.runtime.RunFrame();
      Store::WaitForWriter();
    }
    EXPECT_THAT(NoticesTaken(), testing::IsEmpty());
  }
  {
    // No room at all: what is there is still read, and a refused change is kept for later.
    FaultyDisk::siRoom = 0;
    Game game(folder.path());
    EXPECT_EQ(Store::GetInt("Element16"), 16);
    Store::SetInt("Element17", 17);
    game.runtime.RunFrame();
    Store::WaitForWriter();
    EXPECT_THAT(NoticesTaken(), testing::ElementsAre(Store::Notice::Kind::DiskFull));
    // The next commit has to bring `Element17`, refused while there was no room, along with
    // `Element18`.
    FaultyDisk::siRoom = 64 * 1024;
    Store::SetInt("Element18", 18);
    game.runtime.RunFrame();
  }
  const Game game(folder.path());
  for (int find = 1; find <= 18; ++find) EXPECT_EQ(Store::GetInt(fmt::format("Element{}", find)), find);
  // The capture covers all three runs, so the shortage is logged once and not again when the game
  // ends.
  EXPECT_EQ(log.Count("cannot be saved"), 1);
}

// The rows must be read out of a file that fails its check, put into a new one, and reported to
// the player as kept.
TEST(Store, AStoreThatFailsItsCheckGivesUpEveryRowItCanRead) {
  const TempFolder folder;
  const std::string file = folder.path() + "/touch.db";
  {
    const Game game(folder.path());
    for (int find = 1; find <= 34; ++find) Store::SetInt(fmt::format("Element{}", find), 1);
  }
  // A crash leaves the log beside the file; the free-list pointer then points nowhere.
  EXPECT_EQ(Join(Spawn([&] {
              // The child adds a 35th element to the 34 already saved, then leaves with a damaged
              // file and a log beside it.
              Game game(folder.path());
              Store::SetInt("Element35", 1);
              game.runtime.RunFrame();
              Store::WaitForWriter();
              // Folds the log into the file while the game still has it open, so the file itself
              // holds all 35 rows before it is damaged.
              RunSql(file, "PRAGMA wal_checkpoint(TRUNCATE)");
              std::string damaged = Contents(file);
              // In SQLite's header, bytes 32 to 35 hold the first page of the free list, highest
              // byte first. Flipping this bit of byte 33 moves the number by 1048576, so an empty
              // list, 0, becomes page 1048576 in a far smaller file.
              damaged[33] = char(damaged[33] ^ 0x10);
              std::ofstream(file, std::ios::binary) << damaged;
              // Leaves without running destructors, so the store is not closed and the log is not
              // tidied away. The stream above was a temporary, already closed at the end of its
              // own statement, so its bytes are written.
              _exit(0);
            })),
            0);
  ASSERT_TRUE(fs::exists(file + "-wal"));
  const LogCapture log;
  {
    const Game game(folder.path());
    EXPECT_EQ(Store::KeysStartingWith("Element").size(), 35);
    const std::optional<Store::Notice> notice = Store::TakeNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->kind, Store::Notice::Kind::SetAside);
    // Each entry of `kept` pairs a key with a flag, and the flag must be true for all 35.
    EXPECT_EQ(std::ranges::count(notice->kept, true, &std::pair<std::string, bool>::second), 35);
  }
  EXPECT_EQ(log.Count("set aside"), 1);
  EXPECT_TRUE(fs::exists(file + ".damaged") && fs::exists(file + ".damaged-wal") &&
              fs::exists(file + ".damaged-shm"));
  const Game game(folder.path());
  // This run shows that the rescued rows reached the new file, and that the notice is not repeated
  // for a file that is now whole.
  EXPECT_EQ(Store::KeysStartingWith("Element").size(), 35);
  EXPECT_THAT(NoticesTaken(), testing::IsEmpty());
}

TEST(Store, ATableThatIsNotTheStoresOwnIsSetAsideWithItsRows) {
  // Each table is called `entries` but differs from the store's: a limit on values, an extra
  // required column, whole-number keys, a trigger that refuses inserts, repeated keys, an extra
  // index. Some would refuse the store's rows, such as the first, which takes no value of 1 or
  // more.
  const char* const cases[] = {
      "CREATE TABLE entries (key TEXT PRIMARY KEY, value CHECK (value < 1)); INSERT INTO entries VALUES "
      "('Boron', 0)",
      "CREATE TABLE entries (key TEXT PRIMARY KEY, value, note NOT NULL); INSERT INTO entries VALUES "
      "('Boron', 0, 1)",
      "CREATE TABLE entries (key INTEGER PRIMARY KEY, value); INSERT INTO entries VALUES (5, 0)",
      "CREATE TABLE entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID; INSERT INTO entries VALUES "
      "('Boron', 0); "
      "CREATE TRIGGER refuse BEFORE INSERT ON entries BEGIN SELECT RAISE(ABORT, 'no'); END",
      "CREATE TABLE entries (key TEXT, value); INSERT INTO entries VALUES ('Boron', 2), ('Boron', 0)",
      "CREATE TABLE entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID; CREATE INDEX byValue ON entries "
      "(value);"
      "INSERT INTO entries VALUES ('Boron', 0)",
  };
  for (const char* schema : cases) {
    const TempFolder folder;
    RunSql(folder.path() + "/touch.db", schema);
    const LogCapture log;
    {
      Game game(folder.path());
      // The table with whole-number keys holds 5 and no `Boron`, so the default of 9 comes back.
      // The others give 0, also where `Boron` stands twice, with 2 and then 0.
      EXPECT_EQ(Store::GetInt("Boron", 9),
                std::string_view(schema).find("INTEGER") != std::string_view::npos ? 9 : 0)
          << schema;
      Store::SetInt("Carbon", 3);
      game.runtime.RunFrame();
    }
    EXPECT_EQ(log.Count("made by another program and has been set aside"), 1) << schema;
    EXPECT_EQ(log.Count("cannot be saved"), 0) << schema;
    const Game game(folder.path());
    // Shows that the table now in use takes new rows: the first schema would have refused 3, and
    // the trigger any insert.
    EXPECT_EQ(Store::GetInt("Carbon"), 3) << schema;
  }
}

// A file set aside with nothing read from it leaves a first commit that has nothing to write. It is kept as
// it is handed, so that no ticket waits on a writer with nothing left to do.
TEST(Store, ACommitWithNothingToWriteIsKeptAtOnce) {
  std::string noise(5000, '\0');
  // The seed is fixed, so each run of the test meets the same bytes.
  std::mt19937 random(21);
  for (char& byte : noise) byte = char(random());
  for (const bool isForeign : {false, true}) {
    SCOPED_TRACE(isForeign ? "another program's empty table" : "5000 random bytes");
    const TempFolder folder;
    const std::string file = folder.path() + "/touch.db";
    if (isForeign) {
      RunSql(file, "CREATE TABLE entries (key, value)");
    } else {
      std::ofstream(file, std::ios::binary) << noise;
    }
    const LogCapture log;
    Log::setEnabled(false);
    Game game(folder.path());
    game.runtime.RunFrame();
    // Asked without waiting for the writer: the mark taken after the first frame has to count as
    // settled at once.
    EXPECT_TRUE(Store::HasSettled(Store::Mark()));
    EXPECT_EQ(log.Count("set aside"), 1);
    // And a find after it is kept as any other.
    Store::SetInt("Helium", 1);
    game.runtime.RunFrame();
    const Store::Ticket found = Store::Mark();
    // This find does need the disk, so its ticket may take a while. The deadline makes a ticket
    // that never settles fail the test instead of hanging it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds{5};
    while (!Store::HasSettled(found) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds{1});
    }
    EXPECT_TRUE(Store::HasSettled(found));
  }
}

// Players' files from before the store checked its table were made with these statements.
TEST(Store, AFileMadeByAnEarlierVersionOpensWholeAndIsKept) {
  const TempFolder folder;
  RunSql(folder.path() + "/touch.db",
         "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; "
         "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID; "
         "PRAGMA user_version = 1; "
         "INSERT OR REPLACE INTO entries VALUES ('Hydrogen', 1), ('Helium', 1), ('RunCount', 7)");
  const LogCapture log;
  {
    const Game game(folder.path());
    EXPECT_EQ(Store::GetInt("Helium"), 1);
    EXPECT_EQ(Store::GetInt("RunCount"), 7);
    // No notice may be waiting, as a file in the earlier form is the store's own and not another
    // program's.
    EXPECT_FALSE(Store::TakeNotice());
    Store::SetInt("Lithium", 1);
  }
  const Game game(folder.path());
  EXPECT_EQ(Store::GetInt("Helium"), 1);
  EXPECT_EQ(Store::GetInt("Lithium"), 1);
  EXPECT_EQ(log.Count("set aside"), 0);
  EXPECT_EQ(log.Count("cannot be saved"), 0);
  EXPECT_FALSE(fs::exists(folder.path() + "/touch.db.damaged"));
}

// The child leaves its finds in the log without closing, and the next run must read them although
// it can write nothing.
TEST(Store, AReadOnlyFolderAfterACrashShowsWhatTheLastRunCommitted) {
  const TempFolder folder;
  const std::string file = folder.path() + "/touch.db";
  {
    const Game game(folder.path());
    Store::SetInt("Hydrogen", 1);
  }
  // A reader in the way keeps the log from being folded in, so the finds are in the log alone.
  sqlite3* reader = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &reader), SQLITE_OK);
  // Without this, closing the reader as the last connection would fold the log into the file and
  // remove it.
  sqlite3_db_config(reader, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // BEGIN by itself takes no lock in SQLite. The SELECT starts the read, and while that stays open
  // the log cannot be fully folded in past what the reader sees.
  ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM entries", nullptr, nullptr, nullptr),
            SQLITE_OK);
  EXPECT_EQ(Join(Spawn([&] {
              Game game(folder.path());
              for (const char* element : {"Helium", "Lithium"}) {
                Store::SetInt(element, 1);
                game.runtime.RunFrame();
                Store::WaitForWriter();
              }
              _exit(0);
            })),
            0);
  sqlite3_close(reader);
  // Installed after the child has ended, so the child's commits went to the disk as usual.
  FaultyDisk::Install();
  FaultyDisk::sbReadOnly = true;
  const LogCapture log;
  {
    Game game(folder.path());
    // Each is 1 if it was read from the log, so the sum is 2 when both were found.
    EXPECT_EQ(Store::GetInt("Helium") + Store::GetInt("Lithium"), 2);
    EXPECT_THAT(NoticesTaken(), testing::ElementsAre(Store::Notice::Kind::ReadOnly));
    Store::SetInt("Beryllium", 1);
    game.runtime.RunFrame();
    Store::WaitForWriter();
  }
  // One refusal while the game runs and one as it ends; the latter counts the single change,
  // `Beryllium`.
  EXPECT_EQ(log.Count("cannot be saved"), 2) << testing::PrintToString(log.lines);
  EXPECT_EQ(log.Count(": 1 change was"), 1);
  FaultyDisk::sbReadOnly = false;
  const Game game(folder.path());
  EXPECT_EQ(Store::GetInt("Lithium"), 1);
}

// Whatever holds up the disk, the frames go on at their pace and the changes get there afterwards.
TEST(Store, NoFrameWaitsForALockOrTheDisk) {
  using namespace std::chrono;
  // Times each frame from `first` to `last` inclusive, the setting of its key included, and
  // returns the longest. Each frame has its own key, so a lost one can be named at the end.
  const auto longestFrame = [](Game& game, int first, int last) {
    auto longest = 0ms;
    for (int frame = first; frame <= last; ++frame) {
      const auto start = steady_clock::now();
      Store::SetInt(fmt::format("frame{}", frame), frame);
      game.runtime.RunFrame();
      longest = std::max(longest, duration_cast<milliseconds>(steady_clock::now() - start));
    }
    return longest;
  };
  const TempFolder folder;
  FaultyDisk::Install();
  {
    Game game(folder.path());
    // Set to zero after the game has opened, so that the count below can come from the commit of
    // `Helium`.
    FaultyDisk::siSyncs = 0;
    Store::SetInt("Helium", 1);
    game.runtime.RunFrame();
    Store::WaitForWriter();
    EXPECT_GT(FaultyDisk::siSyncs, 0) << "a commit reaches the disk before it counts";

    // A frame that waited for even one sync would take 300 ms, far above the bound of 40 ms.
    FaultyDisk::siSyncMs = 300;
    EXPECT_LT(longestFrame(game, 1, 10), 40ms);
    // Restored before the game ends, since what is still waiting has to be written then.
    FaultyDisk::siSyncMs = 0;
  }
  // As another program's BEGIN EXCLUSIVE would.
  sqlite3* locker = nullptr;
  // In log mode an exclusive transaction keeps out other writers but not readers. So the game can
  // still read `frame10`, while its own changes have to wait.
  ASSERT_EQ(sqlite3_open((folder.path() + "/touch.db").c_str(), &locker), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(locker, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  const auto opening = steady_clock::now();
  {
    Game game(folder.path());
    EXPECT_LT(steady_clock::now() - opening, 500ms);
    EXPECT_EQ(Store::GetInt("frame10"), 10);
    EXPECT_LT(longestFrame(game, 11, 20), 40ms);
    // Holds the lock long enough for the store to report it. A short wait for a lock is ordinary
    // and gets no notice: none is expected in the earlier frames.
    std::this_thread::sleep_for(3500ms);
    game.runtime.RunFrame();
    EXPECT_THAT(NoticesTaken(), testing::ElementsAre(Store::Notice::Kind::Locked));
    // Closing the connection rolls its transaction back and frees the lock, so the waiting changes
    // can be written.
    sqlite3_close(locker);
    Store::WaitForWriter();
    EXPECT_LT(longestFrame(game, 21, 22), 40ms);
  }
  const Game game(folder.path());
  // 10 frames with slow syncs, 10 under the lock and 2 after it make 22, and none may be missing.
  for (int frame = 1; frame <= 22; ++frame) EXPECT_EQ(Store::GetInt(fmt::format("frame{}", frame)), frame);
}

// The file is made ready as the game starts, so that the first find costs the disk what any other does.
TEST(Store, TheFirstFindCostsNoMoreSyncsThanAnyOther) {
  const TempFolder folder;
  FaultyDisk::Install();
  // Waits first, so that syncs from opening the file or from an earlier find are over before the
  // counter is cleared, then counts those of one find.
  const auto syncsFor = [](Game& game, const std::string& key) {
    Store::WaitForWriter();
    FaultyDisk::siSyncs = 0;
    Store::SetInt(key, 1);
    game.runtime.RunFrame();
    Store::WaitForWriter();
    return FaultyDisk::siSyncs.load();
  };
  for (const char* run : {"new file", "same file"}) {
    Game game(folder.path());
    const int first = syncsFor(game, fmt::format("first in {}", run));
    EXPECT_EQ(first, syncsFor(game, fmt::format("second in {}", run))) << run;
    // The log's header and its commit, then the fold back into the file and its log.
    EXPECT_LE(first, 4) << run;
  }
}

// Whatever keeps a change from the disk, a game that ends says how many did not get there.
TEST(Store, AGameEndedByASignalSaysWhatIsNotOnTheDisk) {
  using namespace std::chrono;
  // SIGTERM is tried with a slow disk, SIGHUP with a file that another connection has locked.
  // Either way the change is still waiting when the signal comes.
  for (const int signal : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    const TempFolder folder;
    {
      const Game game(folder.path());
      Store::SetInt("Hydrogen", 1);
    }
    // Every sync takes seconds, or another program holds the file.
    sqlite3* locker = nullptr;
    if (signal == SIGHUP) {
      ASSERT_EQ(sqlite3_open((folder.path() + "/touch.db").c_str(), &locker), SQLITE_OK);
      ASSERT_EQ(sqlite3_exec(locker, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    int playing[2];
    ASSERT_EQ(pipe(playing), 0);
    const pid_t child = Spawn([&] {
      const LogCapture log;
      FaultyDisk::Install();
      Desktop::CatchEndSignals();
      {
        Game game(folder.path());
        // The work of opening ends at full speed, so the long syncs set below fall on the commit
        // of `Helium`.
        Store::WaitForWriter();
        if (signal == SIGTERM) FaultyDisk::siSyncMs = 4000;
        Store::SetInt("Helium", 1);
        game.runtime.RunFrame();
        ASSERT_EQ(write(playing[1], "!", 1), 1);
        // Runs frames until RunFrame returns false, which is how the signal brings the loop to an
        // orderly end.
        while (game.runtime.RunFrame()) {
        }
      }
      // Checked after the Game has gone, since the line is written as it ends.
      EXPECT_EQ(log.Count("touch.db: 1 change was still waiting when the game ended"), 1)
          << testing::PrintToString(log.lines);
    });
    // If the child dies before it writes, the `read` below then returns 0 and fails the test
    // instead of waiting.
    close(playing[1]);
    char ready = 0;
    ASSERT_EQ(read(playing[0], &ready, 1), 1);
    close(playing[0]);
    std::this_thread::sleep_for(1s);
    kill(child, signal);
    int status = -1;
    // Polls for up to 20 seconds. If the child has to be killed, the inner `waitpid` collects it,
    // so the next one in the loop condition returns -1 and the loop ends.
    for (const auto deadline = steady_clock::now() + 20s; waitpid(child, &status, WNOHANG) == 0;) {
      if (steady_clock::now() > deadline) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        ADD_FAILURE() << "the game did not end";
      }
      std::this_thread::sleep_for(10ms);
    }
    // A status of 0 means the process left by itself with exit code 0. Death by the signal would
    // give another value.
    EXPECT_EQ(status, 0);
    // The lock is held until the child has gone. In the SIGTERM round the pointer is null, which
    // `sqlite3_close` accepts and ignores.
    sqlite3_close(locker);
  }
}

// The first copy opens the file and waits. The second opens it and hears that it is taken, then
// lets the first go on, so that both play their 300 frames at the same time.
TEST(Store, ASecondCopyOnOneFileSaysSoAndKeepsNothingUntilTheFirstHasEnded) {
  const TempFolder folder;
  int opened[2], finish[2];
  ASSERT_EQ(pipe(opened), 0);
  ASSERT_EQ(pipe(finish), 0);
  const pid_t first = Spawn([&] {
    Game game(folder.path());
    char signal = 1;
    if (write(opened[1], &signal, 1) != 1 || read(finish[0], &signal, 1) != 1) return;
    for (int frame = 0; frame < 300; ++frame) {
      Store::SetInt("ada" + std::to_string(frame), frame);
      game.runtime.RunFrame();
    }
    Store::Close();
  });
  char signal = 0;
  ASSERT_EQ(read(opened[0], &signal, 1), 1);
  {
    const LogCapture log;
    {
      Game game(folder.path());
      EXPECT_THAT(NoticesTaken(), testing::ElementsAre(Store::Notice::Kind::InUse));
      EXPECT_EQ(write(finish[1], &signal, 1), 1);
      for (int frame = 0; frame < 300; ++frame) {
        Store::SetInt("bob" + std::to_string(frame), frame);
        // The second copy also sets the first one's keys, to -1. Had any of its writes reached the
        // file after the first's, `ada299` could read -1 instead of 299.
        Store::SetInt("ada" + std::to_string(frame), -1);
        game.runtime.RunFrame();
      }
      // Its own values are there for as long as it runs, though none of them goes to the file.
      EXPECT_EQ(Store::GetInt("bob299"), 299);
    }
    EXPECT_EQ(log.Count("another copy of the game is keeping it"), 1);
    // The other edition has a file of its own.
    Game game(folder.path(), HardwareKind::Headset);
    EXPECT_THAT(NoticesTaken(), testing::IsEmpty());
  }
  EXPECT_EQ(Join(first), 0);
  const Game game(folder.path());
  EXPECT_THAT(NoticesTaken(), testing::IsEmpty());
  EXPECT_EQ(Store::KeysStartingWith("ada").size(), 300);
  EXPECT_EQ(Store::GetInt("ada299"), 299);
  EXPECT_THAT(Store::KeysStartingWith("bob"), testing::IsEmpty());
}

// Death by SIGKILL leaves no chance to tidy up, so whatever marks the file as in use must not bind
// the next copy.
TEST(Store, ACopyThatDiedLeavesTheFileToTheNext) {
  const TempFolder folder;
  int opened[2];
  ASSERT_EQ(pipe(opened), 0);
  const pid_t crashed = Spawn([&] {
    const Game game(folder.path());
    const char signal = 1;
    if (write(opened[1], &signal, 1) != 1) return;
    pause();
  });
  char signal = 0;
  // Makes sure that the child has the file open before it is killed.
  ASSERT_EQ(read(opened[0], &signal, 1), 1);
  kill(crashed, SIGKILL);
  ASSERT_TRUE(WIFSIGNALED(Join(crashed)));
  {
    Game game(folder.path());
    EXPECT_THAT(NoticesTaken(), testing::IsEmpty());
    Store::SetInt("Helium", 1);
  }
  const Game game(folder.path());
  EXPECT_EQ(Store::GetInt("Helium"), 1);
}

using Kinds = std::vector<Store::Notice::Kind>;
constexpr uid_t kiNobody = 65534;

// Two copies, each a process of its own, perhaps as another user: the first makes a find; the second opens
// the folder after `meanwhile` and makes one; then the first makes another, ends, and the second makes its
// last. Each checks the notices it heard.
void PlayTwoCopies(const std::string& folder, const std::function<void()>& meanwhile, uid_t firstUser,
                   uid_t secondUser, const Kinds& firstHears, const Kinds& secondHears) {
  // Both copies report on `ready`, while each waits on a pipe of its own. Sharing `ready` mixes
  // nothing up, because the second copy starts after the first one's report has been read.
  int ready[2], goFirst[2], goSecond[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(goFirst), 0);
  ASSERT_EQ(pipe(goSecond), 0);
  const auto copy = [&](uid_t user, const std::string& name, const Kinds& hears, bool isFirst) {
    return Spawn([&, user, name, isFirst] {
      const int go = isFirst ? goFirst[0] : goSecond[0];
      // A user of 0 means to stay as the user running the test; another id needs the right to
      // change to it.
      ASSERT_TRUE(user == 0 || setuid(user) == 0);
      Kinds heard;
      {
        Game game(folder);
        Find(game, name + "1");
        for (const auto kind : NoticesTaken()) heard.push_back(kind);
        Signal(ready[1]);
        Await(go);
        Find(game, name + "2");
        for (const auto kind : NoticesTaken()) heard.push_back(kind);
        if (isFirst) Store::Close();
      }
      // Compared after the game has ended, in order and in full, so an extra or repeated notice
      // fails as a missing one does.
      EXPECT_EQ(heard, hears) << name;
    });
  };
  const pid_t first = copy(firstUser, "first", firstHears, true);
  Await(ready[0], first);
  meanwhile();
  const pid_t second = copy(secondUser, "second", secondHears, false);
  Await(ready[0], second);
  Signal(goFirst[1]);
  // The first copy has fully ended before the second makes its last find. The second must not
  // begin to keep the file even then, unless the test expects it to.
  EXPECT_EQ(Join(first), 0);
  Signal(goSecond[1]);
  EXPECT_EQ(Join(second), 0);
  for (const int* ends : {ready, goFirst, goSecond}) {
    close(ends[0]);
    close(ends[1]);
  }
}

// The lock file is spoilt in several ways, and the store still has to let one copy alone keep the
// file.
TEST(Store, TwoCopiesNeverBothKeepOneFileWhereTheSystemsLockCannotBeHad) {
  using enum Store::Notice::Kind;
  struct Case {
    const char* name;
    std::function<void(const std::string& folder)> setUp;
    uid_t firstUser = 0, secondUser = 0;
  };
  // The link points to itself, so opening it fails for any user, root included.
  const auto unopenable = [](const std::string& folder) {
    fs::create_directories(folder);
    fs::create_symlink("touch.db.lock", folder + "/touch.db.lock");
  };
  // Mode 000 stops an ordinary user but not root, so one copy can open the lock file and the other
  // cannot. The folder itself is open to all, as either copy must be able to make files in it.
  const auto closed = [](const std::string& folder) {
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::all);
    std::ofstream(folder + "/touch.db.lock").close();
    fs::permissions(folder + "/touch.db.lock", fs::perms::none);
  };
  // The last two cases swap the users, as the copy that can use the lock file may come first or
  // second.
  const Case cases[] = {
      {"a lock file that nobody can open", unopenable},
      {"a lock file of mode 000, its user second", closed, 0, kiNobody},
      {"a lock file of mode 000, its user first", closed, kiNobody, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const TempFolder temp;
    fs::permissions(temp.path(), fs::perms::all);
    const std::string folder = temp.path() + "/data";
    test.setUp(folder);
    // The first copy hears nothing and keeps both its finds; the second hears `InUse` and none of
    // its finds may be in the file.
    PlayTwoCopies(folder, [] {}, test.firstUser, test.secondUser, {}, {InUse});
    EXPECT_EQ(KeptIn(folder), "first1,first2,");
    EXPECT_FALSE(fs::exists(folder + "/touch.db.keeper")) << "the keeper file outlives its copy";
  }
}

TEST(Store, AFolderRemovedWholeWhileACopyRunsIsKeptByTheCopyThatOpensItNext) {
  using enum Store::Notice::Kind;
  const TempFolder temp;
  const std::string folder = temp.path() + "/data";
  // The second copy starts before the first writes again, and finds the folder gone.
  PlayTwoCopies(folder, [&] { fs::remove_all(folder); }, 0, 0, {TakenOver}, {});
  EXPECT_EQ(KeptIn(folder), "second1,second2,");
  {
    // Alone, a copy makes its folder and its lock again, and keeps what it knows.
    Game game(folder);
    // The folder goes while the game has it open. The next find brings it back with the two finds
    // read at opening, which gives `second1,second2,third,`.
    fs::remove_all(folder);
    Find(game, "third");
    EXPECT_THAT(NoticesTaken(), testing::ElementsAre(Remade));
  }
  EXPECT_EQ(KeptIn(folder), "second1,second2,third,");
  EXPECT_TRUE(fs::exists(folder + "/touch.db.lock"));
}

TEST(Store, WhereNoLockCanBeHadNoCopyWritesTheFile) {
  using enum Store::Notice::Kind;
  const TempFolder temp;
  const std::string folder = temp.path() + "/data";
  {
    Game game(folder);
    Find(game, "before");
  }
  // A folder in which nothing can be made, with no lock file in it, while the file and its log, held open by
  // another program, can be written.
  fs::remove(folder + "/touch.db.lock");
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open((folder + "/touch.db").c_str(), &holder), SQLITE_OK);
  // The query makes this connection open the log, and keeping the connection open keeps the log
  // there. The check below depends on it.
  ASSERT_EQ(sqlite3_exec(holder, "SELECT count(*) FROM entries", nullptr, nullptr, nullptr), SQLITE_OK);
  ASSERT_TRUE(fs::exists(folder + "/touch.db-wal"));
  // On a folder, the mark stops entries from being added or removed but leaves the files inside
  // writable. A store that looked just at the database would therefore go on to write it.
  if (std::system(("chattr +i " + folder + " 2>/dev/null").c_str()) != 0) {
    sqlite3_close(holder);
    GTEST_SKIP() << "the folder cannot be made immutable here";
  }
  PlayTwoCopies(folder, [] {}, 0, 0, {NoLock}, {NoLock});
  // The mark has to go before the temporary folder can be removed.
  EXPECT_EQ(std::system(("chattr -i " + folder).c_str()), 0);
  sqlite3_close(holder);
  EXPECT_EQ(KeptIn(folder), "before,");
}

// Plays two copies, then a crash, in a folder without locks, and then looks at the files through
// the folder beneath it.
TEST(Store, AFolderWithoutLocksKeepsTheProgressOfOneCopyAtATime) {
  using enum Store::Notice::Kind;
  const TempFolder temp;
  const LocklessFolder lockless(temp.path());
  if (!lockless.whyNot().empty()) GTEST_SKIP() << lockless.whyNot();
  const std::string folder = lockless.path() + "/data";
  PlayTwoCopies(folder, [] {}, 0, 0, {}, {InUse});
  EXPECT_EQ(KeptIn(folder), "first1,first2,");
  {
    // A copy that died leaves the file to the next, and what it wrote is there.
    int opened[2];
    ASSERT_EQ(pipe(opened), 0);
    const pid_t crashed = Spawn([&] {
      Game game(folder);
      Find(game, "crashed");
      // Sent after the find, so that the kill cannot come before there is something to keep.
      Signal(opened[1]);
      pause();
    });
    Await(opened[0], crashed);
    kill(crashed, SIGKILL);
    Join(crashed);
  }
  EXPECT_EQ(KeptIn(folder), "first1,first2,crashed,");
  // Kept with its log there too, as in any folder, the log's index in the process of the copy that holds
  // the file; unless that copy holds the file alone, SQLite keeps it without a log there.
  const std::string beneath = lockless.backing() + "/data/touch.db";
  const std::string header = Contents(beneath);
  // Bytes 18 and 19 of SQLite's header are the write and read versions, where 2 means a
  // write-ahead log and 1 a rollback journal. The size is checked first, as `compare` throws when
  // it starts beyond the end.
  EXPECT_TRUE(header.size() >= 20 && header.compare(18, 2, "\2\2") == 0) << "the file is not kept with a log";
  EXPECT_TRUE(fs::exists(beneath + "-wal"));
  EXPECT_FALSE(fs::exists(beneath + "-shm"));
  // The file holds it for any reader of the folder beneath.
  sqlite3* database = nullptr;
  ASSERT_EQ(sqlite3_open(beneath.c_str(), &database), SQLITE_OK);
  sqlite3_stmt* select = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(database, "SELECT value FROM entries WHERE key = 'ChallengesCompleted'", -1,
                               &select, nullptr),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_step(select), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)), "first1,first2,crashed,");
  sqlite3_finalize(select);
  sqlite3_close(database);
}

// The test writes the keeper file itself, with different holders, and sees whether a new copy
// takes it over or leaves the database alone.
TEST(Store, AKeeperFileIsTakenOverOnlyFromACopyThatHasEnded) {
  using enum Store::Notice::Kind;
  // One byte less than the array is offered, so the name ends in a zero even if the system cuts it
  // short.
  char name[256] = {};
  gethostname(name, sizeof name - 1);
  std::string host = name, machine;
  // The computer goes by its name, `#` and its machine id, or by its name alone where the id
  // cannot be read.
  if (std::ifstream("/etc/machine-id") >> machine) host += "#" + machine;
  // Gives the id of a process that has ended and been collected, so it no longer stands for a
  // running one.
  const pid_t ended = Spawn([] {});
  Join(ended);
  struct Case {
    const char* name;
    std::string names;
    Kinds hears;
  };
  // One not renewed for a minute is taken over too; its age takes a minute to show, for which
  // `AKeeperFileIsJudgedByItsAgeOnTheFoldersOwnClock` waits.
  const Case cases[] = {
      {"an ended process of this computer", fmt::format("{} {} 1 0:0\n", host, ended), {}},
      {"a running process of this computer", fmt::format("{} {} 0 0:0\n", host, getpid()), {InUse}},
      {"another computer's, renewed just now", "elsewhere 1 1 0:0\n", {InUseElsewhere}},
      {"one not written yet", "", {InUse}},
  };
  std::vector<Case> all(std::begin(cases), std::end(cases));
  // Computers of a school may share a name; where the system tells computers apart, an ended process of
  // another one of the same name is not taken for one of this computer's.
  if (!machine.empty())
    all.push_back(
        {"another computer's of the same name", fmt::format("{} {} 1 0:0\n", name, ended), {InUseElsewhere}});
  for (const Case& test : all) {
    SCOPED_TRACE(test.name);
    const TempFolder folder;
    const std::string keeper = folder.path() + "/touch.db.keeper";
    std::ofstream(keeper) << test.names;
    // Runs in a child, so the process id of the test, named in one of the cases as still running,
    // is not that of the copy being tried.
    EXPECT_EQ(Join(Spawn([&] {
                Game game(folder.path());
                Find(game, "here");
                EXPECT_EQ(NoticesTaken(), test.hears);
              })),
              0);
    // A copy that hears nothing has taken the file over and keeps its find. One that hears a
    // notice must have written nothing.
    EXPECT_EQ(KeptIn(folder.path()), test.hears.empty() ? "here," : "");
  }
}

// Another player's file, as the store writes it.
void WriteOthersFile(const std::string& path) {
  // The recursion counts from 0 to 299, which adds 300 notes of 40 digits each, over 12000 bytes,
  // so the file takes several pages. None of the three elements the next test finds is in it.
  RunSql(path,
         "PRAGMA journal_mode = WAL; CREATE TABLE entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID; "
         "PRAGMA user_version = 1; INSERT INTO entries VALUES ('Hydrogen', 1), ('Carbon', 1), ('Neon', 1); "
         "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 299) "
         "INSERT INTO entries SELECT printf('note%04d', i), printf('%040d', i) FROM n");
}

// Whatever happens to the file while the game runs, every find it has made is in the file at the path.
TEST(Store, AFileRemovedMovedOrReplacedWhileTheGameRunsIsGivenAllTheGameKnows) {
  const TempFolder temp;
  const std::string folder = temp.path() + "/data", file = folder + "/touch.db";
  const std::string others = temp.path() + "/others.db";
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"removed", [&] { fs::remove(file); }},
      {"removed with its log",
       [&] {
         for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file + suffix);
       }},
      {"folder removed", [&] { fs::remove_all(folder); }},
      {"renamed over", [&] { fs::rename(others, file); }},
      {"copied over in place", [&] { std::ofstream(file, std::ios::binary) << Contents(others); }},
      {"renamed", [&] { fs::rename(file, file + ".old"); }},
      {"folder renamed", [&] { fs::rename(folder, folder + ".old"); }},
      {"damaged in place", [&] { std::ofstream(file, std::ios::binary) << std::string(5000, 'x'); }},
  };
  // After the first find, or after the last, when nothing more is written until the game ends.
  for (const int changedAfter : {1, 3}) {
    for (const auto& [what, change] : cases) {
      // Each case starts from an empty folder and a new copy of the other player's file, as the
      // case before may have moved, replaced or ruined either.
      fs::remove_all(temp.path());
      fs::create_directories(folder);
      WriteOthersFile(others);
      const LogCapture log;
      {
        Game game(folder);
        int find = 0;
        for (const char* element : {"Helium", "Lithium", "Beryllium"}) {
          Store::SetInt(element, 1);
          game.runtime.RunFrame();
          // The change below then falls between writes and not during one.
          Store::WaitForWriter();
          // Once, and only for the change.
          EXPECT_EQ(NoticesTaken().size(), find == changedAfter ? 1 : 0) << what;
          // With `changedAfter` at 1, the file changes after `Helium`, the notice is due with
          // `Lithium`, and none with `Beryllium`. At 3 the loop is already over, and it is left to
          // the end of the game to put things right.
          if (++find == changedAfter) change();
        }
      }
      EXPECT_EQ(log.Count("cannot be saved"), 0) << what;
      // Taken before the file is opened again, so the comparison below shows whether that opening
      // set anything aside.
      const int setAside = log.Count("set aside");
      const Game game(folder);
      for (const char* element : {"Helium", "Lithium", "Beryllium"}) {
        EXPECT_EQ(Store::GetInt(element), 1) << what << ", changed after find " << changedAfter;
      }
      EXPECT_EQ(log.Count("set aside"), setAside) << what << ": the file was whole";
    }
  }
}

// Its mode, its owner or an attribute changed by someone looking after the machine leaves the file the one
// the game keeps, although each moves the time of its last change.
TEST(Store, AFileWhoseModeOrAttributesChangeWhileTheGameRunsIsStillItsOwn) {
  const TempFolder folder;
  const std::string file = folder.path() + "/touch.db";
  // Each of these leaves the contents and the path alone but moves the file's change time, which
  // is therefore no proof of a different file.
  const std::pair<const char*, std::function<int()>> cases[] = {
      {"chmod", [&] { return chmod(file.c_str(), 0600); }},
      {"chown to its own owner", [&] { return chown(file.c_str(), getuid(), getgid()); }},
      {"an extended attribute", [&] { return setxattr(file.c_str(), "user.x", "1", 1, 0); }},
  };
  for (const auto& [what, change] : cases) {
    fs::remove_all(folder.path() + "/touch.db");
    const LogCapture log;
    {
      Game game(folder.path());
      Store::SetInt("Helium", 1);
      Store::WaitForWriter();
      if (change() != 0) {
        ADD_FAILURE() << what << ": " << std::strerror(errno);
        continue;
      }
      Store::SetInt("Lithium", 1);
      game.runtime.RunFrame();
      Store::WaitForWriter();
      EXPECT_THAT(NoticesTaken(), testing::IsEmpty()) << what;
    }
    EXPECT_EQ(log.Count("replaced"), 0) << what << ": " << testing::PrintToString(log.lines);
    const Game game(folder.path());
    EXPECT_EQ(Store::GetInt("Helium") + Store::GetInt("Lithium"), 2) << what;
  }
}

// Making a file of an earlier version ready turns its log on and syncs several times. Removed meanwhile, it
// is let go of, and the new file at the path, which the system may give the old one's inode number, still
// gets every find.
TEST(Store, AFileRemovedWhileItIsWrittenIsWrittenAgain) {
  const TempFolder folder;
  const std::string file = folder.path() + "/touch.db";
  // Made without a log, so the game has to turn it on, which gives the test a stretch of slow work
  // to interrupt.
  RunSql(file,
         "CREATE TABLE entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID; PRAGMA user_version = 1; "
         "INSERT INTO entries VALUES ('Helium', 1)");
  FaultyDisk::Install();
  const LogCapture log;
  {
    Game game(folder.path());
    FaultyDisk::siSyncMs = 100;
    Store::SetInt("Lithium", 1);
    game.runtime.RunFrame();
    // With 100 ms for each sync, 150 ms is meant to fall after the first and before the last.
    std::this_thread::sleep_for(std::chrono::milliseconds{150});
    fs::remove(file);
    Store::WaitForWriter();
    FaultyDisk::siSyncMs = 0;
    EXPECT_THAT(NoticesTaken(), testing::ElementsAre(Store::Notice::Kind::Remade));
  }
  EXPECT_EQ(log.Count("cannot be saved"), 0) << testing::PrintToString(log.lines);
  const Game game(folder.path());
  // `Helium` came from the file that was removed, so it can be here just because the game wrote
  // out all it knew and not the new change alone.
  EXPECT_EQ(Store::GetInt("Helium") + Store::GetInt("Lithium"), 2);
}

TEST(Store, AKeyStoredAsBytesNeverStandsForTheTextKey) {
  const TempFolder folder;
  // SQLite never counts bytes and text as equal, even when they spell the same, so rows of both
  // kinds can stand together under one primary key.
  RunSql(folder.path() + "/touch.db",
         "CREATE TABLE entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID; PRAGMA user_version = 1; "
         "INSERT INTO entries VALUES ('Helium', 1), (x'48656c69756d', 0), (x'4c69746869756d', 1)");
  // The second run repeats the checks on the file as the first one left it.
  for (int run = 0; run < 2; ++run) {
    const Game game(folder.path());
    EXPECT_EQ(Store::GetInt("Helium"), 1);
    EXPECT_FALSE(Store::HasKey("Lithium"));
    Store::SetInt("Helium", 1);
  }
}

TEST(Store, AFolderWhosePathIsTooLongIsSaidToBe) {
  const TempFolder temp;
  // Each name stays below Linux's limit of 255 bytes, but together they add 603 characters to the
  // temporary path.
  const std::string folder = fmt::format("{}/{}/{}/{}", temp.path(), std::string(200, 'a'),
                                         std::string(200, 'b'), std::string(200, 'c'));
  const LogCapture log;
  {
    const Game game(folder);
    Store::SetInt("Helium", 1);
    Store::WaitForWriter();
    EXPECT_THAT(NoticesTaken(), testing::ElementsAre(Store::Notice::Kind::TooLong));
  }
  EXPECT_EQ(log.Count("the folder's path is too long"), 1) << testing::PrintToString(log.lines);
}

// A disk out of room or of files says so, in the window and in the log, whatever SQLite calls it.
TEST(Store, ADiskWithNoRoomOrNoFilesLeftIsAFullDisk) {
  const TempFolder temp;
  // In the first case the files run out: the empty filler alone uses one of three inodes. In the
  // second the bytes do, as the filler is as large as the disk.
  const std::pair<const char*, int64_t> cases[] = {{"nr_inodes=3,size=1m", 0}, {"size=64k", 64 * 1024}};
  for (const auto& [options, filler] : cases) {
    const int status = Join(Spawn([&] {
      // A mount namespace of its own keeps the small disk out of sight of other processes. Without
      // root, a user namespace is needed as well to be allowed to mount.
      if (unshare(getuid() == 0 ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS) != 0 ||
          mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
          mount("tmpfs", temp.path().c_str(), "tmpfs", 0, options) != 0) {
        // Tells the parent that the disk could not be set up, so that it skips the test instead of
        // failing it.
        _exit(77);
      }
      // Fills the disk all but a few bytes.
      std::ofstream(temp.path() + "/filler", std::ios::binary) << std::string(size_t(filler), 'x');
      const LogCapture log;
      {
        Game game(temp.path());
        Store::SetInt("Helium", 1);
        game.runtime.RunFrame();
        Store::WaitForWriter();
        EXPECT_THAT(NoticesTaken(), testing::ElementsAre(Store::Notice::Kind::DiskFull)) << options;
      }
      EXPECT_EQ(
          log.Count(fmt::format("progress cannot be saved in {}/touch.db: the disk is full", temp.path())), 1)
          << options << testing::PrintToString(log.lines);
    }));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no tmpfs can be mounted here";
    EXPECT_EQ(status, 0) << options;
  }
}

// Requests are answered when replies are delivered and not inside the call, so the test can check
// both when they come and in which order.
TEST(Achievements, AnswerThroughThePumpAndOutliveTheRun) {
  const TempFolder folder;
  std::vector<std::string> replies;
  // Turns each reply into a short text: `error`, or the name followed by `new` or `again`.
  const auto note = [&](const Achievements::Reply<Achievements::Update>& reply) {
    replies.push_back(!reply ? "error" : reply->name + (reply->justUnlocked ? " new" : " again"));
  };
  {
    Game game(folder.path(), HardwareKind::Headset);
    // Asked before Initialise, so its answer is an error, and `Early` must not appear in the next
    // run.
    Achievements::Unlock("Early", note);
    Achievements::Initialise();
    Achievements::Unlock("First", note);
    Achievements::Unlock("First", note);
    game.runtime.RunFrame();
    // Running a frame delivers nothing; the replies wait for DeliverReplies.
    EXPECT_TRUE(replies.empty());
    Achievements::DeliverReplies();
    // The second call must add nothing, since each reply is delivered once.
    Achievements::DeliverReplies();
    EXPECT_THAT(replies, testing::ElementsAre("error", "First new", "First again"));
  }
  const Game game(folder.path(), HardwareKind::Headset);
  Achievements::Initialise();
  std::vector<Achievements::Progress> all;
  Achievements::GetAllProgress([&](const auto& reply) { all = reply.value(); });
  Achievements::DeliverReplies();
  // Stops the test here if the list is empty, before the lines below read its first entry.
  ASSERT_EQ(all.size(), 1);
  EXPECT_EQ(all[0].name, "First");
  EXPECT_TRUE(all[0].isUnlocked);
  EXPECT_THAT(all[0].unlockTime, testing::MatchesRegex("[0-9-]{10} [0-9:]{8} UTC"));
}

TEST(Json, ReadsForgivinglyAndWritesCompactly) {
  const Json json = Json::Parse(R"([{"Task": "", "Notes": [2, 3.9, "7", 1e30], "On": true}, null])").value();
  EXPECT_EQ(json.count(), 2);
  // An empty string counts as one, but a missing key does not. Keys are matched by case, so `task`
  // is not `Task`.
  EXPECT_TRUE(json[0]["Task"] == "");
  EXPECT_FALSE(json[0]["task"] == "");
  // Looking past the end, by a missing name or at a negative index gives an empty value that can
  // be looked into again, so a chain needs no checks between its steps.
  EXPECT_TRUE(json[5]["Notes"][-1].isEmpty());
  std::vector<int> notes;
  for (const Json& note : json[0]["Notes"]) notes.push_back(note.integer());
  // 3.9 is cut to 3, the text "7" is read as 7, and 1e30, too large for an int, gives 0.
  EXPECT_THAT(notes, testing::ElementsAre(2, 3, 7, 0));

  EXPECT_EQ(Json::Parse(R"({"a": [1, null], "b": true})")->ToString(), R"({"a":[1,null],"b":true})");
  EXPECT_EQ(Json::ArrayOf(std::vector<std::string>{"Lab", "a \"b\""}).ToString(), R"(["Lab","a \"b\""])");
  EXPECT_EQ(Json::ArrayOf({}).ToString(), "[]");
  // Nothing at all, a list cut short, and 100000 nested lists. The last is well formed but must be
  // refused, as a parser that recursed for each level could run out of stack.
  for (const std::string& malformed :
       {std::string{}, std::string{"[1,"}, std::string(100000, '[') + std::string(100000, ']')}) {
    EXPECT_FALSE(Json::Parse(malformed));
  }
}

TEST(Resources, LoadTextsByPathFromInsideTheAssetFolder) {
  EXPECT_EQ(Resources::LoadJson("JSON/game1_tasks").value()[27]["Title"].text(), "Free Play");
  EXPECT_FALSE(Resources::LoadText("JSON/absent"));
  // A path that climbs out with `..` gives nothing, as an absent text does.
  EXPECT_FALSE(Resources::LoadText("../CMakePresets"));
}

}  // namespace
