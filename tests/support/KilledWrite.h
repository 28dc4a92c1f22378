// A write through the safe writer whose process dies part way: in a child,
// either just before the finished temporary file is renamed over the old one,
// or while writing it (the file size limit cuts the write with SIGXFSZ).
#pragma once
#include "zellib/platform/SafeWrite.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

namespace zeltest {

// Runs write() in a child that is killed before the rename (beforeRename) or
// once it has written sizeLimit bytes to a file; true when the child died the
// way it was meant to.
inline bool KillDuringWrite(const std::function<void()>& write, bool beforeRename, rlim_t sizeLimit = 4096) {
    pid_t pid = fork();
    if (pid == 0) {
        if (beforeRename) {
            SafeWriteFaults faults;
            faults.beforeRename = [](const char*) { _exit(99); };
            SetSafeWriteFaults(faults);
        } else {
            signal(SIGXFSZ, SIG_DFL);
            rlimit limit{sizeLimit, sizeLimit};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        write();
        _exit(0);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return false;
    return beforeRename ? WIFEXITED(status) && WEXITSTATUS(status) == 99
                        : WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ;
}

} // namespace zeltest
