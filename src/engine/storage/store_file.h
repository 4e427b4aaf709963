// The SQLite file behind the key-value store.
#pragma once

#include <chrono>
#include <memory>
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
  enum class Kind { Busy, Damaged, Unavailable };

  StoreError(Kind cause, const std::string& message) : Error(message), kind(cause) {}
  Kind kind;
};

// Every operation throws StoreError if it fails.
class StoreFile {
 public:
  enum class Access { ReadWrite, ReadOnly };

  // For writing, the file and its folder are made if they are missing.
  StoreFile(const std::string& path, Access access);

  // Checks the whole file on the way.
  std::vector<StoredRow> ReadAll();
  // All or nothing. Waits no longer than `patience` for another program's write to end.
  void Write(std::span<const StoredRow> rows, std::chrono::milliseconds patience);

  // Renames a closed file and its journal to a name not yet taken, and answers with that name.
  static std::string SetAside(const std::string& path);

 private:
  class Statement;

  int check(int result) const;
  void run(const char* sql);
  void prepareForWriting();

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> mDatabase;
};

}  // namespace Engine
