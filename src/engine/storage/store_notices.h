// How trouble with the progress file is put into words and passed from the writer's thread to the main one,
// which logs it and keeps it for the player.
#pragma once

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/store.h"
#include "engine/storage/store_file.h"

namespace Engine::Store {

// Trouble met on either thread. Each kind is posted once a session, unless it is told again.
class Mailbox {
 public:
  void Post(Notice::Kind kind, std::string detail, std::vector<std::pair<std::string, bool>> kept = {},
            bool wasForeign = false);
  // Posts the notice as Post does; where the kind has been posted already, the detail still goes to the log.
  void Tell(Notice::Kind kind, std::string detail);
  // The next notice of that kind is posted again.
  void TellAgain(Notice::Kind kind);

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
    std::optional<Notice> notice;  // None for a line that only goes to the log.
    std::string detail;
  };
  std::mutex mMutex;
  std::set<Notice::Kind> mTold;
  std::deque<Letter> mLetters;
  std::atomic<bool> mbHasNews = false;
};

Notice::Kind noticeOf(StoreError::Kind kind);
// "progress cannot be saved in PATH: CAUSE", in words that say what to do about it.
std::string refusalOf(const StoreError& error, const std::string& path);
std::string setAsideText(const std::string& path, const std::string& aside, bool wasForeign, size_t kept);
// The keys of the rows, and whether each is a true flag.
std::vector<std::pair<std::string, bool>> keysOf(const std::vector<StoredRow>& rows);
// "1 change was", "3 changes were".
std::string countOfChanges(size_t count);

}  // namespace Engine::Store
