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
constexpr time_t kStaleAfterSeconds = 60;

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
  if (miKeeper >= 0) {
    struct stat held {
    }, there{};
    const std::string keeper = mPath + ".keeper";
    if (fstat(miKeeper, &held) == 0 && stat(keeper.c_str(), &there) == 0 && isSameFile(held, there))
      unlink(keeper.c_str());
  }
  release();
}

void StoreLock::release() {
  if (miSystemLock >= 0) close(miSystemLock);
  if (miKeeper >= 0) close(miKeeper);
  miSystemLock = miKeeper = -1;
}

StoreLock::Outcome StoreLock::Take(const std::string& path) {
  const std::scoped_lock lock(mMutex);
  mPath = path;
  if (takeSystemLock() == Outcome::HeldByAnother) return Outcome::HeldByAnother;
  const Taking keeper = takeKeeper();
  if (keeper == Taking::TakenByAnother) {
    release();
    return Outcome::HeldByAnother;
  }
  if (keeper == Taking::CannotMake && miSystemLock < 0) return Outcome::Unavailable;
  if (miKeeper >= 0) {
    // The system's lock of the file itself, which the database would use, may be refused even where the
    // lock of a whole file is not, or was never asked.
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    if (fcntl(miKeeper, F_GETLK, &probe) != 0 && refusesLocks(errno)) mbWithoutSystemLocks = true;
    mRenewer = std::thread([this] { renewEvery10s(); });
  }
  return Outcome::Held;
}

StoreLock::Outcome StoreLock::takeSystemLock() {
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
    struct stat status {};
    if (stat(keeper.c_str(), &status) != 0) continue;  // It went meanwhile.
    std::ifstream file(keeper);
    const std::string contents((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (!isStale(contents, status)) return Taking::TakenByAnother;
    const std::string moved = fmt::format("{}.stale-{}", keeper, getpid());
    if (rename(keeper.c_str(), moved.c_str()) != 0) continue;
    struct stat movedStatus {};
    if (stat(moved.c_str(), &movedStatus) == 0 && !isSameFile(movedStatus, status)) {
      // Another copy took it over first, and this one moved that copy's file: it goes back.
      if (link(moved.c_str(), keeper.c_str()) != 0) { /* A third copy has made one since. */
      }
      unlink(moved.c_str());
      return Taking::TakenByAnother;
    }
    unlink(moved.c_str());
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
  const std::string contents =
      fmt::format("{} {} {} {}:{}\n", hostName(), getpid(), startOf(getpid()).value_or(0),
                  miSystemLock >= 0 ? mSystemLockDevice : 0, miSystemLock >= 0 ? mSystemLockInode : 0);
  // A file read before this is written names nobody, and counts as renewed by its time.
  if (write(descriptor, contents.data(), contents.size()) != ssize_t(contents.size())) {
    /* Its time alone holds it. */
  }
  if (miKeeper >= 0) close(miKeeper);
  miKeeper = descriptor;
  return Taking::Taken;
}

bool StoreLock::isStale(const std::string& contents, const struct stat& status) const {
  std::istringstream fields(contents);
  std::string host, lockFile;
  pid_t process = 0;
  unsigned long long start = 0;
  if (fields >> host >> process >> start >> lockFile) {
    // Its keeper held the lock that this copy holds now, so it has ended.
    if (miSystemLock >= 0 && lockFile == fmt::format("{}:{}", mSystemLockDevice, mSystemLockInode))
      return true;
    if (host == hostName() && process > 0) {
      if (kill(process, 0) != 0 && errno == ESRCH) return true;
      const std::optional<unsigned long long> now = startOf(process);
      if (start != 0 && now && *now != start) return true;
    }
  }
  return std::time(nullptr) - status.st_mtim.tv_sec > kStaleAfterSeconds;
}

StoreLock::Outcome StoreLock::Check() {
  const std::scoped_lock lock(mMutex);
  if (mbIsLost) return Outcome::HeldByAnother;
  const Outcome system = checkSystemLock();
  const Outcome keeper = system == Outcome::Held ? checkKeeper() : system;
  if (keeper != Outcome::Held) {
    mbIsLost = true;
    release();
  }
  return keeper;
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
  struct stat held {
  }, there{};
  if (stat(keeper.c_str(), &there) == 0) {
    return fstat(miKeeper, &held) == 0 && isSameFile(held, there) ? Outcome::Held : Outcome::HeldByAnother;
  }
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

void StoreLock::renewEvery10s() {
  std::unique_lock lock(mMutex);
  while (!mWake.wait_for(lock, kRenewal, [&] { return mbStopping; })) {
    if (miKeeper < 0) continue;
    struct stat held {
    }, there{};
    // Only this copy's own file is renewed; one that went is made again before the next write.
    if (fstat(miKeeper, &held) == 0 && stat((mPath + ".keeper").c_str(), &there) == 0 &&
        isSameFile(held, there))
      futimens(miKeeper, nullptr);
  }
}

Notice::Kind noticeOfLost(StoreLock::Outcome outcome) {
  return outcome == StoreLock::Outcome::HeldByAnother ? Notice::Kind::InUse : Notice::Kind::NoLock;
}

std::string lostLockText(const std::string& path, StoreLock::Outcome outcome) {
  return outcome == StoreLock::Outcome::HeldByAnother
             ? fmt::format(
                   "progress cannot be saved in {} any more: another copy of the game has taken the file "
                   "over, so this copy plays on without saving",
                   path)
             : fmt::format(
                   "progress cannot be saved in {} any more: its lock was removed and cannot be made "
                   "again, so this copy plays on without saving rather than beside another",
                   path);
}

}  // namespace Engine::Store
