// A folder that passes everything through to another, but refuses every lock with ENOLCK, as a network folder
// does whose server runs no lock service. Usage: lockless-folder BACKING MOUNTPOINT [fuse options]. It stays
// in the foreground until the mount point is unmounted.
#define FUSE_USE_VERSION 35

#include <dirent.h>
#include <fcntl.h>
#include <fuse.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
// The backing folder, opened once by main before the mount and used as the base for all relative
// paths. As it is a descriptor and not a path, it would still lead to the real folder if the mount
// covered it.
int gBacking = -1;
}  // namespace

namespace pass {

// Paths from the mount's root, made relative to the backing folder.
const char* relative(const char* path) { return path[1] == '\0' ? "." : path + 1; }

// FUSE wants zero or a negative error number. Only for calls whose success carries no value: read
// and write return their byte counts themselves.
int result(int answer) { return answer < 0 ? -errno : 0; }

void* init(fuse_conn_info* connection, fuse_config* config) {
  (void)connection;
  // Passes on the inode numbers of the backing files, so hard links to one file can still be
  // recognised as such.
  config->use_ino = 1;
  // The kernel asks again rather than trusting what it has seen, so that changes made beside it show at once.
  config->entry_timeout = config->attr_timeout = config->negative_timeout = 0;
  // With this off, cached contents are dropped when a file is opened again, so a change made
  // beside the mount is read.
  config->kernel_cache = 0;
  config->direct_io = 0;
  return nullptr;
}

int getattr(const char* path, struct stat* status, fuse_file_info* file) {
  // An open file is asked through its descriptor, which stays right even if its name has changed.
  // The same choice is made wherever a handle may be passed.
  if (file) return result(fstat(int(file->fh), status));
  // A symbolic link is described itself; following it is the kernel's work.
  return result(fstatat(gBacking, relative(path), status, AT_SYMLINK_NOFOLLOW));
}

int access(const char* path, int mask) { return result(faccessat(gBacking, relative(path), mask, 0)); }

int readlink(const char* path, char* buffer, size_t size) {
  // readlinkat adds no terminator, so one byte is kept for it: a buffer of 10 takes 9 bytes of
  // target, and a longer target is cut.
  const ssize_t length = readlinkat(gBacking, relative(path), buffer, size - 1);
  if (length < 0) return -errno;
  buffer[length] = '\0';
  return 0;
}

int readdir(const char* path, void* buffer, fuse_fill_dir_t fill, off_t, fuse_file_info*,
            fuse_readdir_flags) {
  const int descriptor = openat(gBacking, relative(path), O_RDONLY | O_DIRECTORY);
  if (descriptor < 0) return -errno;
  DIR* folder = fdopendir(descriptor);
  if (!folder) {
    close(descriptor);
    return -errno;
  }
  // The :: is needed, since a bare readdir would mean the function we are in.
  while (const dirent* entry = ::readdir(folder)) {
    struct stat status {};
    status.st_ino = entry->d_ino;
    // The directory entry's type is the file type part of a mode, moved down by 12 bits: a
    // folder's 4 becomes octal 040000, which is S_IFDIR.
    status.st_mode = mode_t(entry->d_type) << 12;
    // Offset 0 means that the whole listing is given in one go; a non-zero answer says that the
    // buffer takes no more.
    if (fill(buffer, entry->d_name, &status, 0, fuse_fill_dir_flags(0))) break;
  }
  closedir(folder);
  return 0;
}

int mkdir(const char* path, mode_t mode) { return result(mkdirat(gBacking, relative(path), mode)); }
int unlink(const char* path) { return result(unlinkat(gBacking, relative(path), 0)); }
int rmdir(const char* path) { return result(unlinkat(gBacking, relative(path), AT_REMOVEDIR)); }
int symlink(const char* target, const char* path) {
  // The target is stored as it was given. It is the link's text, not a path in this mount, so it
  // must not go through relative.
  return result(symlinkat(target, gBacking, relative(path)));
}
int link(const char* from, const char* to) {
  return result(linkat(gBacking, relative(from), gBacking, relative(to), 0));
}

int rename(const char* from, const char* to, unsigned int flags) {
  // renameat2 rather than renameat, so that flags such as RENAME_NOREPLACE reach the backing
  // folder and are not lost.
  return result(renameat2(gBacking, relative(from), gBacking, relative(to), flags));
}

int chmod(const char* path, mode_t mode, fuse_file_info* file) {
  if (file) return result(fchmod(int(file->fh), mode));
  return result(fchmodat(gBacking, relative(path), mode, 0));
}

int chown(const char* path, uid_t user, gid_t group, fuse_file_info* file) {
  if (file) return result(fchown(int(file->fh), user, group));
  return result(fchownat(gBacking, relative(path), user, group, AT_SYMLINK_NOFOLLOW));
}

int truncate(const char* path, off_t size, fuse_file_info* file) {
  if (file) return result(ftruncate(int(file->fh), size));
  const int descriptor = openat(gBacking, relative(path), O_WRONLY);
  if (descriptor < 0) return -errno;
  // The answer is taken before the close, which could change errno.
  const int answer = result(ftruncate(descriptor, size));
  close(descriptor);
  return answer;
}

int utimens(const char* path, const timespec times[2], fuse_file_info* file) {
  if (file) return result(futimens(int(file->fh), times));
  return result(utimensat(gBacking, relative(path), times, AT_SYMLINK_NOFOLLOW));
}

int create(const char* path, mode_t mode, fuse_file_info* file) {
  const int descriptor = openat(gBacking, relative(path), file->flags, mode);
  if (descriptor < 0) return -errno;
  // The descriptor travels in the handle to every later call on this file, and release closes it.
  file->fh = uint64_t(descriptor);
  return 0;
}

int open(const char* path, fuse_file_info* file) {
  const int descriptor = openat(gBacking, relative(path), file->flags);
  if (descriptor < 0) return -errno;
  file->fh = uint64_t(descriptor);
  return 0;
}

int read(const char*, char* buffer, size_t size, off_t offset, fuse_file_info* file) {
  // Reads at the given offset without moving a file position. Zero means the end of the file.
  const ssize_t got = pread(int(file->fh), buffer, size, offset);
  return got < 0 ? -errno : int(got);
}

int write(const char*, const char* buffer, size_t size, off_t offset, fuse_file_info* file) {
  const ssize_t put = pwrite(int(file->fh), buffer, size, offset);
  return put < 0 ? -errno : int(put);
}

int statfs(const char*, struct statvfs* room) { return result(fstatvfs(gBacking, room)); }

int release(const char*, fuse_file_info* file) {
  close(int(file->fh));
  return 0;
}

int fsync(const char*, int onlyData, fuse_file_info* file) {
  return result(onlyData ? fdatasync(int(file->fh)) : ::fsync(int(file->fh)));
}

int fallocate(const char*, int mode, off_t offset, off_t length, fuse_file_info* file) {
  // posix_fallocate can only reserve space, so other modes, such as punching holes, are refused.
  if (mode != 0) return -EOPNOTSUPP;
  // It returns the error number instead of setting errno, so the number is negated here and does
  // not go through result.
  return -posix_fallocate(int(file->fh), offset, length);
}

// What a folder without a lock service answers.
int lock(const char*, fuse_file_info*, int, struct flock*) { return -ENOLCK; }
// Both kinds of lock need a handler. Without one, the kernel would manage the locks itself and
// grant them.
int flock(const char*, fuse_file_info*, int) { return -ENOLCK; }

}  // namespace pass

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s BACKING MOUNTPOINT [fuse options]\n", argv[0]);
    return 2;
  }
  gBacking = open(argv[1], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (gBacking < 0) {
    std::perror(argv[1]);
    return 1;
  }
  // The caller's umask has already been applied to the modes that arrive here. A second one would
  // take away more: 0644 would become 0640 under a umask of 027.
  umask(0);
  fuse_operations operations{};
  operations.init = pass::init;
  operations.getattr = pass::getattr;
  operations.access = pass::access;
  operations.readlink = pass::readlink;
  operations.readdir = pass::readdir;
  operations.mkdir = pass::mkdir;
  operations.unlink = pass::unlink;
  operations.rmdir = pass::rmdir;
  operations.symlink = pass::symlink;
  operations.link = pass::link;
  operations.rename = pass::rename;
  operations.chmod = pass::chmod;
  operations.chown = pass::chown;
  operations.truncate = pass::truncate;
  operations.utimens = pass::utimens;
  operations.create = pass::create;
  operations.open = pass::open;
  operations.read = pass::read;
  operations.write = pass::write;
  operations.statfs = pass::statfs;
  operations.release = pass::release;
  operations.fsync = pass::fsync;
  operations.fallocate = pass::fallocate;
  operations.lock = pass::lock;
  operations.flock = pass::flock;

  // fuse_main must not see BACKING, so the mount point moves up to first place: "BACKING
  // MOUNTPOINT -o ro" becomes "MOUNTPOINT -f -s -o ro". The -s keeps to one thread, so the
  // handlers run one at a time.
  std::vector<char*> arguments{argv[0], argv[2], const_cast<char*>("-f"), const_cast<char*>("-s")};
  for (int i = 3; i < argc; ++i) arguments.push_back(argv[i]);
  return fuse_main(int(arguments.size()), arguments.data(), &operations, nullptr);
}
