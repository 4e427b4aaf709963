// The keeper file as a lease: what a copy of the game makes of a keeper that is no file, was left by a power
// cut or a crash, or was renewed on another computer, in another process namespace or by a clock that is
// not its own; and what a copy that slept through its lease, or was locked out at its start, writes.
#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/store.h"
#include "support/store_copies.h"
#include "support/test_engine.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace std::chrono_literals;
namespace fs = std::filesystem;
using Kinds = std::vector<Store::Notice::Kind>;

// Longer than a keeper goes unrenewed before another copy may take it over.
constexpr auto kPastTheLease = 62s;

// Makes this process another computer: a host name and a machine identity of its own, in namespaces of its
// own. Answers false where namespaces cannot be made.
bool BecomeComputer(const std::string& name, const std::string& temp) {
  if (unshare(CLONE_NEWUTS | CLONE_NEWNS) != 0) return false;
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
  if (sethostname(name.data(), name.size()) != 0) return false;
  if (!fs::exists("/etc/machine-id")) return true;
  const std::string machine = temp + "/machine-id-" + name;
  std::ofstream(machine) << std::string(32 - name.size(), '0') << name << "\n";
  return mount(machine.c_str(), "/etc/machine-id", nullptr, MS_BIND, nullptr) == 0;
}

// Why a second computer cannot be had here, or nothing.
std::string WhyNoSecondComputer(const std::string& temp) {
  const int status = Join(Spawn([&] {
    if (!BecomeComputer("probe", temp)) _exit(77);
  }));
  return WIFEXITED(status) && WEXITSTATUS(status) == 0
             ? ""
             : "no namespaces for another computer can be made here";
}

// Runs `body` in a process namespace of its own, with its own /proc, as a sandboxed desktop program runs.
pid_t SpawnInSandbox(const std::function<void()>& body) {
  return Spawn([&] {
    if (unshare(CLONE_NEWPID | CLONE_NEWNS) != 0) _exit(77);
    const int status = Join(Spawn([&] {
      if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
          mount("proc", "/proc", "proc", 0, nullptr) != 0)
        _exit(77);
      body();
    }));
    _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 1);
  });
}

// A copy of the store as its own program, as computer `computer`, under a clock `offset` apart from this
// one's. Answers with what it wrote: a line "heard KIND" for each notice, and "ended".
std::string RunCopyElsewhere(const std::string& computer, const std::string& offset, const std::string& temp,
                             const std::string& folder, const std::vector<std::string>& steps) {
#ifdef ZORVANE_STORE_COPY
  int output[2];
  if (pipe(output) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(output[0]);
    dup2(output[1], STDOUT_FILENO);
    if (!BecomeComputer(computer, temp)) _exit(77);
    // Only the wall clock is another computer's: a steady clock has no time of day to be set apart, and
    // faked, it would stretch every timed wait.
    setenv("DONT_FAKE_MONOTONIC", "1", 1);
    // The times of files are the folder's, as another computer sees them, not shifted to its clock.
    setenv("NO_FAKE_STAT", "1", 1);
    // The clock is a library loaded ahead of the program's own, the address sanitizer's runtime included,
    // which would otherwise refuse to start.
    const char* const sanitizer = std::getenv("ASAN_OPTIONS");
    const std::string options = sanitizer && *sanitizer ? std::string(sanitizer) + ":" : std::string();
    setenv("ASAN_OPTIONS", (options + "verify_asan_link_order=0").c_str(), 1);
    std::vector<std::string> words = {"faketime", "-m", "-f", offset, ZORVANE_STORE_COPY, folder};
    words.insert(words.end(), steps.begin(), steps.end());
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    execvp("faketime", arguments.data());
    _exit(127);
  }
  close(output[1]);
  std::string heard;
  char buffer[256];
  for (ssize_t got; (got = read(output[0], buffer, sizeof buffer)) > 0;) heard.append(buffer, size_t(got));
  close(output[0]);
  Join(child);
  return heard;
#else
  return "no store-copy";
#endif
}

std::string Heard(const Kinds& kinds) {
  std::string heard;
  for (const auto kind : kinds) heard += fmt::format("heard {}\n", NameOf(kind));
  return heard + "ended\n";
}

// Takes notices until one of `kind` comes, or the time is up, committing meanwhile as frames do.
Kinds NoticesUntil(Store::Notice::Kind kind, std::chrono::seconds most) {
  Kinds heard;
  const auto end = std::chrono::steady_clock::now() + most;
  while (std::chrono::steady_clock::now() < end && std::ranges::find(heard, kind) == heard.end()) {
    Store::Commit();
    for (const auto taken : NoticesTaken()) heard.push_back(taken);
    std::this_thread::sleep_for(100ms);
  }
  return heard;
}

TEST(StoreLease, AKeeperThatIsNoFileOrWasLeftEmptyNeitherEndsTheGameNorLocksItForGood) {
  using enum Store::Notice::Kind;
  struct Case {
    const char* name;
    std::function<void(const std::string& keeper)> make;
    bool isWithoutLocks;
    Kinds hears;
  };
  const auto folder = [](const std::string& keeper) { fs::create_directory(keeper); };
  const auto link = [](const std::string& keeper) { fs::create_symlink("nowhere", keeper); };
  // A power cut after it was made took its line.
  const auto empty = [](const std::string& keeper) { std::ofstream{keeper}.close(); };
  const Case cases[] = {
      // The system's lock keeps other copies out; the bad file is left alone.
      {"a folder", folder, false, {}},
      {"a link to nothing", link, false, {}},
      {"an empty file, some seconds old", empty, false, {}},
      // Nothing else would: no copy keeps anything until it is old enough to be taken for stale.
      {"a folder, in a folder without locks", folder, true, {NoLock}},
      {"an empty file, some seconds old, in a folder without locks", empty, true, {}},
  };
  const TempFolder temp;
  const LocklessFolder lockless(temp.path());
  std::vector<std::pair<const Case*, std::string>> folders;
  for (const Case& test : cases) {
    if (test.isWithoutLocks && !lockless.whyNot().empty()) continue;
    const std::string data =
        (test.isWithoutLocks ? lockless.path() : temp.path()) + "/" + std::to_string(folders.size());
    fs::create_directories(data);
    test.make(data + "/touch.db.keeper");
    folders.emplace_back(&test, data);
  }
  std::this_thread::sleep_for(6s);
  for (const auto& [test, data] : folders) {
    SCOPED_TRACE(test->name);
    EXPECT_EQ(Join(Spawn([&] {
                Game game(data);
                Find(game, "here");
                EXPECT_EQ(NoticesTaken(), test->hears);
              })),
              0);
    EXPECT_EQ(KeptIn(data), test->hears.empty() ? "here," : "");
  }
  if (!lockless.whyNot().empty()) GTEST_SKIP() << "the cases without locks: " << lockless.whyNot();
}

TEST(StoreLease, AStaleKeeperInAFolderThatCannotBeWrittenIsSaidToBeThat) {
  using enum Store::Notice::Kind;
  const TempFolder temp;
  const std::string folder = temp.path() + "/data";
  {
    Game game(folder);
    Find(game, "before");
    // The folder is marked so while the game runs, and its keeper cannot be removed at the end.
    if (std::system(("chattr +i " + folder + " 2>/dev/null").c_str()) != 0)
      GTEST_SKIP() << "the folder cannot be made immutable here";
  }
  ASSERT_TRUE(fs::exists(folder + "/touch.db.keeper"));
  // The file and its log, which could not be removed either, can still be written, and the system's lock
  // keeps other copies out.
  EXPECT_EQ(Join(Spawn([&] {
              Game game(folder);
              Find(game, "after");
              EXPECT_THAT(NoticesTaken(), testing::IsEmpty());
            })),
            0);
  EXPECT_EQ(KeptIn(folder), "before,after,");
  // Once the log cannot be written either, the player hears that the folder cannot be written.
  ASSERT_EQ(std::system(("chattr +i " + folder + "/touch.db-wal").c_str()), 0);
  EXPECT_EQ(Join(Spawn([&] {
              const LogCapture log;
              {
                Game game(folder);
                Find(game, "again");
                EXPECT_THAT(NoticesTaken(), testing::ElementsAre(ReadOnly));
              }
              EXPECT_EQ(log.Count("the folder cannot be written"), 1);
              EXPECT_EQ(log.Count("another copy"), 0);
            })),
            0);
  EXPECT_EQ(std::system(("chattr -i " + folder + "/touch.db-wal " + folder).c_str()), 0);
  EXPECT_EQ(KeptIn(folder), "before,after,");
}

TEST(StoreLease, AKeeperIsJudgedByItsAgeOnTheFoldersOwnClockAndByWhatItProves) {
  using enum Store::Notice::Kind;
  const TempFolder temp;
  const auto keeperIn = [&](const std::string& name) {
    const std::string folder = temp.path() + "/" + name;
    fs::create_directories(folder);
    return folder;
  };
  // Made a minute before the copy starts, whatever their times say.
  const std::string old = keeperIn("old"), oldFolder = keeperIn("old-folder"), oldLink = keeperIn("old-link");
  std::ofstream(old + "/touch.db.keeper") << "elsewhere#1 1 1 0:0 1\n";
  fs::create_directory(oldFolder + "/touch.db.keeper");
  fs::create_symlink("nowhere", oldLink + "/touch.db.keeper");
  // Another computer's, renewed just now, though its time, set by its own clock, says two minutes ago.
  const std::string behind = keeperIn("behind");
  std::ofstream(behind + "/touch.db.keeper") << "elsewhere#1 1 1 0:0 1\n";
  fs::last_write_time(behind + "/touch.db.keeper", fs::file_time_type::clock::now() - 2min);
  // Another computer's, naming the lock file that this copy will hold: that computer saw it through a file
  // system of its own, so it proves nothing here.
  const std::string sameLock = keeperIn("same-lock");
  std::ofstream(sameLock + "/touch.db.lock").close();
  struct stat lock {};
  ASSERT_EQ(stat((sameLock + "/touch.db.lock").c_str(), &lock), 0);
  std::ofstream(sameLock + "/touch.db.keeper")
      << fmt::format("elsewhere#1 1 1 {}:{} 1\n", lock.st_dev, lock.st_ino);

  const auto play = [&](const std::string& folder, const Kinds& hears) {
    EXPECT_EQ(Join(Spawn([&] {
                Game game(folder);
                Find(game, "here");
                EXPECT_EQ(NoticesTaken(), hears);
              })),
              0);
    EXPECT_EQ(KeptIn(folder), hears.empty() ? "here," : "");
  };
  {
    SCOPED_TRACE("renewed just now by a computer whose clock is behind");
    play(behind, {InUseElsewhere});
  }
  {
    SCOPED_TRACE("another computer's, naming this copy's lock");
    play(sameLock, {InUseElsewhere});
  }
  std::this_thread::sleep_for(kPastTheLease);
  for (const auto& [name, folder] :
       {std::pair{"another computer's", old}, {"a folder", oldFolder}, {"a link to nothing", oldLink}}) {
    SCOPED_TRACE(fmt::format("{}, a minute old", name));
    play(folder, {});
  }
}

// Two computers of a school on one network folder without locks, the second's clock two minutes ahead: the
// first copy's lease, renewed every 10 s, is its own for as long as it runs.
TEST(StoreLease, ACopyWhoseClockIsAheadLeavesALiveLeaseAlone) {
  const TempFolder temp;
  const LocklessFolder lockless(temp.path());
  if (!lockless.whyNot().empty()) GTEST_SKIP() << lockless.whyNot();
  if (const std::string why = WhyNoSecondComputer(temp.path()); !why.empty()) GTEST_SKIP() << why;
  const std::string folder = lockless.path() + "/data";
  int ready[2], go[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(go), 0);
  const pid_t first = Spawn([&] {
    Game game(folder);
    Find(game, "first1");
    Signal(ready[1]);
    Await(go[0]);
    Find(game, "first2");
    EXPECT_THAT(NoticesTaken(), testing::IsEmpty());
  });
  Await(ready[0]);
  EXPECT_EQ(RunCopyElsewhere("two", "+120s", temp.path(), folder, {"find:second1"}),
            Heard({Store::Notice::Kind::InUseElsewhere}));
  Signal(go[1]);
  EXPECT_EQ(Join(first), 0);
  EXPECT_EQ(KeptIn(folder), "first1,first2,");
}

// A copy in a process namespace of its own, as a sandboxed desktop program runs, and one outside it: the
// numbers of one mean nothing to the other, in either order.
TEST(StoreLease, ACopyInASandboxAndOneOutsideItNeverBothKeepTheFile) {
  using enum Store::Notice::Kind;
  const TempFolder temp;
  const LocklessFolder lockless(temp.path());
  if (!lockless.whyNot().empty()) GTEST_SKIP() << lockless.whyNot();
  if (Join(SpawnInSandbox([] {})) != 0) GTEST_SKIP() << "no process namespace can be made here";
  for (const bool isFirstInSandbox : {true, false}) {
    SCOPED_TRACE(isFirstInSandbox ? "the first in the sandbox" : "the second in the sandbox");
    const std::string folder = lockless.path() + (isFirstInSandbox ? "/first" : "/second");
    int ready[2], go[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(go), 0);
    const auto spawn = [&](bool isSandboxed, const std::function<void()>& body) {
      return isSandboxed ? SpawnInSandbox(body) : Spawn(body);
    };
    const pid_t first = spawn(isFirstInSandbox, [&] {
      Game game(folder);
      Find(game, "first1");
      Signal(ready[1]);
      Await(go[0]);
      Find(game, "first2");
      EXPECT_THAT(NoticesTaken(), testing::IsEmpty());
    });
    Await(ready[0]);
    EXPECT_EQ(Join(spawn(!isFirstInSandbox,
                         [&] {
                           Game game(folder);
                           Find(game, "second1");
                           EXPECT_THAT(NoticesTaken(), testing::ElementsAre(InUse));
                         })),
              0);
    Signal(go[1]);
    EXPECT_EQ(Join(first), 0);
    EXPECT_EQ(KeptIn(folder), "first1,first2,");
  }
}

// A laptop put to sleep while the game was idle, for longer than its lease: another computer took the file
// over and won a challenge meanwhile, and ended.
TEST(StoreLease, ACopyThatSleptThroughItsLeaseWritesNothingOverWhatAnotherKept) {
  using enum Store::Notice::Kind;
  const TempFolder temp;
  const LocklessFolder lockless(temp.path());
  if (!lockless.whyNot().empty()) GTEST_SKIP() << lockless.whyNot();
  if (const std::string why = WhyNoSecondComputer(temp.path()); !why.empty()) GTEST_SKIP() << why;
  const std::string folder = lockless.path() + "/data";
  int ready[2], go[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(go), 0);
  const pid_t sleeper = Spawn([&] {
    const LogCapture log;
    Game game(folder);
    Find(game, "first1");
    Signal(ready[1]);
    Await(go[0]);
    Find(game, "first2");
    EXPECT_THAT(NoticesTaken(), testing::ElementsAre(TakenOver));
    EXPECT_EQ(log.Count("another copy of the game kept the file meanwhile"), 1);
    EXPECT_EQ(log.Count("removed, moved or replaced"), 0);
  });
  Await(ready[0]);
  kill(sleeper, SIGSTOP);
  std::this_thread::sleep_for(kPastTheLease);
  EXPECT_EQ(Join(Spawn([&] {
              ASSERT_TRUE(BecomeComputer("two", temp.path()));
              Game game(folder);
              Find(game, "second1");
              EXPECT_THAT(NoticesTaken(), testing::IsEmpty());
            })),
            0);
  kill(sleeper, SIGCONT);
  Signal(go[1]);
  EXPECT_EQ(Join(sleeper), 0);
  EXPECT_EQ(KeptIn(folder), "first1,second1,");
}

// A keeper whose time cannot be set (here marked immutable): the copy's renewals fail, so another copy may
// take the file over a minute later, and this one stops saving before then.
TEST(StoreLease, ACopyWhoseLeaseCannotBeRenewedStopsSavingBeforeAnotherMayTakeIt) {
  using enum Store::Notice::Kind;
  const TempFolder temp;
  const std::string folder = temp.path() + "/data", keeper = folder + "/touch.db.keeper";
  const int status = Join(Spawn([&] {
    const LogCapture log;
    Game game(folder);
    Find(game, "first1");
    if (std::system(("chattr +i " + keeper + " 2>/dev/null").c_str()) != 0) _exit(77);
    std::this_thread::sleep_for(kPastTheLease - 10s);
    Find(game, "first2");
    EXPECT_THAT(NoticesTaken(), testing::ElementsAre(NoLock));
    EXPECT_EQ(log.Count("could not be renewed"), 1);
    EXPECT_EQ(std::system(("chattr -i " + keeper).c_str()), 0);
  }));
  if (WIFEXITED(status) && WEXITSTATUS(status) == 77) GTEST_SKIP() << "no file can be made immutable here";
  EXPECT_EQ(status, 0);
  EXPECT_EQ(KeptIn(folder), "first1,");
}

// The game was killed on one computer, and started on the next 5 s later, whose clock is two minutes
// behind: it keeps nothing while the lease may be live, and then saves what it holds.
TEST(StoreLease, ACopyLockedOutByACrashElsewhereSavesOnceTheLeaseHasGoneStale) {
  using enum Store::Notice::Kind;
  const TempFolder temp;
  const LocklessFolder lockless(temp.path());
  if (!lockless.whyNot().empty()) GTEST_SKIP() << lockless.whyNot();
  if (const std::string why = WhyNoSecondComputer(temp.path()); !why.empty()) GTEST_SKIP() << why;
  const std::string folder = lockless.path() + "/data";
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t crashed = Spawn([&] {
    Game game(folder);
    Find(game, "first1");
    Signal(ready[1]);
    pause();
  });
  Await(ready[0]);
  kill(crashed, SIGKILL);
  Join(crashed);
  std::this_thread::sleep_for(5s);
  const auto began = std::chrono::steady_clock::now();
  EXPECT_EQ(RunCopyElsewhere("two", "-120s", temp.path(), folder,
                             {"find:second1", "until-saving:100", "find:second2"}),
            Heard({InUseElsewhere, Saving}));
  // Within a renewal of the lease's end.
  EXPECT_LT(std::chrono::steady_clock::now() - began, 80s);
  EXPECT_EQ(KeptIn(folder), "first1,second1,second2,");
}

// On one computer: a second copy saves once the first has ended, unless the first wrote the file after the
// second read it.
TEST(StoreLease, ASecondCopySavesOnceTheFirstEndsIfTheFileIsAsItReadIt) {
  using enum Store::Notice::Kind;
  for (const bool doesFirstWriteAgain : {false, true}) {
    SCOPED_TRACE(doesFirstWriteAgain ? "the first writes before it ends" : "the first ends without writing");
    const TempFolder folder;
    int ready[2], go[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(go), 0);
    const pid_t first = Spawn([&] {
      Game game(folder.path());
      Find(game, "first1");
      Signal(ready[1]);
      Await(go[0]);
      if (doesFirstWriteAgain) Find(game, "first2");
    });
    Await(ready[0]);
    EXPECT_EQ(Join(Spawn([&] {
                Game game(folder.path());
                Find(game, "second1");
                EXPECT_THAT(NoticesTaken(), testing::ElementsAre(InUse));
                EXPECT_FALSE(Store::IsKeeping());
                Signal(go[1]);
                const Kinds heard = NoticesUntil(Saving, 15s);
                EXPECT_EQ(heard, doesFirstWriteAgain ? Kinds{} : Kinds{Saving});
                EXPECT_EQ(Store::IsKeeping(), !doesFirstWriteAgain);
                Find(game, "second2");
              })),
              0);
    EXPECT_EQ(Join(first), 0);
    EXPECT_EQ(KeptIn(folder.path()), doesFirstWriteAgain ? "first1,first2," : "first1,second1,second2,");
  }
}

}  // namespace
