/*
 * Starts a detached program by forking twice and learns through a pipe whether it really ran.
 * SpawnDetached finds the program with FindProgramInPath, unless a spawn service is installed and
 * takes the whole call. The parent reaps the first child, then reads the pipe until end of file or
 * an error number.
 */
#include "zellib/platform/Spawn.h"

#include "zellib/platform/Debug.h"
#include "zellib/platform/SystemServices.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
bool IsExecutableFile(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}
} // namespace

std::string FindProgramInPath(const char* name) {
    if (!name || !*name) return {};
    if (strchr(name, '/')) return IsExecutableFile(name) ? std::string(name) : std::string();
    const char* path = getenv("PATH");
    std::string dirs = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    // For "/a:/b", start goes 0, 3, 6 and stops past size 5. Empty entries are skipped, not taken
    // as the current directory.
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string dir = dirs.substr(start, end - start);
        if (!dir.empty()) {
            std::string full = dir + "/" + name;
            if (IsExecutableFile(full)) return full;
        }
        start = end + 1;
    }
    return {};
}

bool SpawnDetached(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    if (const SystemServices& s = GetSystemServices(); s.spawn) return s.spawn(argv);
    std::string program = FindProgramInPath(argv[0].c_str());
    if (program.empty()) {
        DebugPrintf("Cannot start %s: not found\n", argv[0].c_str());
        return false;
    }
    // Everything the children need is prepared before forking.
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    // A pipe closed on exec tells whether the grandchild's exec succeeded.
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return false;
    pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        return false;
    }
    if (child == 0) {
        // The intermediate child forks the program and leaves at once, so the
        // program is adopted by init and nobody has to wait for it.
        close(fds[0]);
        pid_t grandchild = fork();
        if (grandchild == 0) {
            setsid();
            execv(program.c_str(), args.data());
            int err = errno;
            ssize_t ignored = write(fds[1], &err, sizeof err);
            (void)ignored;
            // _exit skips the exit handlers and stdio buffers copied from the parent, which would
            // otherwise run or be flushed twice.
            _exit(127);
        }
        _exit(grandchild < 0 ? 1 : 0);
    }
    // While the parent held this write end open, the read below would never see end of file.
    close(fds[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int err = 0;
    ssize_t n;
    while ((n = read(fds[0], &err, sizeof err)) < 0 && errno == EINTR) {
    }
    close(fds[0]);
    // A successful exec closes the pipe, so n is 0; a failed one sends its errno, so n > 0. A
    // failed second fork also gives 0, which is why the exit status is tested too.
    bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && n == 0;
    if (!ok) DebugPrintf("Cannot start %s: %s\n", program.c_str(), n > 0 ? strerror(err) : "fork failed");
    return ok;
}
