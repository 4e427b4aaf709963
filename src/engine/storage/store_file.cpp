#include "engine/storage/store_file.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <utility>

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Kind = StoreError::Kind;

constexpr int kiOpeningPatienceMs = 3000;

Kind kindOf(int result) {
  switch (result & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_PROTOCOL:
      return Kind::Busy;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_ERROR:  // The statements are fixed, so it is the table that does not fit them.
      return Kind::Damaged;
    default:
      return Kind::Unavailable;
  }
}

// An ordinary reader needs to write beside the file; an "immutable" one does not.
std::string uriOf(const std::string& path, StoreFile::Access access) {
  std::string uri = "file:";
  for (const unsigned char c : path) uri += fmt::format("%{:02X}", c);
  return access == StoreFile::Access::ReadOnly ? uri + "?immutable=1" : uri;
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

StoreFile::StoreFile(const std::string& path, Access access) : mDatabase(nullptr, sqlite3_close) {
  const bool writing = access == Access::ReadWrite;
  std::error_code ignored;
  if (writing) fs::create_directories(fs::path(path).parent_path(), ignored);

  sqlite3* database = nullptr;
  const int flags = writing ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
  const int result =
      sqlite3_open_v2(uriOf(path, access).c_str(), &database, flags | SQLITE_OPEN_URI, nullptr);
  mDatabase.reset(database);
  check(result);
  sqlite3_busy_timeout(database, kiOpeningPatienceMs);
  if (writing) prepareForWriting();
}

std::vector<StoredRow> StoreFile::ReadAll() {
  if (Statement verdict(*this, "PRAGMA quick_check(1)"); !verdict.Step() || verdict.Text(0) != "ok") {
    check(SQLITE_CORRUPT);
  }
  std::vector<StoredRow> rows;
  for (Statement select(*this, "SELECT key, value FROM entries"); select.Step();) {
    if (auto value = select.Value(1)) rows.emplace_back(select.Text(0), std::move(*value));
  }
  return rows;
}

void StoreFile::Write(std::span<const StoredRow> rows, std::chrono::milliseconds patience) {
  sqlite3_busy_timeout(mDatabase.get(), int(patience.count()));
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

std::string StoreFile::SetAside(const std::string& path) {
  std::error_code error, ignored;
  std::string aside = path + ".damaged";
  for (int n = 2; fs::exists(aside, ignored); ++n) aside = fmt::format("{}.damaged-{}", path, n);
  fs::rename(path, aside, error);
  if (error) throw StoreError(Kind::Unavailable, error.message());
  for (const char* journal : {"-wal", "-shm"}) fs::rename(path + journal, aside + journal, ignored);
  return aside;
}

int StoreFile::check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
  const Kind kind = kindOf(result);
  // Closing would otherwise fold the journal into the damaged file and delete it.
  if (kind == Kind::Damaged) sqlite3_db_config(mDatabase.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  throw StoreError(kind, sqlite3_errstr(result));
}

void StoreFile::run(const char* sql) { check(sqlite3_exec(mDatabase.get(), sql, nullptr, nullptr, nullptr)); }

// With a write-ahead log a commit is one append that does not wait for the disk, yet outlives the process.
void StoreFile::prepareForWriting() {
  // Two programs that switch a new file over at once do not wait for each other by themselves.
  constexpr int kiPauseMs = 10;
  int result = SQLITE_BUSY;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds{kiOpeningPatienceMs};
  while (true) {
    result = sqlite3_exec(mDatabase.get(), "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
    if (kindOf(result) != Kind::Busy || std::chrono::steady_clock::now() > deadline) break;
    sqlite3_sleep(kiPauseMs);
  }
  check(result);
  run("PRAGMA synchronous = NORMAL");
  run("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
  // Starting the log does wait for the disk, so a write that changes nothing starts it now, before any frame.
  run("PRAGMA user_version = 1");
}

}  // namespace Engine
