/*
 * Takes an exclusive lock on a file without waiting and keeps it through the open descriptor in
 * m_iFd; closing that descriptor gives the lock up.
 */
#include "shell/SingleInstance.h"

#include "zellib/platform/Debug.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

bool SingleInstanceLock::Acquire(const std::filesystem::path& folder, const std::string& name) {
    Release();
    m_bOtherCopy = false;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::filesystem::path file = folder / LockFileName(name);
    // O_CLOEXEC matters: a program started from this one would otherwise inherit the descriptor
    // and could keep the lock alive.
    int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        DebugPrintf("Cannot open %s: %s\n", file.c_str(), strerror(errno));
        return true;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since close may overwrite errno.
        int err = errno;
        close(fd);
        if (err == EWOULDBLOCK) {
            m_bOtherCopy = true;
            return false;
        }
        // Other failures let the program start unlocked: the result is true, but IsHeld() stays
        // false.
        DebugPrintf("Cannot lock %s: %s\n", file.c_str(), strerror(err));
        return true;
    }
    m_iFd = fd;
    return true;
}

void SingleInstanceLock::Release() {
    if (m_iFd >= 0) close(m_iFd);
    m_iFd = -1;
}

std::filesystem::path GetRuntimeFolder(const std::filesystem::path& fallback) {
    const char* dir = getenv("XDG_RUNTIME_DIR");
    if (dir && *dir == '/') {
        std::error_code ec;
        if (std::filesystem::is_directory(dir, ec)) return dir;
    }
    return fallback;
}
