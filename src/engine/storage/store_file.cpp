#include "engine/storage/store_file.h"

#include <fmt/core.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <utility>

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Kind = StoreError::Kind;

// The one table, as the store has always made it; SQLite keeps this text in the file.
constexpr const char* ksOwnTable = "CREATE TABLE entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID";
// Opening a file another program is just recovering does not take longer than this.
constexpr int kiReadingPatienceMs = 1000;

Kind kindOf(int result, int systemError) {
  if (result == SQLITE_IOERR_SHMSIZE) return Kind::Full;
  switch (result & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_PROTOCOL:
      return Kind::Busy;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_ERROR:  // The statements are fixed, so it is the table that does not fit them.
    case SQLITE_CONSTRAINT:
    case SQLITE_MISMATCH:
      return Kind::Damaged;
    case SQLITE_FULL:
      return Kind::Full;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return Kind::ReadOnly;
    default:
      switch (systemError) {
        case ENOSPC:
        case EDQUOT:
          return Kind::Full;
        case EROFS:
        case EACCES:
        case EPERM:
          return Kind::ReadOnly;
        default:
          return Kind::Unavailable;
      }
  }
}

std::string uriOf(const std::string& path, const char* query) {
  std::string uri = "file:";
  for (const unsigned char c : path) uri += fmt::format("%{:02X}", c);
  return query ? uri + "?" + query : uri;
}

// SQLite's own words for a file it cannot open or write seldom say why: it tries again for reading only, and
// that attempt's error is the one kept. The folder says whether it is full or cannot be written.
Kind kindOfFolder(const std::string& path) {
  // A folder that could not be made is the fault of the nearest one there is.
  fs::path existing = fs::path(path).parent_path();
  std::error_code ignored;
  while (!fs::exists(existing, ignored) && existing.has_relative_path()) existing = existing.parent_path();
  const std::string folder = existing.string();
  struct statvfs room {};
  if (statvfs(folder.c_str(), &room) == 0 &&
      ((room.f_files > 0 && room.f_favail == 0) || room.f_bavail == 0)) {
    return Kind::Full;
  }
  if (access(folder.c_str(), W_OK) != 0 && (errno == EROFS || errno == EACCES || errno == EPERM)) {
    return Kind::ReadOnly;
  }
  return Kind::Unavailable;
}

size_t fullLengthOf(const std::string& path) {
  if (path.starts_with('/')) return path.size();
  char folder[PATH_MAX];
  return path.size() + 1 + (getcwd(folder, sizeof folder) ? std::strlen(folder) : size_t(PATH_MAX));
}

// The files to be opened without the system's locks, for both threads.
std::mutex sWithoutSystemLocksMutex;
std::set<std::string> sWithoutSystemLocks;

bool isWithoutSystemLocks(const std::string& path) {
  const std::scoped_lock lock(sWithoutSystemLocksMutex);
  return sWithoutSystemLocks.contains(path);
}

bool hasLog(const std::string& path) {
  std::error_code ignored;
  return fs::file_size(path + "-wal", ignored) > 0 && !ignored;
}

// A file opened through SQLite's own file system, which knows every connection of this process on it: its
// closing drops no lock that they hold, as closing a descriptor of one's own would.
class OwnFile {
 public:
  OwnFile(const std::string& path, int flags, bool isWithoutLocks)
      : mpSystem(sqlite3_vfs_find(isWithoutLocks ? "unix-none" : nullptr)),
        mpName(sqlite3_create_filename(path.c_str(), "", "", 0, nullptr)) {
    if (!mpSystem || !mpName) return;
    mpFile = static_cast<sqlite3_file*>(sqlite3_malloc(mpSystem->szOsFile));
    if (!mpFile) return;
    std::memset(static_cast<void*>(mpFile), 0, size_t(mpSystem->szOsFile));
    int opened = 0;
    if (mpSystem->xOpen(mpSystem, mpName, mpFile, flags, &opened) != SQLITE_OK) {
      if (mpFile->pMethods) mpFile->pMethods->xClose(mpFile);
      mpFile->pMethods = nullptr;
    }
    mbIsReadOnly = (opened & SQLITE_OPEN_READONLY) != 0;
  }
  ~OwnFile() {
    if (mpFile && mpFile->pMethods) {
      mpFile->pMethods->xUnlock(mpFile, SQLITE_LOCK_NONE);
      mpFile->pMethods->xClose(mpFile);
    }
    sqlite3_free(mpFile);
    sqlite3_free_filename(mpName);
  }
  OwnFile(const OwnFile&) = delete;
  OwnFile& operator=(const OwnFile&) = delete;

  // Null if it could not be opened.
  sqlite3_file* get() const { return mpFile && mpFile->pMethods ? mpFile : nullptr; }
  bool isReadOnly() const { return mbIsReadOnly; }

 private:
  sqlite3_vfs* mpSystem;
  sqlite3_filename mpName;
  sqlite3_file* mpFile = nullptr;
  bool mbIsReadOnly = false;
};

// Locks the file at a path as SQLite does before it removes the log of a file it closes: only where no
// connection of any program, this one's included, has the file open in its log's mode, each of which holds a
// shared lock on it for as long as it is open. Held until it ends, so that none opens it meanwhile. Nothing
// at the path is nobody's; a file that can only be opened for reading is locked as far as it can be, which
// shows that nobody is writing it.
class Alone {
 public:
  explicit Alone(const std::string& path)
      : mFile(path, SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_READWRITE, isWithoutSystemLocks(path)) {
    sqlite3_file* const file = mFile.get();
    if (!file) {
      std::error_code missing;
      mbIsAlone = !fs::exists(fs::symlink_status(path, missing)) && !missing;
      return;
    }
    mbIsAlone = file->pMethods->xLock(file, SQLITE_LOCK_SHARED) == SQLITE_OK &&
                (mFile.isReadOnly() || file->pMethods->xLock(file, SQLITE_LOCK_EXCLUSIVE) == SQLITE_OK);
  }

  bool isAlone() const { return mbIsAlone; }

 private:
  OwnFile mFile;
  bool mbIsAlone = false;
};

struct Status {
  bool operator==(const Status&) const = default;
  long size = -1, modified = 0;
};

Status statusOf(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return {};
  return {status.st_size, status.st_mtim.tv_sec * 1'000'000'000L + status.st_mtim.tv_nsec};
}

// A copy of the file, read through SQLite's own file system, and of its log beside it, which holds no lock
// that closing could drop. A copy taken while another program changed either is taken again.
bool copyWithLog(const std::string& path, const std::string& copy) {
  constexpr int kiTries = 3;
  for (int tries = 0; tries < kiTries; ++tries) {
    const Status file = statusOf(path), log = statusOf(path + "-wal");
    {
      const OwnFile source(path, SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_READONLY, false);
      sqlite3_file* const from = source.get();
      sqlite3_int64 size = 0;
      if (!from || from->pMethods->xFileSize(from, &size) != SQLITE_OK) return false;
      std::ofstream to(copy, std::ios::binary | std::ios::trunc);
      std::vector<char> chunk(size_t(1) << 16);
      for (sqlite3_int64 at = 0; at < size && to; at += sqlite3_int64(chunk.size())) {
        const int amount = int(std::min<sqlite3_int64>(sqlite3_int64(chunk.size()), size - at));
        if (from->pMethods->xRead(from, chunk.data(), amount, at) != SQLITE_OK) return false;
        to.write(chunk.data(), amount);
      }
      to.flush();
      if (!to) return false;
    }
    std::error_code error;
    fs::copy_file(path + "-wal", copy + "-wal", fs::copy_options::overwrite_existing, error);
    if (error) return false;
    if (statusOf(path) == file && statusOf(path + "-wal") == log) return true;
  }
  return false;
}

}  // namespace

class StoreFile::Statement {
 public:
  Statement(StoreFile& file, const char* sql) : mFile(file) {
    mFile.check(sqlite3_prepare_v2(file.mDatabase.get(), sql, -1, &mHandle, nullptr));
  }
  ~Statement() { sqlite3_finalize(mHandle); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Whether there is a row to read.
  bool Step() { return mFile.check(sqlite3_step(mHandle)) == SQLITE_ROW; }

  bool IsText(int column) const { return sqlite3_column_type(mHandle, column) == SQLITE_TEXT; }

  void RunWith(const StoredRow& row) {
    bind(1, row.first);
    std::visit([&](const auto& value) { bind(2, value); }, row.second);
    Step();
    sqlite3_reset(mHandle);
  }

  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(mHandle, column));
    return text ? std::string(text, size_t(sqlite3_column_bytes(mHandle, column))) : "";
  }

  // Nothing for a value that the store cannot hold.
  std::optional<StoredValue> Value(int column) const {
    switch (sqlite3_column_type(mHandle, column)) {
      case SQLITE_INTEGER:
        if (!std::in_range<int>(sqlite3_column_int64(mHandle, column))) return std::nullopt;
        return sqlite3_column_int(mHandle, column);
      case SQLITE_FLOAT:
        return float(sqlite3_column_double(mHandle, column));
      case SQLITE_TEXT:
        return Text(column);
      default:
        return std::nullopt;
    }
  }

 private:
  void bind(int index, int value) { mFile.check(sqlite3_bind_int(mHandle, index, value)); }
  void bind(int index, float value) { mFile.check(sqlite3_bind_double(mHandle, index, value)); }
  void bind(int index, const std::string& value) {
    mFile.check(sqlite3_bind_text(mHandle, index, value.data(), int(value.size()), SQLITE_STATIC));
  }

  StoreFile& mFile;
  sqlite3_stmt* mHandle = nullptr;
};

StoreFile::StoreFile(const std::string& path, int flags, const char* query)
    : mDatabase(nullptr, sqlite3_close), mPath(path) {
  // SQLite cannot open a file whose full path is longer than its limit.
  const sqlite3_vfs* const system = sqlite3_vfs_find(nullptr);
  if (system && fullLengthOf(path) >= size_t(system->mxPathname)) {
    throw StoreError(Kind::TooLong, "the folder's path is too long");
  }
  // Without the system's locks SQLite may take none of its own, and one copy alone uses the file: the log's
  // index then lives in this process, which it can only if the file is held alone before the log is first
  // used. The log is left as it is on closing, folded already after each write, so that a copy closing
  // late never empties a log that the next keeper writes.
  const bool isWithoutLocks = isWithoutSystemLocks(path);
  sqlite3* database = nullptr;
  const int result = sqlite3_open_v2(uriOf(path, query).c_str(), &database, flags | SQLITE_OPEN_URI,
                                     isWithoutLocks ? "unix-none" : nullptr);
  mDatabase.reset(database);
  check(result);
  sqlite3_extended_result_codes(database, 1);
  sqlite3_busy_timeout(database, kiReadingPatienceMs);
  if (isWithoutLocks) {
    run("PRAGMA locking_mode = EXCLUSIVE");
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  }
}

void StoreFile::OpenWithoutSystemLocks(const std::string& path, bool isWithout) {
  const std::scoped_lock lock(sWithoutSystemLocksMutex);
  if (isWithout) {
    sWithoutSystemLocks.insert(path);
  } else {
    sWithoutSystemLocks.erase(path);
  }
}

void StoreFile::LetGo(StoreFile&& file) {
  if (file.mDatabase) sqlite3_db_config(file.mDatabase.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  const StoreFile closing(std::move(file));
}

StoreFile::~StoreFile() {
  mDatabase.reset();
  std::error_code ignored;
  if (!mCopyFolder.empty()) fs::remove_all(mCopyFolder, ignored);
}

StoreFile::StoreFile(StoreFile&& other) noexcept
    : mDatabase(std::move(other.mDatabase)),
      mPath(std::move(other.mPath)),
      mFingerprint(std::exchange(other.mFingerprint, std::nullopt)),
      mLog(other.mLog),
      mLogIndex(other.mLogIndex),
      mCopyFolder(std::exchange(other.mCopyFolder, std::string{})),
      mbIsPrepared(other.mbIsPrepared) {}

StoreFile& StoreFile::operator=(StoreFile&& other) noexcept {
  const StoreFile old(std::move(*this));
  mDatabase = std::move(other.mDatabase);
  mPath = std::move(other.mPath);
  mFingerprint = std::exchange(other.mFingerprint, std::nullopt);
  mLog = other.mLog;
  mLogIndex = other.mLogIndex;
  mCopyFolder = std::exchange(other.mCopyFolder, std::string{});
  mbIsPrepared = other.mbIsPrepared;
  return *this;
}

StoreFile StoreFile::ForWriting(const std::string& path) {
  std::error_code ignored;
  fs::create_directories(fs::path(path).parent_path(), ignored);
  StoreFile file(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  file.takeFingerprint();
  return file;
}

// A plain reader honours the log where it can use the index beside it. Without a log there is nothing to
// honour, so the file alone serves; a log that cannot be used in place is used on a copy.
StoreFile StoreFile::ForReading(const std::string& path) {
  std::error_code missing;
  if (!fs::is_regular_file(path, missing)) throw StoreError(Kind::Unavailable, "there is no file to read");
  try {
    StoreFile file(path, SQLITE_OPEN_READONLY, nullptr);
    file.run("SELECT count(*) FROM sqlite_schema");
    return file;
  } catch (const StoreError& error) {
    if (error.kind == Kind::Damaged) throw;
  }
  if (!hasLog(path)) return {path, SQLITE_OPEN_READONLY, "immutable=1"};

  std::string folder = (fs::temp_directory_path() / "zorvane-store-XXXXXX").string();
  if (!mkdtemp(folder.data())) throw StoreError(Kind::Unavailable, "no room for a copy to read");
  const std::string copy = folder + "/store.db";
  std::error_code error;
  if (!copyWithLog(path, copy)) {
    fs::remove_all(folder, error);
    throw StoreError(Kind::Unavailable, "no room for a copy to read");
  }
  try {
    StoreFile file(copy, SQLITE_OPEN_READWRITE, nullptr);
    file.mCopyFolder = folder;
    return file;
  } catch (const StoreError&) {
    fs::remove_all(folder, error);
    throw;
  }
}

StoreFile::Contents StoreFile::Read() {
  Contents contents;
  try {
    if (isEmpty()) return contents;
    contents.isDamaged = contents.isForeign = !hasOwnTable();
    std::vector<StoredRow> rows;
    // Where keys repeat, as they can in a table that is not our own, the last written is the newest.
    // A table of the store's own has no row numbers; another's may, and may repeat keys.
    const char* const select =
        hasRowNumbers() ? "SELECT key, value FROM entries ORDER BY rowid" : "SELECT key, value FROM entries";
    try {
      readRows(select, rows);
    } catch (const StoreError& error) {
      if (error.kind != Kind::Damaged) throw;
      contents.isDamaged = true;
      contents.isForeign = false;
      // What lies beyond the damage may still be reached from the other end.
      std::vector<StoredRow> fromTheEnd;
      try {
        readRows("SELECT key, value FROM entries ORDER BY key DESC", fromTheEnd);
      } catch (const StoreError& again) {
        if (again.kind != Kind::Damaged) throw;
      }
      rows.insert(rows.begin(), fromTheEnd.rbegin(), fromTheEnd.rend());
    }
    std::map<std::string, StoredValue> latest;
    for (StoredRow& row : rows) latest.insert_or_assign(std::move(row.first), std::move(row.second));
    contents.rows.assign(std::make_move_iterator(latest.begin()), std::make_move_iterator(latest.end()));

    Statement verdict(*this, "PRAGMA quick_check(1)");
    if (!verdict.Step() || verdict.Text(0) != "ok") {
      contents.isDamaged = true;
      contents.isForeign = false;
    }
  } catch (const StoreError& error) {
    if (error.kind != Kind::Damaged) throw;
    contents.isDamaged = true;
    contents.isForeign = false;
  }
  // Closing would otherwise fold the log into the damaged file and delete it.
  if (contents.isDamaged) sqlite3_db_config(mDatabase.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // Reading may have rolled back what a crash left half done.
  if (mFingerprint) takeFingerprint();
  return contents;
}

bool StoreFile::isEmpty() {
  Statement objects(*this, "SELECT count(*) FROM sqlite_schema");
  return objects.Step() && objects.Text(0) == "0";
}

// A new file has no table yet; any other table, index, view or trigger is not the store's.
bool StoreFile::hasOwnTable() {
  int objects = 0;
  bool isOwn = true;
  for (Statement schema(*this, "SELECT sql FROM sqlite_schema"); schema.Step(); ++objects) {
    isOwn = isOwn && schema.Text(0) == ksOwnTable;
  }
  return isOwn && objects <= 1;
}

// Asked without raising an error, which would mark the file as damaged.
bool StoreFile::hasRowNumbers() {
  sqlite3_stmt* probe = nullptr;
  const int result = sqlite3_prepare_v2(mDatabase.get(), "SELECT rowid FROM entries", -1, &probe, nullptr);
  sqlite3_finalize(probe);
  return result == SQLITE_OK;
}

// Rows up to the first that cannot be read, and the values the store can hold. The store's keys are text; a
// key of bytes that spell one of them is another's, and must not stand in for it.
void StoreFile::readRows(const char* sql, std::vector<StoredRow>& rows) {
  for (Statement select(*this, sql); select.Step();) {
    if (!select.IsText(0)) continue;
    if (auto value = select.Value(1)) rows.emplace_back(select.Text(0), std::move(*value));
  }
}

bool StoreFile::isReadOnly() const { return sqlite3_db_readonly(mDatabase.get(), "main") == 1; }

void StoreFile::Write(std::span<const StoredRow> rows, int patienceMs) {
  Prepare(patienceMs);
  sqlite3_busy_timeout(mDatabase.get(), patienceMs);
  run("BEGIN IMMEDIATE");
  try {
    Statement insert(*this, "INSERT OR REPLACE INTO entries (key, value) VALUES (?, ?)");
    for (const StoredRow& row : rows) insert.RunWith(row);
    run("COMMIT");
  } catch (const StoreError&) {
    sqlite3_exec(mDatabase.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void StoreFile::FoldLog() {
  sqlite3_busy_timeout(mDatabase.get(), 0);
  sqlite3_wal_checkpoint_v2(mDatabase.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  takeFingerprint();
}

bool StoreFile::isWhereItWas() const {
  if (!mFingerprint) return true;
  const std::optional<Fingerprint> now = fingerprint();
  return now && *now == *mFingerprint;
}

bool StoreFile::isStillAtItsPath() const {
  struct stat status {};
  return !mFingerprint || (stat(mPath.c_str(), &status) == 0 && status.st_dev == mFingerprint->device &&
                           status.st_ino == mFingerprint->inode);
}

// A file gone from its path by now leaves a print that no file matches, so that the next write looks for it.
void StoreFile::takeFingerprint() {
  mFingerprint = fingerprint().value_or(Fingerprint{});
  // The log and its index are opened with the first read, and stay open.
  for (auto [suffix, identity] : {std::pair{"-wal", &mLog}, std::pair{"-shm", &mLogIndex}}) {
    if (!*identity) *identity = identityOf(mPath + suffix);
  }
}

std::optional<StoreFile::Fingerprint> StoreFile::fingerprint() const {
  struct stat status {};
  if (stat(mPath.c_str(), &status) != 0) return std::nullopt;
  Fingerprint print{status.st_dev, status.st_ino, status.st_size,
                    status.st_mtim.tv_sec * 1'000'000'000L + status.st_mtim.tv_nsec, std::string(100, '\0')};
  // The header counts the file's changes, and a copy written over it within the same tick of the clock
  // brings its own; one renamed over it has another inode. It is read through SQLite's own descriptor of the
  // file: closing one of this process's own would drop every lock that the process holds on the file.
  sqlite3_file* file = nullptr;
  sqlite3_int64 size = 0;
  if (sqlite3_file_control(mDatabase.get(), "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
      !file->pMethods || file->pMethods->xFileSize(file, &size) != SQLITE_OK) {
    print.header.clear();
    return print;
  }
  const int result = file->pMethods->xRead(file, print.header.data(), int(print.header.size()), 0);
  print.header.resize(result == SQLITE_OK || result == SQLITE_IOERR_SHORT_READ
                          ? size_t(std::clamp<sqlite3_int64>(size, 0, sqlite3_int64(print.header.size())))
                          : 0);
  return print;
}

std::string StoreFile::HeaderOf(const std::string& path) {
  const OwnFile source(path, SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_READONLY, isWithoutSystemLocks(path));
  sqlite3_file* const file = source.get();
  sqlite3_int64 size = 0;
  if (!file || file->pMethods->xFileSize(file, &size) != SQLITE_OK) return {};
  std::string header(size_t(std::clamp<sqlite3_int64>(size, 0, 100)), '\0');
  if (file->pMethods->xRead(file, header.data(), int(header.size()), 0) != SQLITE_OK) return {};
  return header;
}

std::optional<StoreFile::Identity> StoreFile::identityOf(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  return Identity{status.st_dev, status.st_ino};
}

void StoreFile::Abandon(StoreFile&& file) {
  const std::string path = file.mPath;
  if (file.mDatabase) sqlite3_db_config(file.mDatabase.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  const std::pair<const char*, std::optional<Identity>> logs[] = {{"-wal", file.mLog},
                                                                  {"-shm", file.mLogIndex}};
  { const StoreFile closing(std::move(file)); }
  // A program that uses what stands at the path now uses the log beside it too, which is then its own.
  const Alone alone(path);
  if (!alone.isAlone()) return;
  std::error_code ignored;
  for (const auto& [suffix, identity] : logs) {
    if (identity && identityOf(path + suffix) == identity) fs::remove(path + suffix, ignored);
  }
}

std::string StoreFile::SetAside(const std::string& path) {
  // Held until the file and its logs have all been renamed, so that no program opens the one without the
  // others meanwhile.
  const Alone alone(path);
  if (!alone.isAlone()) throw StoreError(Kind::Busy, "another program has the file open");
  std::error_code error, ignored;
  std::string aside = path + ".damaged";
  for (int n = 2; fs::exists(aside, ignored); ++n) aside = fmt::format("{}.damaged-{}", path, n);
  fs::rename(path, aside, error);
  if (error) throw StoreError(Kind::Unavailable, error.message());
  // A rollback journal left beside it would otherwise be rolled back into the new file.
  for (const char* log : {"-wal", "-shm", "-journal"}) {
    if (fs::exists(path + log, ignored)) fs::rename(path + log, aside + log, ignored);
  }
  return aside;
}

int StoreFile::check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
  Kind kind = kindOf(result, mDatabase ? sqlite3_system_errno(mDatabase.get()) : 0);
  // A file that could only be opened for reading fails at whatever it would have to write beside itself.
  if (kind == Kind::Unavailable && mDatabase && isReadOnly()) kind = Kind::ReadOnly;
  if (kind == Kind::Unavailable) kind = kindOfFolder(mPath);
  // Closing would otherwise fold the log into the damaged file and delete it.
  if (kind == Kind::Damaged) sqlite3_db_config(mDatabase.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  const char* message = mDatabase ? sqlite3_errmsg(mDatabase.get()) : sqlite3_errstr(result);
  throw StoreError(kind, message);
}

void StoreFile::run(const char* sql) {
  for (Statement statement(*this, sql); statement.Step();) {
  }
}

// Every commit is synced to the disk before it counts, log and all, so that a power cut keeps it.
void StoreFile::Prepare(int patienceMs) {
  if (mbIsPrepared) return;
  sqlite3_busy_timeout(mDatabase.get(), patienceMs);
  const bool isLogged = [&] {
    Statement mode(*this, "PRAGMA journal_mode");
    return mode.Step() && mode.Text(0) == "wal";
  }();
  if (!isLogged) {
    // Two programs that switch a new file over at once do not wait for each other by themselves.
    constexpr int kiPauseMs = 10;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds{patienceMs};
    while (true) {
      try {
        run("PRAGMA journal_mode = WAL");
        break;
      } catch (const StoreError& error) {
        if (error.kind != Kind::Busy || std::chrono::steady_clock::now() > deadline) throw;
        sqlite3_sleep(kiPauseMs);
      }
    }
  }
  run("PRAGMA synchronous = FULL");
  if (isEmpty()) {
    run("BEGIN IMMEDIATE");
    try {
      // Another copy of the game may have made it meanwhile.
      if (isEmpty()) {
        run(ksOwnTable);
        run("PRAGMA user_version = 1");
      }
      run("COMMIT");
    } catch (const StoreError&) {
      sqlite3_exec(mDatabase.get(), "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  } else {
    // SQLite syncs the log's folder with the log's first sync after opening it. Done now, it keeps the
    // first find from waiting for it.
    sqlite3_file* log = nullptr;
    sqlite3_file_control(mDatabase.get(), "main", SQLITE_FCNTL_JOURNAL_POINTER, &log);
    if (log && log->pMethods) check(log->pMethods->xSync(log, SQLITE_SYNC_NORMAL));
  }
  mbIsPrepared = true;
  takeFingerprint();
}

}  // namespace Engine
