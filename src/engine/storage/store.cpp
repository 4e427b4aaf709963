#include "engine/storage/store.h"

#include <chrono>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "engine/core/log.h"
#include "engine/storage/store_file.h"
#include "engine/storage/store_lock.h"
#include "engine/storage/store_notices.h"
#include "engine/storage/store_writer.h"

namespace Engine::Store {
namespace {

using namespace std::chrono_literals;
using Kind = StoreError::Kind;

constexpr auto kClosingPatience = 3000ms;

struct State {
  std::string folder;
  std::string path;
  std::map<std::string, StoredValue, std::less<>> values;
  // Only these are written, so that another copy's progress is left alone.
  std::set<std::string, std::less<>> unsaved;
  bool commitIsDue = false;
  Ticket handed = 0;  // The number of the last commit handed to the writer.
  std::shared_ptr<Mailbox> mailbox = std::make_shared<Mailbox>();
  std::shared_ptr<Writer> writer;
  // Let go of only after the writer, which asks it before each write.
  std::shared_ptr<StoreLock> lock;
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
  sState.mailbox->Deliver([](std::optional<Notice> notice, const std::string& detail) {
    Log::Notice("{}", detail);
    if (!notice) return;
    notice->folder = sState.folder;
    sState.notices.push_back(std::move(*notice));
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
  // Closed before the file is opened for reading, which may copy it.
  file.reset();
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

// Another copy of the game keeps the file, or may keep it unseen: this one reads it, writes nothing beside
// it, and keeps nothing.
void readKeptByAnother(Notice::Kind kind, const std::string& why) {
  sState.mailbox->Post(
      kind, fmt::format("progress cannot be saved in {}: {}, so this copy plays on without saving{}",
                        sState.path, why,
                        kind == Notice::Kind::NoLock
                            ? ""
                            : " until that copy has let go of the file, if nobody writes it "
                              "meanwhile"));
  try {
    for (StoredRow& row : StoreFile::ForReading(sState.path).Read().rows)
      sState.values.insert(std::move(row));
  } catch (const StoreError&) {
    // The other copy has not written anything yet.
  }
}

// The file, if any, that stands where the folder or one of the folders above it should be.
std::string fileInTheWay(const std::string& folder) {
  for (std::filesystem::path at = folder; !at.empty(); at = at.parent_path()) {
    std::error_code ignored;
    const std::filesystem::file_status status = std::filesystem::status(at, ignored);
    if (std::filesystem::exists(status)) return std::filesystem::is_directory(status) ? "" : at.string();
    if (at == at.parent_path()) break;
  }
  return "";
}

// No lock can be had. Where the file cannot be written anyway, that is what the player hears; where it
// could, this copy still writes nothing, as another copy might be writing it unseen.
void readWithoutLock() {
  StoreFile::Contents contents;
  // A folder that refuses the system's locks cannot be opened for writing without one: its file is read.
  if (sState.lock->isWithoutSystemLocks() || read(contents)) {
    readKeptByAnother(Notice::Kind::NoLock,
                      fmt::format("no lock can be had on it ({}), and without one another copy of the game "
                                  "could write it too",
                                  sState.lock->whyUnavailable()));
    return;
  }
  for (StoredRow& row : contents.rows) sState.values.insert(std::move(row));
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
  sState.folder = folder;
  if (folder.empty()) {
    sState.mailbox->Post(Notice::Kind::NoFolder,
                         fmt::format("progress cannot be saved: {}",
                                     whyNoFolder.empty() ? "there is no data folder" : whyNoFolder));
    deliverNotices();
    return;
  }
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  if (const std::string file = fileInTheWay(folder); !file.empty()) {
    sState.mailbox->Post(
        Notice::Kind::NoFolder,
        fmt::format("progress cannot be saved: {} is a file, not a folder, so nothing can be saved there",
                    file));
    deliverNotices();
    return;
  }
  sState.path = folder + (edition == Edition::Headset ? "/headset.db" : "/touch.db");
  sState.lock = std::make_shared<StoreLock>();
  const StoreLock::Outcome lock = sState.lock->Take(sState.path);
  if (lock == StoreLock::Outcome::Unavailable) {
    readWithoutLock();
    sState.lock.reset();
    deliverNotices();
    return;
  }
  std::optional<StoreFile> file;
  std::optional<std::string> printWhenRead;
  if (lock == StoreLock::Outcome::HeldByAnother) {
    // This copy keeps nothing for now, and tries again as the other copy's lease is renewed.
    printWhenRead = PrintOf(sState.path);
    readKeptByAnother(sState.lock->isHeldElsewhere() ? Notice::Kind::InUseElsewhere : Notice::Kind::InUse,
                      sState.lock->whyHeldByAnother());
  } else {
    StoreFile::OpenWithoutSystemLocks(sState.path, sState.lock->isWithoutSystemLocks());
    StoreFile::Contents contents;
    file = read(contents);
    for (const StoredRow& row : contents.rows) sState.values.insert(row);
    if (contents.isDamaged) {
      file.reset();
      setAside(contents);
    }
  }
  sState.writer = std::make_shared<Writer>(sState.path, std::move(file), sState.values, sState.mailbox,
                                           sState.lock, std::move(printWhenRead));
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
  if (left > 0 && !sState.writer->isKeepingTheFile()) {
    Log::Notice("progress cannot be saved: {} not kept when the game ended", countOfChanges(left));
  } else if (left > 0) {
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
