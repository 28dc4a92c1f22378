// Runs tests of this same test program once more on an X server of its own
// (xvfb-run), with a real window, optionally under the openbox window manager,
// so that they can keep what the window shows as PNG screenshots in a folder.
#pragma once
#include "tests/support/TestSupport.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace zeltest {

struct XvfbResult {
    std::string skipped; // why it could not run, or empty
    bool ok = false;     // it ran and every test passed
    std::string log;     // what the run printed
};

// `screen` as Xvfb takes it ("1920x1080x24"); the run sees ZEL_SCREENSHOT_DIR = shots.
inline XvfbResult RunUnderXvfb(const std::string& filter, const std::string& screen,
                               const std::filesystem::path& shots, bool windowManager = false) {
    XvfbResult r;
    const char* xvfbRun = "/usr/bin/xvfb-run";
    if (getenv("ZEL_SCREENSHOT_DIR")) return {"this is the run inside Xvfb", false, ""};
    if (!std::filesystem::exists(xvfbRun)) return {"xvfb-run is not installed (package xvfb)", false, ""};
    if (windowManager && !std::filesystem::exists("/usr/bin/openbox"))
        return {"openbox is not installed", false, ""};
    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0)
        return {"the test program is not found", false, ""};
    TempDir logs;
    const std::string command = std::string(windowManager ? "openbox & sleep 1; " : "") + "exec '" + self +
                                "' '--gtest_filter=" + filter + "'";
    pid_t pid = fork();
    if (pid == 0) {
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("ZEL_SCREENSHOT_DIR", shots.c_str(), 1);
        // The X and GL libraries keep what they load to the end; the headless
        // run is the one whose memory is checked.
        std::string asan = getenv("ASAN_OPTIONS") ? getenv("ASAN_OPTIONS") : "";
        setenv("ASAN_OPTIONS", (asan.empty() ? "detect_leaks=0" : asan + ":detect_leaks=0").c_str(), 1);
        FILE* out = fopen((logs / "run.log").c_str(), "w");
        if (out) {
            dup2(fileno(out), 1);
            dup2(fileno(out), 2);
        }
        const std::string server = "-screen 0 " + screen + " -nolisten tcp";
        execl(xvfbRun, xvfbRun, "-a", "-s", server.c_str(), "/bin/sh", "-c", command.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    for (unsigned char c : ReadFileBytes(logs / "run.log"))
        r.log += char(c);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127) {
        r.skipped = "xvfb-run could not start";
        return r;
    }
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return r;
}

} // namespace zeltest
