// Held while this game keeps a progress file, so that no two copies of the game ever write it together.
//
// Two locks serve, each in a file of its own beside the progress file:
// - FILE.lock, the system's own lock (flock), which the system drops when the game ends, however it ends;
// - FILE.keeper, which names the computer and the process that keeps the file, for folders where the
//   system's lock cannot be had: one whose file system refuses locks (a network folder without its lock
//   service), or a lock file that this user cannot open. It is made only where no such file stands, and
//   renewed every 10 s while the game runs. Another copy takes it over only when it names this computer
//   and a process that has ended, when it names the system's lock that the taker now holds itself, or when
//   it has not been renewed for a minute, so that a crash on another computer locks nobody out for good.
// Every copy takes both where it can, so that a copy that can only have one of them still meets a copy
// that holds the other. Where neither can be had, nothing is kept.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/storage/store.h"

namespace Engine::Store {

class StoreLock {
 public:
  enum class Outcome {
    Held,
    HeldByAnother,
    // Neither lock can be had here: nothing may be kept.
    Unavailable,
  };

  StoreLock() = default;
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;
  ~StoreLock();

  // For the progress file at `path`. A folder that cannot be written may still hold a lock file to take.
  Outcome Take(const std::string& path);
  // Before each write: whether this copy still keeps the file. A lock file that went, as with a folder
  // removed whole, is made again; one that another copy has made in its place means that copy keeps the
  // file now. Once lost, the lock stays lost.
  Outcome Check();
  // The folder refuses the system's locks, so the progress file must be opened to need none.
  bool isWithoutSystemLocks() const { return mbWithoutSystemLocks; }
  // Why nothing can be kept, for the log, after Take answered Unavailable.
  const std::string& whyUnavailable() const { return msWhyUnavailable; }

 private:
  enum class Taking { Taken, TakenByAnother, CannotMake };

  Outcome takeSystemLock();
  Taking takeKeeper();
  Taking makeKeeper();
  bool isStale(const std::string& contents, const struct stat& status) const;
  Outcome checkSystemLock();
  Outcome checkKeeper();
  void renewEvery10s();
  void release();

  std::string mPath;
  std::mutex mMutex;
  int miSystemLock = -1;  // Descriptor of FILE.lock while it is locked.
  dev_t mSystemLockDevice = 0;
  ino_t mSystemLockInode = 0;
  int miKeeper = -1;  // Descriptor of this copy's FILE.keeper.
  bool mbWithoutSystemLocks = false, mbIsLost = false, mbStopping = false;
  std::string msWhyUnavailable;
  std::condition_variable mWake;
  std::thread mRenewer;
};

// For a copy whose lock was lost (HeldByAnother) or could not be made again (Unavailable).
Notice::Kind noticeOfLost(StoreLock::Outcome outcome);
std::string lostLockText(const std::string& path, StoreLock::Outcome outcome);

}  // namespace Engine::Store
