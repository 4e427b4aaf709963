#include "engine/storage/store.h"

#include <map>
#include <optional>
#include <set>
#include <utility>

#include "engine/core/log.h"
#include "engine/storage/store_file.h"

namespace Engine::Store {
namespace {

using namespace std::chrono_literals;
using Kind = StoreError::Kind;

// How long to wait for another running copy of the game. Its own writes take well under a millisecond.
constexpr auto kFramePatience = 50ms;
constexpr auto kClosingPatience = 3000ms;

struct State {
  std::string path;
  std::optional<StoreFile> file;
  std::map<std::string, StoredValue, std::less<>> values;
  // Only these are written, so that another copy's progress is left alone.
  std::set<std::string, std::less<>> unsaved;
  bool commitIsDue = false;
  bool wasBusy = false;
  bool hasComplained = false;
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

void complainOnce(const StoreError& error) {
  if (std::exchange(sState.hasComplained, true)) return;
  Log::Notice("progress cannot be saved in {}: {}", sState.path, error.what());
}

// What this run has set already is newer than the file.
void load(StoreFile file) {
  for (StoredRow& row : file.ReadAll()) sState.values.insert(std::move(row));
  sState.file = std::move(file);
}

void openFile() { load({sState.path, StoreFile::Access::ReadWrite}); }

// Runs `use`. If it finds the file damaged, runs it again with a new one, which gets all that is in memory.
template <class Use>
void replacingDamagedFile(Use use) {
  try {
    use();
  } catch (const StoreError& error) {
    if (error.kind != Kind::Damaged) throw;
    sState.file.reset();
    Log::Notice("{} was damaged and has been set aside as {}", sState.path, StoreFile::SetAside(sState.path));
    for (const auto& [key, value] : sState.values) sState.unsaved.insert(key);
    use();
  }
}

void loadWithoutWriting() {
  try {
    load({sState.path, StoreFile::Access::ReadOnly});
  } catch (const StoreError&) {
    // There is no earlier progress to be had, and the complaint has been made.
  }
  sState.file.reset();
}

void save(std::chrono::milliseconds patience) {
  if (!sState.file) openFile();
  std::vector<StoredRow> rows;
  for (const std::string& key : sState.unsaved) rows.emplace_back(key, sState.values.at(key));
  sState.file->Write(rows, patience);
  sState.unsaved.clear();
}

// A locked file is tried again next frame; after any other failure, with the next change.
void commit(std::chrono::milliseconds patience) {
  sState.commitIsDue = sState.wasBusy = false;
  if (sState.unsaved.empty() || sState.path.empty()) return;
  try {
    replacingDamagedFile([&] { save(patience); });
  } catch (const StoreError& error) {
    sState.commitIsDue = sState.wasBusy = error.kind == Kind::Busy && sState.file;
    if (!sState.wasBusy || patience == kClosingPatience) complainOnce(error);
  }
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

void Open(const std::string& folder, Edition edition) {
  Close();
  if (folder.empty()) return;
  sState.path = folder + (edition == Edition::Headset ? "/headset.db" : "/touch.db");
  try {
    replacingDamagedFile(openFile);
  } catch (const StoreError& error) {
    complainOnce(error);
    loadWithoutWriting();
  }
}

void Commit() {
  if (sState.commitIsDue) commit(sState.wasBusy ? 0ms : kFramePatience);
}

void Close() {
  commit(kClosingPatience);
  sState = {};
}

}  // namespace Engine::Store
