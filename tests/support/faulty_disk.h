// A SQLite file system over the ordinary one that fails as real disks do, for the store's tests. Installing
// it makes it the default for every file opened afterwards, in this process and in its children.
#pragma once

#include <atomic>
#include <cstdint>

namespace Testing::FaultyDisk {

void Install();

// Writes that would take the open files past this many bytes together fail as a full disk does.
inline std::atomic<int64_t> siRoom = INT64_MAX;
// Files open for reading only, and no file can be made or removed, as on a read-only mount.
inline std::atomic<bool> sbReadOnly = false;
// Each sync takes this long; set back to 0, it also ends a slow sync under way.
inline std::atomic<int> siSyncMs = 0;
// For siSyncMs: a sync that returns only once the test sets it back to 0.
inline constexpr int kiNeverMs = INT32_MAX;
// Syncs so far.
inline std::atomic<int> siSyncs = 0;

}  // namespace Testing::FaultyDisk
