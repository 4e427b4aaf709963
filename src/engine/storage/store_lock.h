// Held while this game keeps a progress file, so that no two copies of the game ever write it together.
//
// Two locks serve, each in a file of its own beside the progress file:
// - FILE.lock, the system's own lock (flock), which the system drops when the game ends, however it ends;
// - FILE.keeper, a lease for folders where the system's lock cannot be had: one whose file system refuses
//   locks (a network folder without its lock service), or a lock file that this user cannot open. It names
//   the computer, the process and the process's namespace, is made only where no such file stands, is synced
//   with its folder when made, and is renewed every 10 s while the game runs. Another copy takes it over when
//   it names a process of this computer and of the taker's own namespace that has ended, when it was made on
//   this computer and names the system's lock that the taker now holds itself, or when it has gone a minute
//   without renewal (an empty one, left by a power cut, after a few seconds). Its age is told on the folder's
//   own clock, never the taker's: the change time of the keeper against that of a file the taker touches
//   there now, or else the keeper seen unchanged for a minute of the taker's watch. A keeper that is not a
//   file, or cannot be read, is judged by its own change time alone, and until then holds the file for
//   nobody: with no system lock either, nothing is kept.
// Every copy takes both where it can, so that a copy that can only have one of them still meets a copy
// that holds the other. Where neither can be had, nothing is kept.
//
// A copy whose lease has gone 50 s without renewal (it slept, was stopped, or renewing was refused) has lost
// it: before it writes again it takes the lock anew, as at a start, and keeps the file only if it is still
// exactly as it left it. A copy refused at its start tries again at every renewal.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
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
  // For a copy that Take refused: the same again, now that the other copy may have ended or its lease gone
  // stale.
  Outcome TakeAgain();
  // Before each write, and after it: whether this copy still keeps the file. A lock file that went, as with
  // a folder removed whole, is made again; one that another copy has made in its place means that copy
  // keeps the file now. A lease that ran out is taken anew, and kept only if `isFileAsLeft` says that
  // nobody wrote the file meanwhile. Once lost, the lock stays lost.
  Outcome Check(const std::function<bool()>& isFileAsLeft = {});
  // Gives up a lock that was taken again, for a file that another copy wrote meanwhile.
  void LetGo();
  // The folder refuses the system's locks, so the progress file must be opened to need none.
  bool isWithoutSystemLocks() const { return mbWithoutSystemLocks; }
  // Why nothing can be kept, for the log, after Take answered Unavailable.
  const std::string& whyUnavailable() const { return msWhyUnavailable; }
  // What is known of the copy that keeps the file, after Take answered HeldByAnother.
  const std::string& whyHeldByAnother() const { return msWhyHeldByAnother; }
  // That copy is another computer's: it may still run there, or have ended there in the last minute.
  bool isHeldElsewhere() const { return mbHeldElsewhere; }
  // For the log, after Check answered anything but Held.
  const std::string& whyLost() const { return msWhyLost; }

 private:
  enum class Taking { Taken, TakenByAnother, CannotMake };
  using Watch = std::chrono::steady_clock;

  Outcome takeBoth();
  Outcome takeSystemLock();
  Taking takeKeeper();
  Taking makeKeeper();
  bool isStale(const std::string& contents, bool isReadable, const struct stat& status);
  bool isOlderThan(const struct stat& status, std::chrono::seconds age);
  std::optional<struct timespec> folderNow() const;
  Outcome checkSystemLock();
  Outcome checkKeeper();
  Outcome takeLapsedLeaseAnew();
  bool hasLapsed() const;
  bool isOwnKeeperAtItsPath() const;
  bool renew();
  void renewEvery10s();
  void lose(std::string why);
  void removeOwnKeeper();
  void release();

  std::string mPath;
  std::mutex mMutex;
  int miSystemLock = -1;  // Descriptor of FILE.lock while it is locked.
  dev_t mSystemLockDevice = 0;
  ino_t mSystemLockInode = 0;
  int miKeeper = -1;  // Descriptor of this copy's FILE.keeper.
  // When the keeper was last made or renewed, on a clock that counts a suspend too.
  std::chrono::nanoseconds mRenewedAt{};
  // Another copy's keeper as last seen, and since when it has looked so, on this copy's watch.
  struct Seen {
    dev_t device;
    ino_t inode;
    struct timespec changed;
    off_t size;
    Watch::time_point since;
  };
  std::optional<Seen> mSeen;
  bool mbWithoutSystemLocks = false, mbIsLost = false, mbStopping = false, mbHeldElsewhere = false;
  std::string msWhyUnavailable, msWhyHeldByAnother, msWhyLost;
  std::condition_variable mWake;
  std::thread mRenewer;
};

// For a copy whose lock was lost (HeldByAnother: TakenOver) or could not be made again or renewed
// (Unavailable: NoLock).
Notice::Kind noticeOfLost(StoreLock::Outcome outcome);

}  // namespace Engine::Store
