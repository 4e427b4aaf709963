#include "engine/storage/store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

#include "engine/core/log.h"
#include "engine/storage/store_file.h"

namespace Engine::Store {
namespace {

using namespace std::chrono_literals;
using Kind = StoreError::Kind;
using Values = std::map<std::string, StoredValue, std::less<>>;
using Clock = std::chrono::steady_clock;

// How long one try waits for another program. Another copy of the game writes in well under this.
constexpr int kiTryPatienceMs = 100;
constexpr auto kRetryPause = 50ms;
// A lock held longer than this is worth telling the player of.
constexpr auto kLockedTooLong = 3s;
// A write that takes longer than this stops holding back the screen that waits for it.
constexpr auto kUnansweredTooLong = 3s;
constexpr auto kClosingPatience = 3000ms;

// Trouble met on either thread, waiting for the main thread to log it and keep it for the player.
class Mailbox {
 public:
  void Post(Notice::Kind kind, std::string detail, std::vector<std::pair<std::string, bool>> kept = {},
            bool wasForeign = false) {
    const std::scoped_lock lock(mMutex);
    if (!mTold.insert(kind).second) return;
    mLetters.push_back({{kind, std::move(kept), wasForeign}, std::move(detail)});
    mbHasNews = true;
  }

  // Without allocating when there is nothing new.
  template <class Receive>
  void Deliver(Receive receive) {
    if (!mbHasNews.exchange(false)) return;
    std::deque<Letter> letters;
    {
      const std::scoped_lock lock(mMutex);
      letters.swap(mLetters);
    }
    for (Letter& letter : letters) receive(std::move(letter.notice), letter.detail);
  }

 private:
  struct Letter {
    Notice notice;
    std::string detail;
  };
  std::mutex mMutex;
  std::set<Notice::Kind> mTold;
  std::deque<Letter> mLetters;
  std::atomic<bool> mbHasNews = false;
};

Notice::Kind noticeOf(Kind kind) {
  switch (kind) {
    case Kind::Busy:
      return Notice::Kind::Locked;
    case Kind::Full:
      return Notice::Kind::DiskFull;
    case Kind::ReadOnly:
      return Notice::Kind::ReadOnly;
    case Kind::TooLong:
      return Notice::Kind::TooLong;
    default:
      return Notice::Kind::Unavailable;
  }
}

// What stops the file being written, in words that say what to do about it. SQLite's own words serve only
// where the cause is not known.
std::string causeOf(const StoreError& error, const std::string& path) {
  switch (error.kind) {
    case Kind::Full:
      return "the disk is full";
    case Kind::ReadOnly: {
      const std::string folder = std::filesystem::path(path).parent_path().string();
      return access(folder.c_str(), W_OK) == 0 ? "the file cannot be written"
                                               : "the folder cannot be written";
    }
    case Kind::TooLong:
      return "the folder's path is too long";
    default:
      return error.what();
  }
}

std::string refusalOf(const StoreError& error, const std::string& path) {
  return fmt::format("progress cannot be saved in {}: {}", path, causeOf(error, path));
}

std::string setAsideText(const std::string& path, const std::string& aside, bool wasForeign, size_t kept) {
  return fmt::format("{} was {} and has been set aside as {}; {} kept from it", path,
                     wasForeign ? "made by another program" : "damaged", aside,
                     kept == 1 ? "1 entry was" : fmt::format("{} entries were", kept));
}

// Held while this game keeps the file, so that a second copy knows at once. The system drops it when the
// game ends, however it ends.
class FileLock {
 public:
  enum class Outcome { Held, HeldByAnother, Unavailable };

  FileLock() = default;
  FileLock(FileLock&& other) noexcept : miDescriptor(std::exchange(other.miDescriptor, -1)) {}
  FileLock& operator=(FileLock&& other) noexcept {
    std::swap(miDescriptor, other.miDescriptor);
    return *this;
  }
  ~FileLock() {
    if (miDescriptor >= 0) close(miDescriptor);
  }

  // A folder that cannot be written may still hold a lock file to take.
  Outcome Take(const std::string& path) {
    int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return Outcome::Unavailable;
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
      const bool isTaken = errno == EWOULDBLOCK;
      close(descriptor);
      return isTaken ? Outcome::HeldByAnother : Outcome::Unavailable;
    }
    miDescriptor = descriptor;
    return Outcome::Held;
  }

 private:
  int miDescriptor = -1;
};

// Kept open on the file last written, so that the system gives its inode to no new file while the game may
// still have to tell the two apart, and so that a removal shows as a file with no name left. It is closed
// only once the store has let go of that file: closing a descriptor drops every lock that the process holds
// on its file, SQLite's own included.
class HeldFile {
 public:
  HeldFile() = default;
  HeldFile(const HeldFile&) = delete;
  HeldFile& operator=(const HeldFile&) = delete;
  ~HeldFile() { release(); }

  void Hold(const std::string& path) {
    if (miDescriptor >= 0 && IsAt(path)) return;
    release();
    miDescriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  }

  // Whether the path still names the file held, or nothing was held.
  bool IsAt(const std::string& path) const {
    if (miDescriptor < 0) return true;
    struct stat held {
    }, now{};
    return fstat(miDescriptor, &held) == 0 && held.st_nlink > 0 && stat(path.c_str(), &now) == 0 &&
           now.st_dev == held.st_dev && now.st_ino == held.st_ino;
  }

 private:
  void release() {
    if (miDescriptor >= 0) close(miDescriptor);
    miDescriptor = -1;
  }

  int miDescriptor = -1;
};

std::vector<std::pair<std::string, bool>> keysOf(const std::vector<StoredRow>& rows) {
  std::vector<std::pair<std::string, bool>> keys;
  for (const auto& [key, value] : rows) {
    const int* flag = std::get_if<int>(&value);
    keys.emplace_back(key, flag && *flag != 0);
  }
  return keys;
}

std::string countOfChanges(size_t count) {
  return fmt::format("{} {}", count, count == 1 ? "change was" : "changes were");
}

// Owns the file once it has been read, and writes what the frames hand it, one transaction at a time. A
// locked file is tried again until the lock goes; after any other refusal, with the next change and once more
// on closing. What it has been handed stays in memory until it is written.
class Writer : public std::enable_shared_from_this<Writer> {
 public:
  Writer(std::string path, std::optional<StoreFile> file, Values known, std::shared_ptr<Mailbox> mailbox)
      : mPath(std::move(path)),
        mFile(std::move(file)),
        mKnown(std::move(known)),

        mMailbox(std::move(mailbox)) {}

  // The file is made ready for writing at once, so that the first change waits for nothing else.
  void Start() {
    if (mFile) mHeld.Hold(mPath);
    mbIsSettled = !mFile;
    mThread = std::thread([self = shared_from_this()] { self->run(); });
  }

  // The changes of one commit, numbered in order.
  void Hand(Values changes, Ticket number) {
    const std::scoped_lock lock(mMutex);
    for (auto& [key, value] : changes) mPending.insert_or_assign(key, std::move(value));
    mHanded = number;
    // After a refusal the next try tells again whether the disk takes it; a lock is still being waited for.
    if (!mbIsBusy) mbIsHeldUp = false;
    mbMayTry = true;
    mbIsSettled = false;
    mWake.notify_one();
  }

  bool isHeldUp() const { return mbIsHeldUp; }

  // A disk that does not answer at all keeps no screen waiting for good.
  bool HasSettled(Ticket ticket) {
    if (mKept >= ticket || mbIsHeldUp) return true;
    const Clock::rep since = mWritingSince;
    if (since == 0 || Clock::now() - Clock::time_point(Clock::duration(since)) < kUnansweredTooLong)
      return false;
    mMailbox->Post(Notice::Kind::Unavailable,
                   fmt::format("progress may not be saved in {}: the disk has not answered for {} s", mPath,
                               std::chrono::duration_cast<std::chrono::seconds>(kUnansweredTooLong).count()));
    return true;
  }

  void WaitUntilSettled() {
    std::unique_lock lock(mMutex);
    mSettled.wait(lock, [&] { return mbIsSettled; });
  }

  // Gives up on a lock that outlasts the patience, and on a disk that does not answer at all. Answers with
  // how many changes are not on the disk by then, whatever the reason.
  size_t Finish(std::chrono::milliseconds patience) {
    std::unique_lock lock(mMutex);
    mbStopping = mbMayTry = true;
    mWake.notify_one();
    if (!mSettled.wait_for(lock, patience, [&] { return mbHasFinished; })) {
      mbAbandoned = true;
      mWake.notify_one();
      mSettled.wait_for(lock, 2 * kRetryPause + std::chrono::milliseconds{kiTryPatienceMs},
                        [&] { return mbHasFinished; });
    }
    const bool hasFinished = mbHasFinished;
    const size_t left = mPending.size();
    lock.unlock();
    if (hasFinished) {
      mThread.join();
    } else {
      mThread.detach();
    }
    return left;
  }

 private:
  enum class Outcome { Written, Busy, Refused };

  void run() {
    if (mFile) prepare();
    std::unique_lock lock(mMutex);
    while (!mbAbandoned) {
      if (mPending.empty() || !mbMayTry) {
        if (mbStopping) {
          rewriteMovedFileOnClosing(lock);
          break;
        }
        mbIsSettled = true;
        mSettled.notify_all();
        mWake.wait(lock);
        continue;
      }
      const Values batch = mPending;
      const Ticket number = mHanded;
      lock.unlock();
      mWritingSince = Clock::now().time_since_epoch().count();
      const Outcome outcome = attempt(batch);
      mWritingSince = 0;
      lock.lock();
      mbIsBusy = outcome == Outcome::Busy;
      mbIsHeldUp = outcome != Outcome::Written;
      if (outcome == Outcome::Written) {
        // Written into a file that went from the path meanwhile: the next try writes everything again.
        if (!isStillAtItsPath(lock)) continue;
        for (const auto& [key, value] : batch) {
          if (const auto entry = mPending.find(key); entry != mPending.end() && entry->second == value) {
            mPending.erase(entry);
          }
        }
        mKept = number;
        foldLog(lock);
      } else if (outcome == Outcome::Busy) {
        mWake.wait_for(lock, kRetryPause, [&] { return mbAbandoned; });
      } else {
        mbMayTry = false;
      }
    }
    mbHasFinished = mbIsSettled = true;
    mSettled.notify_all();
  }

  bool isStillAtItsPath(std::unique_lock<std::mutex>& lock) {
    lock.unlock();
    const bool isThere = mFile->isStillAtItsPath();
    lock.lock();
    return isThere;
  }

  // A file that goes from the path while the log is folded into it is written again at once, rather than
  // with the next change.
  void foldLog(std::unique_lock<std::mutex>& lock) {
    lock.unlock();
    mWritingSince = Clock::now().time_since_epoch().count();
    mFile->FoldLog();
    if (!mFile->isWhereItWas()) attempt({});
    mWritingSince = 0;
    lock.lock();
  }

  // A lock or a refusal here is met again, and told, with the first change.
  void prepare() {
    try {
      mFile->Prepare(kiTryPatienceMs);
      mFile->FoldLog();
    } catch (const StoreError& error) {
      if (error.kind != Kind::Busy) mFile.reset();
    }
    const std::scoped_lock lock(mMutex);
    mbIsSettled = mPending.empty();
    mSettled.notify_all();
  }

  Outcome attempt(const Values& batch) {
    try {
      try {
        checkFileIsWhereItWas();
        if (!mFile) reopen();
        if (!rewriteMovedFile(batch)) {
          const std::vector<StoredRow> rows(batch.begin(), batch.end());
          mFile->Write(rows, kiTryPatienceMs);
        }
      } catch (const StoreError& error) {
        if (error.kind != Kind::Damaged) throw;
        replaceDamagedFile(batch);
      }
      for (const auto& [key, value] : batch) mKnown.insert_or_assign(key, value);
      mHeld.Hold(mPath);
      mBusySince.reset();
      return Outcome::Written;
    } catch (const StoreError& error) {
      if (error.kind == Kind::Busy) {
        if (!mBusySince) mBusySince = Clock::now();
        if (Clock::now() - *mBusySince < kLockedTooLong) return Outcome::Busy;
        mMailbox->Post(Notice::Kind::Locked, fmt::format("progress cannot be saved in {} for now: {}; "
                                                         "it waits for another program to let go of the file",
                                                         mPath, error.what()));
        return Outcome::Busy;
      }
      if (const std::optional<Outcome> retried = retryIfMoved(batch)) return *retried;
      mFile.reset();
      mMailbox->Post(noticeOf(error.kind), refusalOf(error, mPath));
      return Outcome::Refused;
    }
  }

  // A file let go of after a refusal may have been removed or replaced since; one that is not the file last
  // written is given everything the game knows.
  void reopen() {
    mFile = StoreFile::ForWriting(mPath);
    if (!mHeld.IsAt(mPath)) mbIsMoved = true;
  }

  // A file replaced while nothing was waiting to be written still gets all the game holds before it ends.
  void rewriteMovedFileOnClosing(std::unique_lock<std::mutex>& lock) {
    lock.unlock();
    if (mFile && !mFile->isWhereItWas()) attempt({});
    lock.lock();
  }

  // A file removed, renamed, replaced or written by another program while the game ran is let go of, and
  // whatever stands at the path then is taken as a file met at the start.
  void checkFileIsWhereItWas() {
    if (!mFile || mFile->isWhereItWas()) return;
    StoreFile::Abandon(std::move(*mFile));
    mFile.reset();
    mbIsMoved = true;
  }

  // A write that failed because the file went away while it was written is tried once more, on whatever
  // stands at the path now.
  std::optional<Outcome> retryIfMoved(const Values& batch) {
    if (mbIsRetrying || !mFile || mFile->isWhereItWas()) return std::nullopt;
    checkFileIsWhereItWas();
    mbIsRetrying = true;
    const Outcome outcome = attempt(batch);
    mbIsRetrying = false;
    return outcome;
  }

  // Gives a file met in place of the one that was everything the game knows. Answers whether it did; a
  // damaged one is left to `replaceDamagedFile`.
  bool rewriteMovedFile(const Values& batch) {
    if (!mbIsMoved) return false;
    if (mFile->Read().isDamaged) throw StoreError(Kind::Damaged, "the file met in its place is damaged");
    const Values all = everythingWith(batch);
    mFile->Write(std::vector<StoredRow>(all.begin(), all.end()), kiTryPatienceMs);
    mbIsMoved = false;
    mMailbox->Post(
        Notice::Kind::Remade,
        fmt::format("{} was removed, moved or replaced while the game ran; it has been written "
                    "again with {} the game holds",
                    mPath, all.size() == 1 ? "the 1 entry" : fmt::format("all {} entries", all.size())));
    return true;
  }

  Values everythingWith(const Values& batch, Values all = {}) const {
    for (const Values* newer : {&mKnown, &batch}) {
      for (const auto& [key, value] : *newer) all.insert_or_assign(key, value);
    }
    return all;
  }

  // A file found damaged only now gives what can still be read, and everything known goes to a new one.
  void replaceDamagedFile(const Values& batch) {
    StoreFile::Contents contents;
    try {
      contents = mFile->Read();
    } catch (const StoreError&) {
      // Nothing can be read; what the game knows is all there is.
    }
    mFile.reset();
    const std::string aside = StoreFile::SetAside(mPath);
    const Values all = everythingWith(batch, Values(contents.rows.begin(), contents.rows.end()));
    mFile = StoreFile::ForWriting(mPath);
    mFile->Write(std::vector<StoredRow>(all.begin(), all.end()), kiTryPatienceMs);
    mbIsMoved = false;
    mMailbox->Post(Notice::Kind::SetAside,
                   setAsideText(mPath, aside, contents.isForeign, contents.rows.size()),
                   keysOf(std::vector<StoredRow>(all.begin(), all.end())), contents.isForeign);
  }

  const std::string mPath;
  // Only the writer's own thread touches these.
  std::optional<StoreFile> mFile;
  Values mKnown;  // Everything the file holds, for a file that must be made again.
  std::optional<Clock::time_point> mBusySince;
  bool mbIsMoved = false;  // What stands at the path is not the file that was opened.
  HeldFile mHeld;          // The file last written.
  bool mbIsRetrying = false;
  const std::shared_ptr<Mailbox> mMailbox;

  std::mutex mMutex;
  std::condition_variable mWake, mSettled;
  Values mPending;
  Ticket mHanded = 0;
  std::atomic<Ticket> mKept = 0;
  std::atomic<bool> mbIsHeldUp = false;
  std::atomic<Clock::rep> mWritingSince = 0;  // While a write is under way.
  bool mbIsBusy = false, mbMayTry = false, mbStopping = false, mbAbandoned = false, mbIsSettled = true,
       mbHasFinished = false;
  std::thread mThread;
};

struct State {
  std::string path;
  std::map<std::string, StoredValue, std::less<>> values;
  // Only these are written, so that another copy's progress is left alone.
  std::set<std::string, std::less<>> unsaved;
  bool commitIsDue = false;
  Ticket handed = 0;  // The number of the last commit handed to the writer.
  std::shared_ptr<Mailbox> mailbox = std::make_shared<Mailbox>();
  std::shared_ptr<Writer> writer;
  FileLock lock;
  std::deque<Notice> notices;
} sState;

template <class T>
const T* find(std::string_view key) {
  const auto entry = sState.values.find(key);
  return entry == sState.values.end() ? nullptr : std::get_if<T>(&entry->second);
}

template <class T, class Value>
void set(std::string_view key, Value value) {
  if (const T* old = find<T>(key); old && *old == value) return;
  sState.values.insert_or_assign(std::string(key), T(value));
  sState.unsaved.emplace(key);
  sState.commitIsDue = true;
}

void deliverNotices() {
  sState.mailbox->Deliver([](Notice notice, const std::string& detail) {
    Log::Notice("{}", detail);
    sState.notices.push_back(std::move(notice));
  });
}

// What the last run committed, even where nothing can be written; what this run has set already is newer.
// Answers with the file, if it may be written.
std::optional<StoreFile> read(StoreFile::Contents& contents) {
  bool hasRead = false;
  std::optional<StoreFile> file;
  try {
    file = StoreFile::ForWriting(sState.path);
    contents = file->Read();
    hasRead = true;
    if (file->isReadOnly()) throw StoreError(Kind::ReadOnly, "the file is read-only");
    return file;
  } catch (const StoreError& error) {
    sState.mailbox->Post(noticeOf(error.kind), refusalOf(error, sState.path));
  }
  if (!hasRead) {
    try {
      contents = StoreFile::ForReading(sState.path).Read();
    } catch (const StoreError&) {
      // There is no earlier progress to be had, and the complaint has been made.
    }
  }
  return std::nullopt;
}

void setAside(const StoreFile::Contents& contents) {
  try {
    const std::string aside = StoreFile::SetAside(sState.path);
    sState.mailbox->Post(Notice::Kind::SetAside,
                         setAsideText(sState.path, aside, contents.isForeign, contents.rows.size()),
                         keysOf(contents.rows), contents.isForeign);
    for (const auto& [key, value] : sState.values) sState.unsaved.insert(key);
    sState.commitIsDue = true;
  } catch (const StoreError& error) {
    sState.mailbox->Post(noticeOf(error.kind), refusalOf(error, sState.path));
  }
}

// Another copy of the game keeps the file: this one reads it, writes nothing beside it, and keeps nothing.
void readKeptByAnother() {
  sState.mailbox->Post(Notice::Kind::InUse,
                       fmt::format("progress cannot be saved in {}: another copy of the game is keeping it, "
                                   "so this copy plays on without saving",
                                   sState.path));
  try {
    for (StoredRow& row : StoreFile::ForReading(sState.path).Read().rows)
      sState.values.insert(std::move(row));
  } catch (const StoreError&) {
    // The other copy has not written anything yet.
  }
}

}  // namespace

int GetInt(std::string_view key, int absent) {
  const int* value = find<int>(key);
  return value ? *value : absent;
}

float GetFloat(std::string_view key, float absent) {
  const float* value = find<float>(key);
  return value ? *value : absent;
}

std::string_view GetString(std::string_view key, std::string_view absent) {
  const std::string* value = find<std::string>(key);
  return value ? *value : absent;
}

bool HasKey(std::string_view key) { return sState.values.contains(key); }

std::vector<std::string> KeysStartingWith(std::string_view prefix) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : sState.values) {
    if (key.starts_with(prefix)) keys.push_back(key);
  }
  return keys;
}

void SetInt(std::string_view key, int value) { set<int>(key, value); }
void SetFloat(std::string_view key, float value) { set<float>(key, value); }
void SetString(std::string_view key, std::string_view value) { set<std::string>(key, value); }

std::optional<Notice> TakeNotice() {
  deliverNotices();
  if (sState.notices.empty()) return std::nullopt;
  Notice notice = std::move(sState.notices.front());
  sState.notices.pop_front();
  return notice;
}

void Open(const std::string& folder, Edition edition, std::string_view whyNoFolder) {
  Close();
  if (folder.empty()) {
    sState.mailbox->Post(Notice::Kind::NoFolder,
                         fmt::format("progress cannot be saved: {}",
                                     whyNoFolder.empty() ? "there is no data folder" : whyNoFolder));
    deliverNotices();
    return;
  }
  sState.path = folder + (edition == Edition::Headset ? "/headset.db" : "/touch.db");
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  if (sState.lock.Take(sState.path + ".lock") == FileLock::Outcome::HeldByAnother) {
    readKeptByAnother();
    deliverNotices();
    return;
  }
  StoreFile::Contents contents;
  std::optional<StoreFile> file = read(contents);
  for (const StoredRow& row : contents.rows) sState.values.insert(row);
  if (contents.isDamaged) {
    file.reset();
    setAside(contents);
  }
  sState.writer = std::make_shared<Writer>(sState.path, std::move(file), sState.values, sState.mailbox);
  sState.writer->Start();
  deliverNotices();
}

void Commit() {
  if (sState.commitIsDue && sState.writer) {
    Values changes;
    for (const std::string& key : sState.unsaved) changes.emplace(key, sState.values.at(key));
    sState.writer->Hand(std::move(changes), ++sState.handed);
    sState.unsaved.clear();
  }
  sState.commitIsDue = false;
  deliverNotices();
}

Ticket Mark() { return sState.handed + (sState.commitIsDue && sState.writer ? 1 : 0); }

bool IsKeeping() { return sState.writer && !sState.writer->isHeldUp(); }

bool HasSettled(Ticket ticket) { return !sState.writer || sState.writer->HasSettled(ticket); }

void Close() {
  Commit();
  const size_t left = sState.writer ? sState.writer->Finish(kClosingPatience) : 0;
  deliverNotices();
  // Said whatever kept them from the disk, even where that has been said already.
  if (left > 0) {
    Log::Notice("progress cannot be saved in {}: {} still waiting when the game ended", sState.path,
                countOfChanges(left));
  } else if (!sState.writer && !sState.unsaved.empty()) {
    Log::Notice("progress cannot be saved: {} not kept when the game ended",
                countOfChanges(sState.unsaved.size()));
  }
  sState = {};
}

void WaitForWriter() {
  Commit();
  if (sState.writer) sState.writer->WaitUntilSettled();
  deliverNotices();
}

}  // namespace Engine::Store
