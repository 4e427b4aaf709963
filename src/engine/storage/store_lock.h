// Held while this game keeps a progress file, so that a second copy of the game knows at once that it must
// keep nothing. The lock is the system's, on a file of its own beside the progress file, so the system drops
// it when the game ends, however it ends.
#pragma once

#include <string>

namespace Engine::Store {

class StoreLock {
 public:
  enum class Outcome { Held, HeldByAnother, Unavailable };

  StoreLock() = default;
  StoreLock(StoreLock&& other) noexcept;
  StoreLock& operator=(StoreLock&& other) noexcept;
  ~StoreLock();

  // A folder that cannot be written may still hold a lock file to take.
  Outcome Take(const std::string& path);

 private:
  int miDescriptor = -1;
};

}  // namespace Engine::Store
