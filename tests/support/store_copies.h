// What tests of the store's locks share: copies of the game, each a process of its own, on one data folder,
// and a folder whose file system refuses every lock.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/store.h"
#include "support/bounded_wait.h"
#include "support/test_engine.h"

namespace Testing {

// One run of the engine on a data folder that outlives it.
struct Game {
  explicit Game(const std::string& folder, Engine::HardwareKind kind = Engine::HardwareKind::Tablet)
      : device(Engine::SimulatedHardware{kind}), runtime(device, {folder}) {}
  Engine::ScriptedDevice device;
  Engine::Runtime runtime;
};

// The child's exit status says whether its expectations held.
inline pid_t Spawn(const std::function<void()>& body) {
  const pid_t child = fork();
  if (child != 0) return child;
  body();
  std::fflush(stdout);
  _exit(testing::Test::HasFailure());
}

// Long enough for any sound copy, even one that waits out a lease on a busy machine, so that only a fault
// reaches it.
constexpr std::chrono::seconds kProcessPatience{120};

inline int Join(pid_t child) { return JoinWithin(child, kProcessPatience); }

inline std::vector<Engine::Store::Notice::Kind> NoticesTaken() {
  std::vector<Engine::Store::Notice::Kind> kinds;
  while (const auto notice = Engine::Store::TakeNotice()) kinds.push_back(notice->kind);
  return kinds;
}

// A mount of a folder whose file system refuses every lock, as a network folder without its lock service.
class LocklessFolder {
 public:
  explicit LocklessFolder(const std::string& temp) : mBacking(temp + "/backing"), mMount(temp + "/mount") {
#ifdef ZORVANE_LOCKLESS_FOLDER
    if (access("/dev/fuse", R_OK | W_OK) != 0) {
      mWhyNot = "there is no /dev/fuse here";
      return;
    }
    std::filesystem::create_directories(mBacking);
    std::filesystem::create_directories(mMount);
    mServer = fork();
    if (mServer == 0) {
      execl(ZORVANE_LOCKLESS_FOLDER, ZORVANE_LOCKLESS_FOLDER, mBacking.c_str(), mMount.c_str(), nullptr);
      _exit(127);
    }
    for (int tries = 0; tries < 100 && !isMounted(); ++tries) {
      int status = 0;
      if (waitpid(mServer, &status, WNOHANG) == mServer) {
        mServer = -1;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds{50});
    }
    if (!isMounted()) mWhyNot = "the folder without locks could not be mounted here";
#else
    mWhyNot = "the folder without locks was not built (no libfuse3)";
#endif
  }
  ~LocklessFolder() {
    if (mServer <= 0) return;
    umount2(mMount.c_str(), MNT_DETACH);
    kill(mServer, SIGTERM);
    waitpid(mServer, nullptr, 0);
  }
  LocklessFolder(const LocklessFolder&) = delete;
  LocklessFolder& operator=(const LocklessFolder&) = delete;

  // Empty once mounted.
  const std::string& whyNot() const { return mWhyNot; }
  const std::string& path() const { return mMount; }
  const std::string& backing() const { return mBacking; }

 private:
  bool isMounted() const {
    std::ifstream mounts("/proc/mounts");
    for (std::string line; std::getline(mounts, line);) {
      if (line.find(" " + mMount + " ") != std::string::npos) return true;
    }
    return false;
  }

  std::string mBacking, mMount, mWhyNot;
  pid_t mServer = -1;
};

// Each copy adds its finds to one value, as the headset edition keeps its won challenges: a copy that
// wrote beside another would write its whole list over the other's.
inline void Find(Game& game, const std::string& find) {
  Engine::Store::SetString("ChallengesCompleted",
                           std::string(Engine::Store::GetString("ChallengesCompleted")) + find + ",");
  game.runtime.RunFrame();
  WaitForWriterWithin(std::chrono::seconds{10});
}

inline void Signal(int pipe) {
  const char byte = 1;
  EXPECT_EQ(write(pipe, &byte, 1), 1);
}

// From the child given, that may end instead.
inline void Await(int pipe, pid_t writer = 0) { ReadByteWithin(pipe, kProcessPatience, writer); }

inline std::string KeptIn(const std::string& folder) {
  const Game game(folder);
  return std::string(Engine::Store::GetString("ChallengesCompleted"));
}

}  // namespace Testing
