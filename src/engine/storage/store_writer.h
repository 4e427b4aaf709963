// The store's writer: a thread of its own that owns the progress file once it has been read, and writes what
// the frames hand it, one transaction at a time, so that no frame waits for the disk. A locked file is tried
// again until the lock goes; after any other refusal, with the next change and once more on closing. What it
// has been handed stays in memory until it is written. A writer for a copy that another kept the file from at
// its start waits for that lock instead, and writes nothing until it has it.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/store.h"
#include "engine/storage/store_file.h"
#include "engine/storage/store_lock.h"
#include "engine/storage/store_notices.h"

namespace Engine::Store {

using Values = std::map<std::string, StoredValue, std::less<>>;
using Clock = std::chrono::steady_clock;

// How long one try waits for another program. Another copy of the game writes in well under this.
constexpr int kiTryPatienceMs = 100;
// The longest that a screen waits for the disk, from its first question, whatever holds the change back.
constexpr std::chrono::seconds kBound{3};

// Kept open on the file last written, so that the system gives its inode to no new file while the game may
// still have to tell the two apart. It is held through SQLite, as a connection that reads nothing and locks
// nothing: closing a descriptor of one's own would drop every lock that the process holds on the file,
// SQLite's own included, while SQLite closes its own only once no connection of the process holds a lock.
class HeldFile {
 public:
  void Hold(const std::string& path);
  // Whether the path still names the file held, or nothing was held.
  bool IsAt(const std::string& path) const;

 private:
  struct Closer {
    void operator()(sqlite3* held) const;
  };
  std::unique_ptr<sqlite3, Closer> mHeld;
  std::string mPath;
};

// What tells whether anyone has written the file at `path` since the print was taken. Only for a copy that
// holds no connection to the file.
std::string PrintOf(const std::string& path);

class Writer : public std::enable_shared_from_this<Writer> {
 public:
  // `lock` is asked before and after each write whether this copy still keeps the file; without one, it
  // does. With `printWhenRead`, this copy does not keep the file yet: at every renewal it tries to take the
  // lock again, and keeps the file only if it is still as this copy read it then.
  Writer(std::string path, std::optional<StoreFile> file, Values known, std::shared_ptr<Mailbox> mailbox,
         std::weak_ptr<StoreLock> lock = {}, std::optional<std::string> printWhenRead = {});

  // The file is made ready for writing at once, so that the first change waits for nothing else.
  void Start();
  // The changes of one commit, numbered in order.
  void Hand(Values changes, Ticket number);

  // Refused, locked for longer than the bound, let a screen go without its change, or not keeping the file.
  bool isHeldUp() const;
  // Whether this copy keeps the file: not while it waits for another copy to let go of it.
  bool isKeepingTheFile() const { return mbIsKeeping; }
  // For the main thread. A screen waits no longer than the bound from its first question, and then comes
  // with the notice that says why; until the disk has taken what was shown without it, none waits again.
  // Every screen let go without its change is said in the log, and the popup comes again for a stall that
  // comes once the disk has taken everything.
  bool HasSettled(Ticket ticket);
  void WaitUntilSettled();
  // Gives up on a lock that outlasts the patience, and on a disk that does not answer at all. Answers with
  // how many changes are not on the disk by then, whatever the reason.
  size_t Finish(std::chrono::milliseconds patience);

 private:
  enum class Outcome { Written, Busy, Refused };

  void run();
  bool waitForTheFile();
  bool takeTheFile();
  StoreLock::Outcome askLock();
  bool isWrittenByAnotherCopy() const;
  Outcome letGoOfLostFile(StoreLock::Outcome kept);
  bool isStillAtItsPath(std::unique_lock<std::mutex>& lock);
  void foldLog(std::unique_lock<std::mutex>& lock);
  void prepare();
  Outcome attempt(const Values& batch);
  void reopen();
  void rewriteMovedFileOnClosing(std::unique_lock<std::mutex>& lock);
  void checkFileIsWhereItWas();
  std::optional<Outcome> retryIfMoved(const Values& batch);
  bool rewriteMovedFile(const Values& batch);
  void tellWhyUnsettled();
  Values everythingWith(const Values& batch, Values all = {}) const;
  void replaceDamagedFile(const Values& batch);

  const std::string mPath;
  // Only the writer's own thread touches these.
  std::optional<StoreFile> mFile;
  Values mKnown;  // Everything the file holds, for a file that must be made again.
  std::optional<Clock::time_point> mBusySince;
  bool mbIsMoved = false;  // What stands at the path is not the file that was opened.
  HeldFile mHeld;          // The file last written.
  bool mbIsRetrying = false;
  const std::shared_ptr<Mailbox> mMailbox;
  const std::weak_ptr<StoreLock> mLock;
  const bool mbHasLock;
  const std::optional<std::string> mPrintWhenRead;
  bool mbHasGivenUp = false;  // The file changed before this copy could take it.
  std::atomic<bool> mbIsKeeping = true;

  std::mutex mMutex;
  std::condition_variable mWake, mSettled;
  Values mPending;
  Ticket mHanded = 0;
  std::atomic<Ticket> mKept = 0;
  std::atomic<bool> mbIsRefused = false, mbIsLockedLong = false, mbIsBusy = false;
  std::string mBusyCause;  // SQLite's words for the last lock met.
  bool mbMayTry = false, mbStopping = false, mbAbandoned = false, mbIsSettled = true, mbHasFinished = false;
  std::thread mThread;

  // Only the main thread touches these: the tickets asked about and not yet kept, with when each was first
  // asked, and the newest one answered when the bound ran out.
  struct Wait {
    Ticket ticket;
    Clock::time_point began;
  };
  std::vector<Wait> mWaits;
  Ticket mLetGo = 0;
  Ticket mTold = 0;  // The newest ticket answered without its change, and said so.
};

}  // namespace Engine::Store
