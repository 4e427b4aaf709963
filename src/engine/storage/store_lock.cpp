#include "engine/storage/store_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace Engine::Store {

StoreLock::StoreLock(StoreLock&& other) noexcept : miDescriptor(std::exchange(other.miDescriptor, -1)) {}

StoreLock& StoreLock::operator=(StoreLock&& other) noexcept {
  std::swap(miDescriptor, other.miDescriptor);
  return *this;
}

StoreLock::~StoreLock() {
  if (miDescriptor >= 0) close(miDescriptor);
}

StoreLock::Outcome StoreLock::Take(const std::string& path) {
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

}  // namespace Engine::Store
