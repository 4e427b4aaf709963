#include "engine/storage/store_writer.h"

#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace Engine::Store {
namespace {

using namespace std::chrono_literals;
using Kind = StoreError::Kind;

constexpr auto kRetryPause = 50ms;
// A copy that does not keep the file tries to take it this often, as the keeper renews its lease.
constexpr auto kTakeAgainEvery = 10s;
// A lock held longer than this is worth telling the player of, whether or not a screen waits for it.
constexpr auto kLockedTooLong = kBound;

std::string lockedText(const std::string& path, const std::string& cause) {
  return fmt::format(
      "progress cannot be saved in {} for now: {}; it waits for another program to let go of "
      "the file",
      path, cause);
}

}  // namespace

void HeldFile::Closer::operator()(sqlite3* held) const { sqlite3_close(held); }

// What tells whether anyone wrote the file since: where it stands, its size, its times and its header, and
// its log's, where the log holds anything.
std::string PrintOf(const std::string& path) {
  std::string print;
  for (const char* suffix : {"", "-wal"}) {
    struct stat status {};
    if (stat((path + suffix).c_str(), &status) != 0 || (*suffix != '\0' && status.st_size == 0)) {
      print += "none;";
      continue;
    }
    print += fmt::format("{}:{}:{}:{}.{}:{}.{};", status.st_dev, status.st_ino, status.st_size,
                         status.st_mtim.tv_sec, status.st_mtim.tv_nsec, status.st_ctim.tv_sec,
                         status.st_ctim.tv_nsec);
  }
  return print + StoreFile::HeaderOf(path);
}

void HeldFile::Hold(const std::string& path) {
  if (mHeld && IsAt(path)) return;
  sqlite3* held = nullptr;
  const int result = sqlite3_open_v2(path.c_str(), &held, SQLITE_OPEN_READONLY, nullptr);
  mHeld.reset(held);
  if (result != SQLITE_OK) mHeld.reset();
  mPath = path;
}

bool HeldFile::IsAt(const std::string& path) const {
  if (!mHeld) return true;
  int isMoved = 0;
  return path == mPath &&
         sqlite3_file_control(mHeld.get(), "main", SQLITE_FCNTL_HAS_MOVED, &isMoved) == SQLITE_OK && !isMoved;
}

Writer::Writer(std::string path, std::optional<StoreFile> file, Values known,
               std::shared_ptr<Mailbox> mailbox, std::weak_ptr<StoreLock> lock,
               std::optional<std::string> printWhenRead)
    : mPath(std::move(path)),
      mFile(std::move(file)),
      mKnown(std::move(known)),
      mMailbox(std::move(mailbox)),
      mLock(std::move(lock)),
      mbHasLock(!mLock.expired()),
      mPrintWhenRead(std::move(printWhenRead)),
      mbIsKeeping(!mPrintWhenRead) {}
void Writer::Start() {
  if (mFile) mHeld.Hold(mPath);
  mbIsSettled = !mFile;
  mThread = std::thread([self = shared_from_this()] { self->run(); });
}

void Writer::Hand(Values changes, Ticket number) {
  const std::scoped_lock lock(mMutex);
  mHanded = number;
  // A commit with nothing to write, such as the first after a file was set aside with nothing read, is
  // kept as it is handed.
  if (changes.empty() && mPending.empty()) {
    mKept = std::max(mKept.load(), number);
    return;
  }
  for (auto& [key, value] : changes) mPending.insert_or_assign(key, std::move(value));
  // Kept until this copy keeps the file, if it ever does.
  if (!mbIsKeeping) return;
  // After a refusal the next try tells again whether the disk takes it.
  mbIsRefused = false;
  mbMayTry = true;
  mbIsSettled = false;
  mWake.notify_one();
}

bool Writer::isHeldUp() const { return !mbIsKeeping || mbIsRefused || mbIsLockedLong || mKept < mLetGo; }

// A refusal has been told already, and waiting would not change it. Anything else (setting the file up,
// writing, folding, a lock, a retry, a file met anew) holds the screen back for the bound at most.
bool Writer::HasSettled(Ticket ticket) {
  const Ticket kept = mKept;
  if (kept >= ticket || mbIsRefused || !mbIsKeeping) return true;
  std::erase_if(mWaits, [&](const Wait& wait) { return wait.ticket <= kept; });
  // The disk has not yet taken what an earlier screen showed without it: it has not answered since.
  if (kept < mLetGo) {
    if (ticket > mTold) {
      mTold = ticket;
      tellWhyUnsettled();
    }
    return true;
  }
  const Clock::time_point now = Clock::now();
  auto wait = std::ranges::find(mWaits, ticket, &Wait::ticket);
  if (wait == mWaits.end()) wait = mWaits.insert(mWaits.end(), {ticket, now});
  if (now - wait->began < kBound) return false;
  mLetGo = std::max(mLetGo, ticket);
  mTold = std::max(mTold, ticket);
  tellWhyUnsettled();
  return true;
}

// Posted as the screen is let go, so that the popup comes with it. Said in the log at every screen let go,
// and in a popup once a stall, which ends when the disk has taken everything.
void Writer::tellWhyUnsettled() {
  std::string cause;
  {
    const std::scoped_lock lock(mMutex);
    if (mbIsBusy) cause = mBusyCause;
  }
  if (!cause.empty()) {
    mMailbox->Tell(Notice::Kind::Locked, lockedText(mPath, cause));
    return;
  }
  mMailbox->Tell(Notice::Kind::Unavailable,
                 fmt::format("progress may not be saved in {}: the disk has not answered for {} s", mPath,
                             kBound.count()));
}

void Writer::WaitUntilSettled() {
  std::unique_lock lock(mMutex);
  mSettled.wait(lock, [&] { return mbIsSettled; });
}

size_t Writer::Finish(std::chrono::milliseconds patience) {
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

void Writer::run() {
  if (!mbIsKeeping && !waitForTheFile()) {
    std::unique_lock lock(mMutex);
    mWake.wait(lock, [&] { return mbStopping || mbAbandoned; });
    mbHasFinished = mbIsSettled = true;
    mSettled.notify_all();
    return;
  }
  if (mFile) prepare();
  std::unique_lock lock(mMutex);
  while (!mbAbandoned) {
    // With nothing left to write, every commit handed is on the disk.
    if (mPending.empty()) mKept = std::max(mKept.load(), mHanded);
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
    const Outcome outcome = attempt(batch);
    lock.lock();
    mbIsBusy = outcome == Outcome::Busy;
    mbIsRefused = outcome == Outcome::Refused;
    if (outcome == Outcome::Written) {
      // Written into a file that went from the path meanwhile: the next try writes everything again.
      if (!isStillAtItsPath(lock)) continue;
      for (const auto& [key, value] : batch) {
        if (const auto entry = mPending.find(key); entry != mPending.end() && entry->second == value) {
          mPending.erase(entry);
        }
      }
      mKept = std::max(mKept.load(), number);
      // The disk has caught up: a stall that comes again is told again.
      if (mPending.empty()) {
        for (const Notice::Kind kind : {Notice::Kind::Locked, Notice::Kind::Unavailable})
          mMailbox->TellAgain(kind);
      }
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

// Until this copy keeps the file, or learns that it never will.
bool Writer::waitForTheFile() {
  std::unique_lock lock(mMutex);
  while (true) {
    mbIsSettled = true;
    mSettled.notify_all();
    if (mWake.wait_for(lock, kTakeAgainEvery, [&] { return mbStopping || mbAbandoned; })) return false;
    lock.unlock();
    const bool isTaken = takeTheFile();
    lock.lock();
    if (isTaken) return true;
    if (mbHasGivenUp) return false;
  }
}

// The lock is free, or the other copy's lease has gone stale: this copy keeps the file if it is still as it
// read it, and writes what it holds. A file written meanwhile holds progress that this copy never saw, and
// is left to whoever wrote it.
bool Writer::takeTheFile() {
  const std::shared_ptr<StoreLock> held = mLock.lock();
  if (!held) {
    mbHasGivenUp = true;
    return false;
  }
  if (held->TakeAgain() != StoreLock::Outcome::Held) return false;
  if (PrintOf(mPath) != *mPrintWhenRead) {
    held->LetGo();
    mbHasGivenUp = true;
    return false;
  }
  StoreFile::OpenWithoutSystemLocks(mPath, held->isWithoutSystemLocks());
  try {
    mFile = StoreFile::ForWriting(mPath);
    mHeld.Hold(mPath);
  } catch (const StoreError& error) {
    // Met again, and told, with the first write.
  }
  mMailbox->Post(Notice::Kind::Saving,
                 fmt::format("progress is saved in {} from now on: the copy of the game that kept it has let "
                             "go of it, and nobody has written it since this copy read it",
                             mPath));
  const std::scoped_lock lock(mMutex);
  mbIsKeeping = true;
  mbMayTry = !mPending.empty();
  mbIsSettled = mPending.empty();
  return true;
}

StoreLock::Outcome Writer::askLock() {
  if (!mbHasLock) return StoreLock::Outcome::Held;
  const std::shared_ptr<StoreLock> held = mLock.lock();
  if (!held) return StoreLock::Outcome::HeldByAnother;
  return held->Check([this] { return mFile ? mFile->isWhereItWas() : mHeld.IsAt(mPath); });
}

// Without the system's locks nothing but the keeper file keeps another copy out, so a file that another has
// written in place since this copy's last write is that copy's progress, never a file to be given all this
// one holds.
bool Writer::isWrittenByAnotherCopy() const {
  const std::shared_ptr<StoreLock> held = mLock.lock();
  return held && held->isWithoutSystemLocks() && mFile && mFile->isStillAtItsPath() && !mFile->isWhereItWas();
}

// A copy that no longer keeps the file lets go of it without writing a byte more, its log included.
Writer::Outcome Writer::letGoOfLostFile(StoreLock::Outcome kept) {
  if (mFile) StoreFile::LetGo(std::move(*mFile));
  mFile.reset();
  const std::shared_ptr<StoreLock> held = mLock.lock();
  mMailbox->Post(
      noticeOfLost(kept),
      fmt::format("progress cannot be saved in {} any more: {}, so this copy plays on without saving", mPath,
                  held ? held->whyLost() : "the game is ending"));
  return Outcome::Refused;
}

bool Writer::isStillAtItsPath(std::unique_lock<std::mutex>& lock) {
  lock.unlock();
  const bool isThere = mFile->isStillAtItsPath();
  lock.lock();
  return isThere;
}

// A file that goes from the path while the log is folded into it is written again at once, rather than
// with the next change.
void Writer::foldLog(std::unique_lock<std::mutex>& lock) {
  lock.unlock();
  mFile->FoldLog();
  if (!mFile->isWhereItWas()) attempt({});
  lock.lock();
}

// A lock or a refusal here is met again, and told, with the first change.
void Writer::prepare() {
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

Writer::Outcome Writer::attempt(const Values& batch) {
  if (const StoreLock::Outcome kept = askLock(); kept != StoreLock::Outcome::Held)
    return letGoOfLostFile(kept);
  if (isWrittenByAnotherCopy()) {
    if (const std::shared_ptr<StoreLock> held = mLock.lock()) held->LetGo();
    return letGoOfLostFile(StoreLock::Outcome::HeldByAnother);
  }
  try {
    try {
      checkFileIsWhereItWas();
      if (!mFile) reopen();
      if (!rewriteMovedFile(batch)) {
        const std::vector<StoredRow> rows(batch.begin(), batch.end());
        mFile->Write(rows, kiTryPatienceMs);
      }
      // A copy stopped inside its commit for longer than its lease may wake to find the file another's: what
      // it wrote then is not counted, and its log is not folded into the file.
      if (const StoreLock::Outcome kept = askLock(); kept != StoreLock::Outcome::Held)
        return letGoOfLostFile(kept);
    } catch (const StoreError& error) {
      if (error.kind != Kind::Damaged) throw;
      replaceDamagedFile(batch);
    }
    for (const auto& [key, value] : batch) mKnown.insert_or_assign(key, value);
    mHeld.Hold(mPath);
    mBusySince.reset();
    mbIsLockedLong = false;
    return Outcome::Written;
  } catch (const StoreError& error) {
    if (error.kind == Kind::Busy) {
      {
        const std::scoped_lock lock(mMutex);
        mBusyCause = error.what();
      }
      if (!mBusySince) mBusySince = Clock::now();
      if (Clock::now() - *mBusySince < kLockedTooLong) return Outcome::Busy;
      mbIsLockedLong = true;
      mMailbox->Post(Notice::Kind::Locked, lockedText(mPath, error.what()));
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
void Writer::reopen() {
  mFile = StoreFile::ForWriting(mPath);
  if (!mHeld.IsAt(mPath)) mbIsMoved = true;
}

// A file replaced while nothing was waiting to be written still gets all the game holds before it ends.
void Writer::rewriteMovedFileOnClosing(std::unique_lock<std::mutex>& lock) {
  lock.unlock();
  if (mFile && !mFile->isWhereItWas()) attempt({});
  lock.lock();
}

// A file removed, renamed, replaced or written by another program while the game ran is let go of, and
// whatever stands at the path then is taken as a file met at the start.
void Writer::checkFileIsWhereItWas() {
  if (!mFile || mFile->isWhereItWas()) return;
  StoreFile::Abandon(std::move(*mFile));
  mFile.reset();
  mbIsMoved = true;
}

// A write that failed because the file went away while it was written is tried once more, on whatever
// stands at the path now.
std::optional<Writer::Outcome> Writer::retryIfMoved(const Values& batch) {
  if (mbIsRetrying || !mFile || mFile->isWhereItWas()) return std::nullopt;
  checkFileIsWhereItWas();
  mbIsRetrying = true;
  const Outcome outcome = attempt(batch);
  mbIsRetrying = false;
  return outcome;
}

// Gives a file met in place of the one that was everything the game knows. Answers whether it did; a
// damaged one is left to `replaceDamagedFile`.
bool Writer::rewriteMovedFile(const Values& batch) {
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

Values Writer::everythingWith(const Values& batch, Values all) const {
  for (const Values* newer : {&mKnown, &batch}) {
    for (const auto& [key, value] : *newer) all.insert_or_assign(key, value);
  }
  return all;
}

// A file found damaged only now gives what can still be read, and everything known goes to a new one.
void Writer::replaceDamagedFile(const Values& batch) {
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
  mMailbox->Post(Notice::Kind::SetAside, setAsideText(mPath, aside, contents.isForeign, contents.rows.size()),
                 keysOf(std::vector<StoredRow>(all.begin(), all.end())), contents.isForeign);
}

}  // namespace Engine::Store
