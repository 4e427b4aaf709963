#include "engine/storage/store_lock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace Engine::Store {
namespace {

using namespace std::chrono_literals;

constexpr auto kRenewal = 10s;
// A keeper file not renewed for this long is left from a copy that ended on another computer.
constexpr auto kStaleAfter = 60s;
// An empty one, whose line a power cut took before it reached the disk, is made in no longer than this.
constexpr auto kEmptyStaleAfter = 5s;
// A copy whose own lease has gone this long without renewal no longer counts on it: a renewal short of the
// time after which another copy may take it over.
constexpr auto kLapsedAfter = kStaleAfter - kRenewal;
// Longer than any keeper file the game writes.
constexpr size_t kKeeperMost = 4096;

bool refusesLocks(int error) { return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS; }

// The computer, by its name and, where the system has one, its machine identity: computers of a school are
// often given one name, and a process of another is not one of this computer's.
std::string hostName() {
  char name[HOST_NAME_MAX + 1] = {};
  std::string host = gethostname(name, sizeof name - 1) == 0 && name[0] != '\0' ? name : "unknown";
  std::string machine;
  if (std::ifstream("/etc/machine-id") >> machine) host += "#" + machine;
  for (char& c : host) {
    if (c == ' ' || c == '\n') c = '_';
  }
  return host;
}

// When the process began, in ticks since the system started, so that a number given again to a new
// process is not taken for the one that made the file.
std::optional<unsigned long long> startOf(pid_t process) {
  std::ifstream stat(fmt::format("/proc/{}/stat", process));
  std::string line;
  if (!std::getline(stat, line)) return std::nullopt;
  const size_t nameEnd = line.rfind(')');
  if (nameEnd == std::string::npos) return std::nullopt;
  std::istringstream fields(line.substr(nameEnd + 2));
  std::string field;
  // The state is the third field of the line, the start the twenty-second.
  for (int i = 3; i < 22 && fields >> field; ++i) {
  }
  unsigned long long start = 0;
  return fields >> start ? std::optional(start) : std::nullopt;
}

// The namespace in which this process's number means something; a sandboxed copy has one of its own.
unsigned long long pidNamespace() {
  struct stat status {};
  return stat("/proc/self/ns/pid", &status) == 0 ? status.st_ino : 0;
}

// Time since the system started, a suspend included.
std::chrono::nanoseconds bootNow() {
  struct timespec now {};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return std::chrono::seconds{now.tv_sec} + std::chrono::nanoseconds{now.tv_nsec};
}

std::chrono::nanoseconds since(const struct timespec& earlier, const struct timespec& later) {
  return std::chrono::seconds{later.tv_sec - earlier.tv_sec} +
         std::chrono::nanoseconds{later.tv_nsec - earlier.tv_nsec};
}

// The keeper's line, or nothing where it is not a plain file or cannot be read.
std::optional<std::string> readKeeper(const std::string& path) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return std::nullopt;
  struct stat status {};
  std::string contents(kKeeperMost, '\0');
  const ssize_t got = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)
                          ? pread(descriptor, contents.data(), contents.size(), 0)
                          : -1;
  close(descriptor);
  if (got < 0) return std::nullopt;
  contents.resize(size_t(got));
  return contents;
}

// Syncs what was made in the folder at `path`, so that a power cut keeps it.
void syncFolderOf(const std::string& path) {
  const int folder =
      open(std::filesystem::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  fsync(folder);
  close(folder);
}

bool isSameFile(const struct stat& one, const struct stat& other) {
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// Whether another process of this computer holds the system's lock on a file that this one cannot open.
bool isLockedByAnotherProcess(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return false;
  const std::string file =
      fmt::format("{:02x}:{:02x}:{}", major(status.st_dev), minor(status.st_dev), status.st_ino);
  std::ifstream locks("/proc/locks");
  for (std::string line; std::getline(locks, line);) {
    std::istringstream fields(line);
    std::string number, kind, advisory, mode, process, id;
    if (fields >> number >> kind >> advisory >> mode >> process >> id && kind == "FLOCK" && id == file)
      return true;
  }
  return false;
}

}  // namespace

StoreLock::~StoreLock() {
  {
    const std::scoped_lock lock(mMutex);
    mbStopping = true;
  }
  mWake.notify_all();
  if (mRenewer.joinable()) mRenewer.join();
  const std::scoped_lock lock(mMutex);
  removeOwnKeeper();
  release();
}

void StoreLock::removeOwnKeeper() {
  if (isOwnKeeperAtItsPath()) unlink((mPath + ".keeper").c_str());
}

void StoreLock::release() {
  if (miSystemLock >= 0) close(miSystemLock);
  if (miKeeper >= 0) close(miKeeper);
  miSystemLock = miKeeper = -1;
}

bool StoreLock::isOwnKeeperAtItsPath() const {
  struct stat held {
  }, there{};
  return miKeeper >= 0 && fstat(miKeeper, &held) == 0 && lstat((mPath + ".keeper").c_str(), &there) == 0 &&
         isSameFile(held, there);
}

StoreLock::Outcome StoreLock::Take(const std::string& path) {
  const std::scoped_lock lock(mMutex);
  mPath = path;
  return takeBoth();
}

StoreLock::Outcome StoreLock::TakeAgain() {
  const std::scoped_lock lock(mMutex);
  if (mbIsLost) return Outcome::HeldByAnother;
  return takeBoth();
}

StoreLock::Outcome StoreLock::takeBoth() {
  msWhyUnavailable.clear();
  msWhyHeldByAnother = "another copy of the game is keeping it";
  mbHeldElsewhere = false;
  if (takeSystemLock() == Outcome::HeldByAnother) return Outcome::HeldByAnother;
  const Taking keeper = takeKeeper();
  if (keeper == Taking::TakenByAnother) {
    release();
    return Outcome::HeldByAnother;
  }
  if (keeper == Taking::CannotMake && miSystemLock < 0) return Outcome::Unavailable;
  mSeen.reset();
  if (miKeeper >= 0) {
    // The system's lock of the file itself, which the database would use, may be refused even where the
    // lock of a whole file is not, or was never asked.
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    if (fcntl(miKeeper, F_GETLK, &probe) != 0 && refusesLocks(errno)) mbWithoutSystemLocks = true;
    if (!mRenewer.joinable()) mRenewer = std::thread([this] { renewEvery10s(); });
  }
  return Outcome::Held;
}

StoreLock::Outcome StoreLock::takeSystemLock() {
  if (miSystemLock >= 0) return Outcome::Held;
  const std::string path = mPath + ".lock";
  int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor < 0) descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) {
    msWhyUnavailable = fmt::format("{} cannot be opened ({})", path, std::strerror(errno));
    // Another user's copy may hold it all the same.
    return isLockedByAnotherProcess(path) ? Outcome::HeldByAnother : Outcome::Unavailable;
  }
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    close(descriptor);
    if (error == EWOULDBLOCK) return Outcome::HeldByAnother;
    if (refusesLocks(error)) mbWithoutSystemLocks = true;
    msWhyUnavailable = fmt::format("{} cannot be locked ({})", path, std::strerror(error));
    return Outcome::Unavailable;
  }
  struct stat status {};
  fstat(descriptor, &status);
  miSystemLock = descriptor;
  mSystemLockDevice = status.st_dev;
  mSystemLockInode = status.st_ino;
  return Outcome::Held;
}

// The keeper file is made only where none stands; one left by a copy that has ended is first moved away
// under a name of this process's own, and removed only if it is still the one judged stale, so that two
// copies taking it over at once never both hold it.
StoreLock::Taking StoreLock::takeKeeper() {
  const std::string keeper = mPath + ".keeper";
  for (int attempt = 0; attempt < 3; ++attempt) {
    const Taking made = makeKeeper();
    if (made != Taking::TakenByAnother) return made;
    // A link is judged as itself, not by what it leads to, if anything.
    struct stat status {};
    if (lstat(keeper.c_str(), &status) != 0) continue;  // It went meanwhile.
    const std::optional<std::string> contents = readKeeper(keeper);
    if (!isStale(contents.value_or(""), contents.has_value(), status)) {
      if (contents) return Taking::TakenByAnother;
      // Not a keeper that the game makes, and not old enough to be taken for a stale one: it holds the
      // file for nobody, and no lease can be had beside it.
      if (miSystemLock < 0) {
        msWhyUnavailable +=
            fmt::format("{}{} cannot be read ({})", msWhyUnavailable.empty() ? "" : ", and ", keeper,
                        S_ISDIR(status.st_mode)   ? "it is a folder"
                        : S_ISLNK(status.st_mode) ? "it is a link"
                                                  : "it is not a file");
      }
      return Taking::CannotMake;
    }
    const std::string moved = fmt::format("{}.stale-{}", keeper, getpid());
    if (rename(keeper.c_str(), moved.c_str()) != 0) {
      if (errno == ENOENT) continue;
      // It stays, and with it every copy's lease: the folder cannot be written.
      if (miSystemLock < 0) {
        msWhyUnavailable +=
            fmt::format("{}{}, left by a copy that has ended, cannot be moved away ({})",
                        msWhyUnavailable.empty() ? "" : ", and ", keeper, std::strerror(errno));
      }
      return Taking::CannotMake;
    }
    struct stat movedStatus {};
    if (lstat(moved.c_str(), &movedStatus) == 0 && !isSameFile(movedStatus, status)) {
      // Another copy took it over first, and this one moved that copy's file: it goes back.
      if (link(moved.c_str(), keeper.c_str()) != 0) { /* A third copy has made one since. */
      }
      unlink(moved.c_str());
      return Taking::TakenByAnother;
    }
    std::error_code ignored;
    std::filesystem::remove(moved, ignored);
  }
  return Taking::TakenByAnother;
}

StoreLock::Taking StoreLock::makeKeeper() {
  const std::string keeper = mPath + ".keeper";
  const int descriptor = open(keeper.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (descriptor < 0) {
    if (errno == EEXIST) return Taking::TakenByAnother;
    if (miSystemLock < 0) {
      msWhyUnavailable += fmt::format("{}{} cannot be made ({})", msWhyUnavailable.empty() ? "" : ", and ",
                                      keeper, std::strerror(errno));
    }
    return Taking::CannotMake;
  }
  const std::string contents = fmt::format(
      "{} {} {} {}:{} {}\n", hostName(), getpid(), startOf(getpid()).value_or(0),
      miSystemLock >= 0 ? mSystemLockDevice : 0, miSystemLock >= 0 ? mSystemLockInode : 0, pidNamespace());
  // A file read before this is written names nobody, and counts as renewed by its time.
  if (write(descriptor, contents.data(), contents.size()) != ssize_t(contents.size())) {
    /* Its time alone holds it. */
  }
  fsync(descriptor);
  syncFolderOf(keeper);
  if (miKeeper >= 0) close(miKeeper);
  miKeeper = descriptor;
  mRenewedAt = bootNow();
  return Taking::Taken;
}

bool StoreLock::isStale(const std::string& contents, bool isReadable, const struct stat& status) {
  if (!isReadable) return isOlderThan(status, kStaleAfter);
  std::istringstream fields(contents);
  std::string host, lockFile;
  pid_t process = 0;
  unsigned long long start = 0, space = 0;
  if (fields >> host >> process >> start >> lockFile) {
    // A keeper of before namespaces were recorded is taken for one of this namespace.
    if (!(fields >> space)) space = pidNamespace();
    if (host == hostName()) {
      // Its keeper held the lock that this copy holds now, so it has ended. Only this computer's system
      // saw that lock as this copy sees it.
      if (miSystemLock >= 0 && lockFile == fmt::format("{}:{}", mSystemLockDevice, mSystemLockInode))
        return true;
      // A number means one process only within its own namespace.
      if (process > 0 && space == pidNamespace()) {
        if (kill(process, 0) != 0 && errno == ESRCH) return true;
        const std::optional<unsigned long long> now = startOf(process);
        if (start != 0 && now && *now != start) return true;
      }
    } else {
      mbHeldElsewhere = true;
    }
    if (isOlderThan(status, kStaleAfter)) return true;
    if (host != hostName()) {
      msWhyHeldByAnother = fmt::format(
          "a copy of the game on another computer ({}) kept it within the last minute; the game may still be "
          "open there, or may have ended there in the last minute",
          host.substr(0, host.find('#')));
    }
    return false;
  }
  // Empty, or cut short: a power cut took its line, or its maker is writing it this moment.
  return isOlderThan(status, contents.empty() ? std::chrono::seconds{kEmptyStaleAfter} : kStaleAfter);
}

// On the folder's own clock, never this computer's: the keeper's change time against that of a file this
// copy touches there now. Where nothing can be touched, the keeper is watched instead, and counts as that
// old once it has looked the same for that long.
bool StoreLock::isOlderThan(const struct stat& status, std::chrono::seconds age) {
  if (const std::optional<struct timespec> now = folderNow(); now && since(status.st_ctim, *now) > age)
    return true;
  const Watch::time_point watchNow = Watch::now();
  if (!mSeen || mSeen->device != status.st_dev || mSeen->inode != status.st_ino ||
      mSeen->changed.tv_sec != status.st_ctim.tv_sec || mSeen->changed.tv_nsec != status.st_ctim.tv_nsec ||
      mSeen->size != status.st_size) {
    mSeen = Seen{status.st_dev, status.st_ino, status.st_ctim, status.st_size, watchNow};
    return false;
  }
  return watchNow - mSeen->since > age;
}

// The change time of a file that this copy makes in the folder: set by the folder's file system, on its own
// clock, as every renewal of a keeper is, and by nobody else.
std::optional<struct timespec> StoreLock::folderNow() const {
  const std::string probe = fmt::format("{}.keeper.now-{}", mPath, getpid());
  const int descriptor = open(probe.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (descriptor < 0) return std::nullopt;
  struct stat status {};
  const bool isTold = futimens(descriptor, nullptr) == 0 && fstat(descriptor, &status) == 0;
  close(descriptor);
  unlink(probe.c_str());
  return isTold ? std::optional(status.st_ctim) : std::nullopt;
}

StoreLock::Outcome StoreLock::Check(const std::function<bool()>& isFileAsLeft) {
  const std::scoped_lock lock(mMutex);
  if (mbIsLost) return Outcome::HeldByAnother;
  const Outcome system = checkSystemLock();
  if (system != Outcome::Held) {
    lose(system == Outcome::HeldByAnother ? "another copy of the game has taken the file over"
                                          : "its lock was removed and cannot be made again");
    return system;
  }
  if (miKeeper >= 0 && hasLapsed()) {
    const Outcome anew = takeLapsedLeaseAnew();
    if (anew == Outcome::Held && isFileAsLeft && !isFileAsLeft()) {
      removeOwnKeeper();
      lose(
          "this copy went a minute without renewing its hold on the file (the computer slept, or the game "
          "was stopped), and another copy of the game kept the file meanwhile");
      return Outcome::HeldByAnother;
    }
    if (anew != Outcome::Held) {
      lose(anew == Outcome::HeldByAnother
               ? "this copy went a minute without renewing its hold on the file (the computer slept, or the "
                 "game was stopped), and another copy of the game keeps the file now"
               : "its hold on the file could not be renewed, so another copy of the game could take the file "
                 "over unseen");
    }
    return anew;
  }
  const Outcome keeper = checkKeeper();
  if (keeper != Outcome::Held) {
    lose(keeper == Outcome::HeldByAnother ? "another copy of the game has taken the file over"
                                          : "its lock was removed and cannot be made again");
  }
  return keeper;
}

void StoreLock::lose(std::string why) {
  mbIsLost = true;
  msWhyLost = std::move(why);
  release();
}

void StoreLock::LetGo() {
  const std::scoped_lock lock(mMutex);
  removeOwnKeeper();
  lose("another copy of the game kept the file meanwhile");
}

bool StoreLock::hasLapsed() const { return bootNow() - mRenewedAt > kLapsedAfter; }

// As at a start: this copy's own keeper, if it still stands, is renewed; one that went, or another copy's,
// is judged as any other.
StoreLock::Outcome StoreLock::takeLapsedLeaseAnew() {
  if (isOwnKeeperAtItsPath()) {
    if (!renew()) return Outcome::Unavailable;
    return isOwnKeeperAtItsPath() ? Outcome::Held : Outcome::HeldByAnother;
  }
  close(miKeeper);
  miKeeper = -1;
  switch (takeKeeper()) {
    case Taking::Taken:
      return Outcome::Held;
    case Taking::TakenByAnother:
      return Outcome::HeldByAnother;
    default:
      return Outcome::Unavailable;
  }
}

StoreLock::Outcome StoreLock::checkSystemLock() {
  if (miSystemLock < 0) return Outcome::Held;
  const std::string path = mPath + ".lock";
  struct stat status {};
  if (stat(path.c_str(), &status) == 0) {
    return status.st_dev == mSystemLockDevice && status.st_ino == mSystemLockInode ? Outcome::Held
                                                                                   : Outcome::HeldByAnother;
  }
  if (errno != ENOENT) return Outcome::Unavailable;
  // Removed, with its folder or alone: made again, unless another copy makes it first.
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(mPath).parent_path(), ignored);
  close(miSystemLock);
  miSystemLock = -1;
  return takeSystemLock();
}

StoreLock::Outcome StoreLock::checkKeeper() {
  if (miKeeper < 0) return Outcome::Held;
  const std::string keeper = mPath + ".keeper";
  struct stat there {};
  if (lstat(keeper.c_str(), &there) == 0)
    return isOwnKeeperAtItsPath() ? Outcome::Held : Outcome::HeldByAnother;
  if (errno != ENOENT) return Outcome::Unavailable;
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(mPath).parent_path(), ignored);
  switch (makeKeeper()) {
    case Taking::Taken:
      return Outcome::Held;
    case Taking::TakenByAnother:
      return Outcome::HeldByAnother;
    default:
      return miSystemLock >= 0 ? Outcome::Held : Outcome::Unavailable;
  }
}

bool StoreLock::renew() {
  if (futimens(miKeeper, nullptr) != 0) return false;
  mRenewedAt = bootNow();
  return true;
}

void StoreLock::renewEvery10s() {
  std::unique_lock lock(mMutex);
  while (!mWake.wait_for(lock, kRenewal, [&] { return mbStopping; })) {
    // Only this copy's own file is renewed; one that went is made again before the next write. A renewal
    // refused is not counted, so that the lease runs out here as it does for any other copy.
    if (isOwnKeeperAtItsPath()) renew();
  }
}

Notice::Kind noticeOfLost(StoreLock::Outcome outcome) {
  return outcome == StoreLock::Outcome::HeldByAnother ? Notice::Kind::TakenOver : Notice::Kind::NoLock;
}

}  // namespace Engine::Store
