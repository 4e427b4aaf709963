// The store's writer: a thread of its own that owns the progress file once it has been read, and writes what
// the frames hand it, one transaction at a time, so that no frame waits for the disk. A locked file is tried
// again until the lock goes; after any other refusal, with the next change and once more on closing. What it
// has been handed stays in memory until it is written.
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

class Writer : public std::enable_shared_from_this<Writer> {
 public:
  // `isStillKeeper` is asked before each write whether this copy still keeps the file.
  Writer(std::string path, std::optional<StoreFile> file, Values known, std::shared_ptr<Mailbox> mailbox,
         std::function<StoreLock::Outcome()> isStillKeeper = {});

  // The file is made ready for writing at once, so that the first change waits for nothing else.
  void Start();
  // The changes of one commit, numbered in order.
  void Hand(Values changes, Ticket number);

  // Refused, locked for longer than the bound, or let a screen go without its change.
  bool isHeldUp() const;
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
  const std::function<StoreLock::Outcome()> mIsStillKeeper;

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
