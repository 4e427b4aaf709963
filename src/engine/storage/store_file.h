// The SQLite file behind the key-value store: one table of keys and values, with a write-ahead log that is
// folded back into the file after every commit.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/errors.h"

struct sqlite3;

namespace Engine {

using StoredValue = std::variant<int, float, std::string>;
using StoredRow = std::pair<std::string, StoredValue>;

struct StoreError : Error {
  // Why a file cannot be read or written. Full, ReadOnly and TooLong are worth telling the player as they
  // are.
  enum class Kind { Busy, Damaged, Full, ReadOnly, TooLong, Unavailable };

  StoreError(Kind cause, const std::string& message) : Error(message), kind(cause) {}
  Kind kind;
};

// Every operation throws StoreError if it fails.
class StoreFile {
 public:
  // Opens the file for reading and, where that can be done, for writing. For writing, the file and its folder
  // are made if they are missing; nothing is written yet.
  static StoreFile ForWriting(const std::string& path);
  // Nothing is written beside the file, yet the log of a run that did not end is honoured.
  static StoreFile ForReading(const std::string& path);
  // For a folder whose file system refuses locks: the file at `path` is then opened so that it needs none,
  // its log kept in this process's memory rather than in a shared file beside it. Only a copy that holds
  // the store's own lock may do so.
  static void OpenWithoutSystemLocks(const std::string& path, bool isWithout);

  StoreFile(StoreFile&& other) noexcept;
  StoreFile& operator=(StoreFile&& other) noexcept;
  ~StoreFile();

  struct Contents {
    // Values of a type that the store cannot hold are left out.
    std::vector<StoredRow> rows;
    // The file fails its check, or its table is not the one this store makes. What could be read is in
    // `rows`.
    bool isDamaged = false;
    // Of a damaged file: it reads whole, but its tables were made by another program.
    bool isForeign = false;
  };
  // Every row that can be read, even from a damaged file. Throws only if the file cannot be read at all.
  Contents Read();

  bool isReadOnly() const;
  // Sets the file up for writing, making its table if it has none, so that a first write costs no more
  // than any other. Write does it too if it has not been done.
  void Prepare(int patienceMs);
  // All or nothing, and on the disk when it returns. Waits no longer than `patienceMs` for another program.
  void Write(std::span<const StoredRow> rows, int patienceMs);
  // Folds the log back into the file, which keeps the store little bigger than its rows. If a reader is in
  // the way, or there is no room for the file to grow, the rows are safe in the log and the next time tries
  // again.
  void FoldLog();

  // Whether the file at the path is still the one opened, unchanged since it was opened or last written:
  // not removed, renamed, replaced or written by anyone else.
  bool isWhereItWas() const;
  // Only whether the path still leads to the file that was opened; a write of its own may change the rest.
  bool isStillAtItsPath() const;
  // For a file that has been replaced or written by another: closes it without folding its log into
  // whatever stands at the path now, and removes that log, whose pages belong to the file that was. A log
  // that is no longer the one this file used, or that another program uses now, is left as it is.
  static void Abandon(StoreFile&& file);

  // For a copy that no longer keeps the file: closes it and leaves its log, which may be another copy's
  // by now, as it is.
  static void LetGo(StoreFile&& file);

  // The first 100 bytes of the file at the path, read through SQLite's own file system, so that closing it
  // drops no lock that a connection of this process holds on the file. Empty where it cannot be read.
  static std::string HeaderOf(const std::string& path);

  // Renames a closed file and its log to a name not yet taken, and answers with that name. Throws Busy
  // while another program has the file open.
  static std::string SetAside(const std::string& path);

 private:
  class Statement;

  StoreFile(const std::string& path, int flags, const char* query);
  int check(int result) const;
  void run(const char* sql);
  bool isEmpty();
  bool hasOwnTable();
  bool hasRowNumbers();
  void readRows(const char* sql, std::vector<StoredRow>& rows);
  // What `isWhereItWas` compares: what identifies the file and what it holds. Not the time of its last
  // change, which a new mode, owner or attribute moves too.
  struct Fingerprint {
    bool operator==(const Fingerprint&) const = default;
    unsigned long device = 0, inode = 0;
    long size = 0, modified = 0;
    std::string header;
  };
  std::optional<Fingerprint> fingerprint() const;
  void takeFingerprint();
  // Which file stands at a path, such as the log beside this one.
  struct Identity {
    bool operator==(const Identity&) const = default;
    unsigned long device = 0, inode = 0;
  };
  static std::optional<Identity> identityOf(const std::string& path);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> mDatabase;
  std::string mPath;
  std::optional<Fingerprint> mFingerprint;  // Of a file opened for writing.
  // The log and its index that the connection uses, as first seen at their paths.
  std::optional<Identity> mLog, mLogIndex;
  std::string mCopyFolder;  // A copy opened in place of a file that could not be read where it is.
  bool mbIsPrepared = false;
};

}  // namespace Engine
