// Runs tests of this same test program once more on an X server of its own
// (xvfb-run), with a real window, optionally under the openbox window manager,
// so that they can keep what the window shows as PNG screenshots in a folder.
#pragma once
#include "tests/support/TestSupport.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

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
    if (windowManager &&
        (!std::filesystem::exists("/usr/bin/openbox") || !std::filesystem::exists("/usr/bin/xprop")))
        return {"openbox or xprop is not installed (packages openbox, x11-utils)", false, ""};
    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0)
        return {"the test program is not found", false, ""};
    TempDir logs;
    const std::filesystem::path started = logs / "started";
    // The window manager is waited for until it has taken the screen (it
    // names its check window on the root), however long a busy machine takes:
    // a window made before would be framed and moved under a running test.
    const std::string waitForManager =
        "openbox & wm=$!; until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do "
        "kill -0 $wm 2>/dev/null || break; sleep 0.05; done; ";
    const std::string command = ": > '" + started.string() + "'; " +
                                (windowManager ? waitForManager : std::string()) + "exec '" + self +
                                "' '--gtest_filter=" + filter + "'";
    // Runs started at once (ctest -j, other suites on the machine) that all
    // look for a free display from one number take the same one, and all but
    // one server fail: each run starts looking at a number of its own, and one
    // whose server did not start is tried again from another.
    static unsigned s_uRuns = 0;
    for (int attempt = 0; attempt < 8; ++attempt) {
        const unsigned spread = (unsigned(getpid()) * 7919u + s_uRuns++ * 104729u) % 30000u;
        const std::string first = std::to_string(1000 + spread);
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
            execl(xvfbRun, xvfbRun, "-n", first.c_str(), "-a", "-s", server.c_str(), "/bin/sh", "-c",
                  command.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        r.log.clear();
        for (unsigned char c : ReadFileBytes(logs / "run.log"))
            r.log += char(c);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 127) {
            r.skipped = "xvfb-run could not start";
            return r;
        }
        if (!std::filesystem::exists(started)) continue;
        r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        return r;
    }
    r.skipped = "no X server could be started";
    return r;
}

// Whether a window manager has taken the X screen the run sees.
inline bool WindowManagerRuns() {
    FILE* in = popen("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null", "r");
    if (!in) return false;
    char line[256] = {};
    const bool found = fgets(line, sizeof line, in) && strstr(line, "window id");
    pclose(in);
    return found;
}

// Pumps the window's events until the X server has answered for it, however
// long a busy server takes: full screen, until the window has the display's
// size; framed, until the window manager (where one runs) has put its frame
// round it.
template <class Pump> void WaitForTheServer(SDL_Window* window, bool fullScreen, Pump pump) {
    SDL_Rect display{};
    SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &display);
    const bool framed = !fullScreen && WindowManagerRuns();
    for (;;) {
        pump();
        int w = 0, h = 0, top = 0;
        SDL_GetWindowSize(window, &w, &h);
        if (fullScreen ? w == display.w && h == display.h
                       : !framed || SDL_GetWindowBordersSize(window, &top, nullptr, nullptr, nullptr) == 0)
            return;
        SDL_Delay(10);
    }
}

// The whole X screen as top-down rows of 0x00RRGGBB, read with xwd from the
// server the run sees (DISPLAY): what a player sees, other windows and all.
// False where xwd is missing or its picture is not 24-bit true colour.
inline bool GrabXScreen(std::vector<uint32_t>& pixels, int* width, int* height) {
    if (!getenv("DISPLAY") || !std::filesystem::exists("/usr/bin/xwd")) return false;
    FILE* in = popen("/usr/bin/xwd -root -silent 2>/dev/null", "r");
    if (!in) return false;
    std::vector<unsigned char> b;
    unsigned char chunk[65536];
    for (size_t n; (n = fread(chunk, 1, sizeof chunk, in)) > 0;)
        b.insert(b.end(), chunk, chunk + n);
    // The exit status is not asked for: the program may have set children aside (SIGCHLD).
    pclose(in);
    if (b.size() < 100) return false;
    // The header is 25 big-endian words, then the window's name, then the colour table.
    auto word = [&](size_t i) {
        return uint32_t(b[i * 4]) << 24 | uint32_t(b[i * 4 + 1]) << 16 | uint32_t(b[i * 4 + 2]) << 8 |
               uint32_t(b[i * 4 + 3]);
    };
    const uint32_t headerSize = word(0), format = word(2), w = word(4), h = word(5), lsbFirst = word(7) == 0,
                   bitsPerPixel = word(11), bytesPerLine = word(12), colours = word(19);
    if (format != 2 || (bitsPerPixel != 24 && bitsPerPixel != 32) || w == 0 || h == 0 || w > 16384 ||
        h > 16384)
        return false;
    // Where windows of other visuals are up, xwd packs the pixels in three bytes.
    const uint32_t step = bitsPerPixel / 8;
    if (bytesPerLine < w * step) return false;
    const size_t start = size_t(headerSize) + size_t(colours) * 12;
    if (b.size() < start + size_t(bytesPerLine) * h) return false;
    pixels.assign(size_t(w) * h, 0);
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) {
            const unsigned char* p = &b[start + size_t(y) * bytesPerLine + size_t(x) * step];
            const uint32_t v =
                lsbFirst ? uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16
                         : uint32_t(p[step - 1]) | uint32_t(p[step - 2]) << 8 | uint32_t(p[step - 3]) << 16;
            pixels[size_t(y) * w + x] = v & 0xFFFFFF;
        }
    *width = int(w);
    *height = int(h);
    return true;
}

// Runs the tests of `filter` on four screens (1920 x 1080 and 1280 x 720, bare
// and under openbox) and checks that each run kept the named screenshots: the
// first screen's in `shots` under the plain names, the others' in
// shots/<prefix>-<size>[-openbox]. Skips the test where Xvfb cannot run; the
// screens under openbox are passed over where it is missing.
inline void CheckScreenshotsOnEveryScreen(const std::string& filter, const std::string& prefix,
                                          const std::vector<std::string>& names) {
    struct Config {
        std::string folder, screen;
        bool windowManager;
    };
    const Config configs[] = {{"", "1920x1080x24", false},
                              {prefix + "-1280x720", "1280x720x24", false},
                              {prefix + "-1920x1080-openbox", "1920x1080x24", true},
                              {prefix + "-1280x720-openbox", "1280x720x24", true}};
    const std::filesystem::path shots = std::filesystem::current_path() / "screenshots";
    for (const Config& c : configs) {
        SCOPED_TRACE(c.screen + (c.windowManager ? " with openbox" : ""));
        const std::filesystem::path dir = shots / c.folder;
        for (const std::string& name : names)
            std::filesystem::remove(dir / name);
        const XvfbResult run = RunUnderXvfb(filter, c.screen, dir, c.windowManager);
        if (!run.skipped.empty()) {
            // The first screen must run wherever Xvfb is; the others need openbox.
            if (!c.windowManager) GTEST_SKIP() << run.skipped;
            continue;
        }
        ASSERT_TRUE(run.ok) << run.log;
        for (const std::string& name : names) {
            const std::filesystem::path file = dir / name;
            ASSERT_TRUE(std::filesystem::exists(file)) << file << "\n" << run.log;
            EXPECT_GT(std::filesystem::file_size(file), 1000u) << file;
            printf("screenshot: %s\n", file.c_str());
        }
    }
}

} // namespace zeltest
