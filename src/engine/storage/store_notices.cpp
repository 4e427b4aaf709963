#include "engine/storage/store_notices.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace Engine::Store {
namespace {

using Kind = StoreError::Kind;

// SQLite's own words serve only where the cause is not known.
std::string causeOf(const StoreError& error, const std::string& path) {
  switch (error.kind) {
    case Kind::Full:
      return "the disk is full";
    case Kind::ReadOnly: {
      const std::filesystem::path file(path);
      if (access(file.parent_path().c_str(), W_OK) != 0) return "the folder cannot be written";
      // The file, its log or the log's index, whichever refuses: one marked immutable refuses even root.
      for (const char* suffix : {"", "-wal", "-shm"}) {
        if (access((path + suffix).c_str(), W_OK) != 0 && errno != ENOENT) {
          return fmt::format("{}{} cannot be written ({})", file.filename().string(), suffix,
                             std::strerror(errno));
        }
      }
      return "the file cannot be written";
    }
    case Kind::TooLong:
      return "the folder's path is too long";
    default:
      return error.what();
  }
}

}  // namespace

void Mailbox::Post(Notice::Kind kind, std::string detail, std::vector<std::pair<std::string, bool>> kept,
                   bool wasForeign) {
  const std::scoped_lock lock(mMutex);
  if (!mTold.insert(kind).second) return;
  mLetters.push_back({Notice{kind, std::move(kept), wasForeign}, std::move(detail)});
  mbHasNews = true;
}

void Mailbox::Tell(Notice::Kind kind, std::string detail) {
  const std::scoped_lock lock(mMutex);
  std::optional<Notice> notice;
  if (mTold.insert(kind).second) notice = Notice{kind, {}, false};
  mLetters.push_back({std::move(notice), std::move(detail)});
  mbHasNews = true;
}

void Mailbox::TellAgain(Notice::Kind kind) {
  const std::scoped_lock lock(mMutex);
  mTold.erase(kind);
}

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

std::string refusalOf(const StoreError& error, const std::string& path) {
  return fmt::format("progress cannot be saved in {}: {}", path, causeOf(error, path));
}

std::string setAsideText(const std::string& path, const std::string& aside, bool wasForeign, size_t kept) {
  return fmt::format("{} was {} and has been set aside as {}; {} kept from it", path,
                     wasForeign ? "made by another program" : "damaged", aside,
                     kept == 1 ? "1 entry was" : fmt::format("{} entries were", kept));
}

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

}  // namespace Engine::Store
