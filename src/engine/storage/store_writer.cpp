#include "engine/storage/store_writer.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>
#include <vector>

namespace Engine::Store {
namespace {

using namespace std::chrono_literals;
using Kind = StoreError::Kind;

constexpr auto kRetryPause = 50ms;
// A lock held longer than this is worth telling the player of.
constexpr auto kLockedTooLong = 3s;
// A write that takes longer than this stops holding back the screen that waits for it.
constexpr auto kUnansweredTooLong = 3s;

}  // namespace

void HeldFile::Hold(const std::string& path) {
  if (miDescriptor >= 0 && IsAt(path)) return;
  release();
  miDescriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

bool HeldFile::IsAt(const std::string& path) const {
  if (miDescriptor < 0) return true;
  struct stat held {
  }, now{};
  return fstat(miDescriptor, &held) == 0 && held.st_nlink > 0 && stat(path.c_str(), &now) == 0 &&
         now.st_dev == held.st_dev && now.st_ino == held.st_ino;
}

void HeldFile::release() {
  if (miDescriptor >= 0) close(miDescriptor);
  miDescriptor = -1;
}

Writer::Writer(std::string path, std::optional<StoreFile> file, Values known,
               std::shared_ptr<Mailbox> mailbox, std::function<StoreLock::Outcome()> isStillKeeper)
    : mPath(std::move(path)),
      mFile(std::move(file)),
      mKnown(std::move(known)),
      mMailbox(std::move(mailbox)),
      mIsStillKeeper(std::move(isStillKeeper)) {}
void Writer::Start() {
  if (mFile) mHeld.Hold(mPath);
  mbIsSettled = !mFile;
  mThread = std::thread([self = shared_from_this()] { self->run(); });
}

void Writer::Hand(Values changes, Ticket number) {
  const std::scoped_lock lock(mMutex);
  for (auto& [key, value] : changes) mPending.insert_or_assign(key, std::move(value));
  mHanded = number;
  // After a refusal the next try tells again whether the disk takes it; a lock is still being waited for.
  if (!mbIsBusy) mbIsHeldUp = false;
  mbMayTry = true;
  mbIsSettled = false;
  mWake.notify_one();
}

bool Writer::HasSettled(Ticket ticket) {
  if (mKept >= ticket || mbIsHeldUp) return true;
  const Clock::rep since = mWritingSince;
  if (since == 0 || Clock::now() - Clock::time_point(Clock::duration(since)) < kUnansweredTooLong)
    return false;
  mMailbox->Post(Notice::Kind::Unavailable,
                 fmt::format("progress may not be saved in {}: the disk has not answered for {} s", mPath,
                             std::chrono::duration_cast<std::chrono::seconds>(kUnansweredTooLong).count()));
  return true;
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
  mWritingSince = Clock::now().time_since_epoch().count();
  mFile->FoldLog();
  if (!mFile->isWhereItWas()) attempt({});
  mWritingSince = 0;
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
  // A copy that no longer keeps the file lets go of it without writing a byte more, its log included.
  if (const auto kept = mIsStillKeeper ? mIsStillKeeper() : StoreLock::Outcome::Held;
      kept != StoreLock::Outcome::Held) {
    if (mFile) StoreFile::LetGo(std::move(*mFile));
    mFile.reset();
    mMailbox->Post(noticeOfLost(kept), lostLockText(mPath, kept));
    return Outcome::Refused;
  }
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
