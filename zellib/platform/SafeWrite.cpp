/*
 * Replaces a file in one step: WriteFileSafely fills and flushes a new file beside the target,
 * then renames it over the target and flushes the folder. WriteAll does the writing and obeys the
 * fault settings, which are one process-wide object without a lock, so they must not change during
 * a write.
 */
#include "zellib/platform/SafeWrite.h"

#include "zellib/platform/Debug.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
SafeWriteFaults& Faults() {
    static SafeWriteFaults faults;
    return faults;
}

// With a limit of 10 and 25 bytes to write, the first chunk is cut to 10 and the next pass fails;
// a file of exactly 10 bytes still succeeds, because the loop ends first.
bool WriteAll(int fd, const uint8_t* p, size_t size) {
    const int64_t limit = Faults().failAfterBytes;
    size_t done = 0;
    while (done < size) {
        size_t chunk = size - done;
        if (limit >= 0) {
            if (int64_t(done) >= limit) {
                errno = Faults().failErrno ? Faults().failErrno : ENOSPC;
                return false;
            }
            chunk = std::min<size_t>(chunk, size_t(limit - int64_t(done)));
        }
        ssize_t n = write(fd, p + done, chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        done += size_t(n);
    }
    return true;
}

// Makes the rename itself durable; a failure here loses nothing, the file is in place.
void SyncFolderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}
} // namespace

void SetSafeWriteFaults(const SafeWriteFaults& faults) {
    Faults() = faults;
}
void ClearSafeWriteFaults() {
    Faults() = SafeWriteFaults();
}

bool WriteFileSafely(const std::string& path, const void* data, size_t size) {
    if (path.empty() || (!data && size)) return false;
    const std::string tmp = path + ".tmp";
    // A leftover of a killed run, or anything else at that name, goes first: a
    // link planted there must not lead the write elsewhere.
    unlink(tmp.c_str());
    int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        int error = errno;
        DebugPrintf("Cannot write %s: %s.\n", path.c_str(), strerror(error));
        errno = error;
        return false;
    }
    struct stat old;
    // The rename puts a new inode in the old file's place, so the old permission bits are copied
    // over; a new file keeps 0666 less the umask.
    if (stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) fchmod(fd, old.st_mode & 07777);

    // The flush must come before the rename, or a crash could leave the final name on data that
    // never reached the disc.
    bool ok = WriteAll(fd, static_cast<const uint8_t*>(data), size) && fsync(fd) == 0;
    // Saved now because close, unlink and the logging below may overwrite errno.
    int error = errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && Faults().beforeRename) Faults().beforeRename(tmp.c_str());
    if (ok && rename(tmp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        unlink(tmp.c_str());
        DebugPrintf("Cannot write %s: %s.\n", path.c_str(), strerror(error));
        errno = error;
        return false;
    }
    SyncFolderOf(path);
    return true;
}
