#include "support/faulty_disk.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

namespace Testing::FaultyDisk {
namespace {

sqlite3_vfs* spReal = nullptr;

struct File {
  sqlite3_file base;
  sqlite3_file* real;  // Allocated just after this.
};

sqlite3_file* real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

std::mutex smOpen;
std::set<sqlite3_file*> saOpen;

sqlite3_int64 sizeOf(sqlite3_file* file) {
  sqlite3_int64 size = 0;
  file->pMethods->xFileSize(file, &size);
  return size;
}

int close(sqlite3_file* file) {
  {
    const std::scoped_lock lock(smOpen);
    saOpen.erase(real(file));
  }
  return real(file)->pMethods->xClose(real(file));
}

int read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
  return real(file)->pMethods->xRead(real(file), buffer, amount, offset);
}

int write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
  if (sbReadOnly) return SQLITE_READONLY;
  {
    const std::scoped_lock lock(smOpen);
    sqlite3_int64 total = 0;
    for (sqlite3_file* open : saOpen) total += open == real(file) ? 0 : sizeOf(open);
    if (total + std::max(sizeOf(real(file)), offset + amount) > siRoom) return SQLITE_FULL;
  }
  return real(file)->pMethods->xWrite(real(file), buffer, amount, offset);
}

int truncate(sqlite3_file* file, sqlite3_int64 size) {
  if (sbReadOnly) return SQLITE_READONLY;
  return real(file)->pMethods->xTruncate(real(file), size);
}

int sync(sqlite3_file* file, int flags) {
  ++siSyncs;
  // A test that makes the disk quick again ends a slow sync under way too, so that no writer outlives it.
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds{siSyncMs};
  while (siSyncMs > 0 && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds{std::min(siSyncMs.load(), 5)});
  }
  return real(file)->pMethods->xSync(real(file), flags);
}

int fileSize(sqlite3_file* file, sqlite3_int64* size) {
  return real(file)->pMethods->xFileSize(real(file), size);
}
int lock(sqlite3_file* file, int level) { return real(file)->pMethods->xLock(real(file), level); }
int unlock(sqlite3_file* file, int level) { return real(file)->pMethods->xUnlock(real(file), level); }
int checkReservedLock(sqlite3_file* file, int* out) {
  return real(file)->pMethods->xCheckReservedLock(real(file), out);
}
int fileControl(sqlite3_file* file, int op, void* arg) {
  return real(file)->pMethods->xFileControl(real(file), op, arg);
}
int sectorSize(sqlite3_file* file) { return real(file)->pMethods->xSectorSize(real(file)); }
int deviceCharacteristics(sqlite3_file* file) {
  return real(file)->pMethods->xDeviceCharacteristics(real(file));
}
int shmMap(sqlite3_file* file, int page, int size, int extend, void volatile** out) {
  return real(file)->pMethods->xShmMap(real(file), page, size, extend, out);
}
int shmLock(sqlite3_file* file, int offset, int n, int flags) {
  return real(file)->pMethods->xShmLock(real(file), offset, n, flags);
}
void shmBarrier(sqlite3_file* file) { real(file)->pMethods->xShmBarrier(real(file)); }
int shmUnmap(sqlite3_file* file, int deleting) {
  return real(file)->pMethods->xShmUnmap(real(file), deleting);
}

sqlite3_io_methods smMethods = {2,
                                close,
                                read,
                                write,
                                truncate,
                                sync,
                                fileSize,
                                lock,
                                unlock,
                                checkReservedLock,
                                fileControl,
                                sectorSize,
                                deviceCharacteristics,
                                shmMap,
                                shmLock,
                                shmBarrier,
                                shmUnmap,
                                nullptr,
                                nullptr};

int open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  auto* wrapper = reinterpret_cast<File*>(file);
  wrapper->base.pMethods = nullptr;
  wrapper->real = reinterpret_cast<sqlite3_file*>(wrapper + 1);
  if (sbReadOnly && (flags & SQLITE_OPEN_READWRITE)) {
    int exists = 0;
    if (!name || spReal->xAccess(spReal, name, SQLITE_ACCESS_EXISTS, &exists) != SQLITE_OK || !exists) {
      return SQLITE_CANTOPEN;
    }
    flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_DELETEONCLOSE)) |
            SQLITE_OPEN_READONLY;
  }
  int result = spReal->xOpen(spReal, name, wrapper->real, flags, outFlags);
  if (result != SQLITE_OK) return result;
  (void)vfs;
  wrapper->base.pMethods = &smMethods;
  const std::scoped_lock lock(smOpen);
  saOpen.insert(wrapper->real);
  return SQLITE_OK;
}

int remove(sqlite3_vfs*, const char* name, int syncFolder) {
  if (sbReadOnly) return SQLITE_IOERR_DELETE;
  return spReal->xDelete(spReal, name, syncFolder);
}
int access(sqlite3_vfs*, const char* name, int flags, int* out) {
  return spReal->xAccess(spReal, name, flags, out);
}
int fullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  return spReal->xFullPathname(spReal, name, size, out);
}
int randomness(sqlite3_vfs*, int size, char* out) { return spReal->xRandomness(spReal, size, out); }
int sleep(sqlite3_vfs*, int microseconds) { return spReal->xSleep(spReal, microseconds); }
int currentTime(sqlite3_vfs*, double* out) { return spReal->xCurrentTime(spReal, out); }
int lastError(sqlite3_vfs*, int size, char* out) { return spReal->xGetLastError(spReal, size, out); }
int currentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return spReal->xCurrentTimeInt64(spReal, out); }

sqlite3_vfs smVfs;

}  // namespace

void Install() {
  if (spReal) return;
  spReal = sqlite3_vfs_find(nullptr);
  if (!spReal) throw std::runtime_error("SQLite has no file system");
  smVfs = {};
  smVfs.iVersion = 2;
  smVfs.szOsFile = int(sizeof(File)) + spReal->szOsFile;
  smVfs.mxPathname = spReal->mxPathname;
  smVfs.zName = "faulty";
  smVfs.xOpen = open;
  smVfs.xDelete = remove;
  smVfs.xAccess = access;
  smVfs.xFullPathname = fullPathname;
  smVfs.xRandomness = randomness;
  smVfs.xSleep = sleep;
  smVfs.xCurrentTime = currentTime;
  smVfs.xGetLastError = lastError;
  smVfs.xCurrentTimeInt64 = currentTimeInt64;
  sqlite3_vfs_register(&smVfs, 1);
}

}  // namespace Testing::FaultyDisk
