// Runs the built program itself: headless for the single-instance check, and
// under Xvfb for a screenshot of its window.
#include "tests/support/TestSupport.h"
#include "zellib/platform/Bytes.h"
#include "zellib/platform/PRF.h"
#include "zellib/platform/Resource.h"
#include "zellib/platform/TSprite.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace zeltest;
namespace fs = std::filesystem;

namespace {

// Starts a program with extra environment variables; its output goes to log.
pid_t Start(const std::vector<std::string>& argv, const std::vector<std::string>& env, const fs::path& log) {
    pid_t pid = fork();
    if (pid == 0) {
        for (const std::string& e : env)
            putenv(strdup(e.c_str()));
        FILE* out = fopen(log.c_str(), "w");
        if (out) {
            dup2(fileno(out), 1);
            dup2(fileno(out), 2);
        }
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    return pid;
}

// The exit status, -1 when the program did not end within the time, -2 when
// it was waited for already.
int WaitFor(pid_t pid, int ms) {
    for (int waited = 0; waited <= ms; waited += 10) {
        int status = 0;
        pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        if (r < 0) return -2;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
}

void Stop(pid_t pid) {
    if (WaitFor(pid, 0) != -1) return;
    kill(pid, SIGTERM);
    if (WaitFor(pid, 3000) == -1) {
        kill(pid, SIGKILL);
        WaitFor(pid, 1000);
    }
}

// What a copy wrote, for a failure's message.
std::string LogText(const fs::path& log) {
    std::string text;
    for (unsigned char c : ReadFileBytes(log))
        text += char(c);
    return text;
}

bool WaitForFile(const fs::path& p, int ms) {
    for (int waited = 0; waited <= ms; waited += 20) {
        if (fs::exists(p)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

struct Environment {
    TempDir dir;
    std::vector<std::string> vars;
    Environment() {
        fs::create_directories(dir / "run");
        vars = {"XDG_DATA_HOME=" + dir.Path().string(), "XDG_RUNTIME_DIR=" + (dir / "run").string()};
    }
    fs::path Settings() const { return dir / "dovra-casino-6" / "Dovra Casino 6.ini"; }
};

// An XWD screenshot of the whole screen (3 or 4 bytes a pixel, either byte order).
struct Screenshot {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels; // 0x00RRGGBB

    bool Load(const fs::path& file) {
        std::vector<unsigned char> b = ReadFileBytes(file);
        if (b.size() < 100) return false;
        // The screenshot (XWD) is big-endian.
        auto u32 = [&](size_t at) { return LoadBE32(b.data() + at); };
        uint32_t headerSize = u32(0), depth = u32(12), w = u32(16), h = u32(20), byteOrder = u32(28);
        uint32_t bitsPerPixel = u32(44), bytesPerLine = u32(48), colours = u32(76);
        if (depth < 24 || w == 0 || h == 0 || (bitsPerPixel != 24 && bitsPerPixel != 32)) return false;
        size_t bytes = bitsPerPixel / 8;
        size_t start = size_t(headerSize) + size_t(colours) * 12;
        if (start + size_t(bytesPerLine) * h > b.size()) return false;
        width = int(w);
        height = int(h);
        pixels.resize(size_t(w) * h);
        for (uint32_t y = 0; y < h; ++y)
            for (uint32_t x = 0; x < w; ++x) {
                const unsigned char* p = &b[start + size_t(y) * bytesPerLine + size_t(x) * bytes];
                uint32_t v = byteOrder == 0 ? (uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16)
                                            : (uint32_t(p[bytes - 1]) | uint32_t(p[bytes - 2]) << 8 |
                                               uint32_t(p[bytes - 3]) << 16);
                pixels[size_t(y) * w + x] = v & 0xFFFFFF;
            }
        return true;
    }
    uint32_t At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

// The first room's picture from the built archive, as 0x00RRGGBB.
bool LoadPicture(int number, int* w, int* h, std::vector<uint32_t>& out) {
    PRF prf;
    if (!prf.Open((DataDir() / "Dovra Casino 6.prf").c_str(), "rb")) return false;
    uint8_t* data = nullptr;
    uint32_t size = 0;
    if (!prf.ReadResource(kResTEX, number, &data, &size)) return false;
    TSprite sprite(kResTEX, number, data, size);
    delete[] data;
    if (sprite.GetNumLoops() == 0) return false;
    *w = sprite.GetWidth(0, 0);
    *h = sprite.GetHeight(0, 0);
    std::vector<uint8_t> rgba(size_t(*w) * size_t(*h) * 4);
    if (!sprite.DecodeCel(0, 0, rgba.data())) return false;
    out.resize(size_t(*w) * size_t(*h));
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = uint32_t(rgba[i * 4]) << 16 | uint32_t(rgba[i * 4 + 1]) << 8 | rgba[i * 4 + 2];
    return true;
}

} // namespace

TEST(Program, ASecondCopyEndsAtOnceWhileTheFirstRuns) {
    Environment env;
    env.vars.push_back("SDL_VIDEODRIVER=dummy");
    env.vars.push_back("SDL_AUDIODRIVER=dummy");
    // The copies' exit statuses are what this test reads. In the sanitizer
    // build the leak check at exit would decide them, and on a loaded machine
    // that check can fail by itself; leaks are checked in the tests' own
    // processes.
    env.vars.push_back("ASAN_OPTIONS=detect_leaks=0");
    pid_t first = Start({ZEL_PROGRAM}, env.vars, env.dir / "first.log");
    ASSERT_TRUE(WaitForFile(env.Settings(), 5000)) << "the first copy did not start";
    ASSERT_EQ(WaitFor(first, 200), -1) << "the first copy ended by itself";
    // The first copy never ends by itself, so a second that waited for it
    // would still be running when the wait gives up; the wait is long so that
    // a starved machine does not fail a copy that ends as it should.
    pid_t second = Start({ZEL_PROGRAM}, env.vars, env.dir / "second.log");
    int status = WaitFor(second, 30000);
    EXPECT_EQ(status, 0) << LogText(env.dir / "second.log");
    EXPECT_EQ(WaitFor(first, 0), -1) << "the first copy must go on";
    // The second copy's word to the first is taken up: the first comes to the front.
    const fs::path word = env.dir / "run" / "Dovra Casino 6.prf.raise";
    for (int waited = 0; waited < 3000 && fs::exists(word); waited += 20)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(fs::exists(word));
    // Asked by the system to end, the first copy quits cleanly.
    kill(first, SIGTERM);
    EXPECT_EQ(WaitFor(first, 3000), 0) << LogText(env.dir / "first.log");
    Stop(first);
}

TEST(Program, UnderXvfbTheWindowShowsTheFirstRoom) {
    std::string xvfb = "/usr/bin/Xvfb", xwd = "/usr/bin/xwd";
    if (!fs::exists(xvfb) || !fs::exists(xwd))
        GTEST_SKIP() << "Xvfb or xwd is not installed (packages xvfb, x11-apps)";
    int w = 0, h = 0;
    std::vector<uint32_t> picture;
    // The casino floor's doors, shut behind the start-up login.
    ASSERT_TRUE(LoadPicture(3200117, &w, &h, picture));

    Environment env;
    // Straight to the first room: the intro is the headless session's to show.
    fs::create_directories(env.Settings().parent_path());
    std::ofstream(env.Settings()) << "[Settings]\nSkipMovie=1\n";
    // A display number of our own, so that parallel runs do not meet: the
    // server is ours once its lock file names it (another run may have taken
    // the number first, and then ours ends).
    int display = 100 + int(getpid() % 800);
    pid_t server = -1;
    for (int attempt = 0; attempt < 8 && server < 0; ++attempt, ++display) {
        while (fs::exists("/tmp/.X11-unix/X" + std::to_string(display)) ||
               fs::exists("/tmp/.X" + std::to_string(display) + "-lock"))
            ++display;
        const std::string lock = "/tmp/.X" + std::to_string(display) + "-lock";
        pid_t started =
            Start({xvfb, ":" + std::to_string(display), "-screen", "0", "1920x1080x24", "-nolisten", "tcp"},
                  {}, env.dir / "xvfb.log");
        if (!WaitForFile("/tmp/.X11-unix/X" + std::to_string(display), 5000)) {
            Stop(started);
            continue;
        }
        std::string owner;
        for (unsigned char c : ReadFileBytes(lock))
            owner += char(c);
        if (WaitFor(started, 0) == -1 && atoi(owner.c_str()) == started) {
            server = started;
            break;
        }
        Stop(started);
    }
    if (server < 0) GTEST_SKIP() << "Xvfb did not start";
    std::string name = ":" + std::to_string(display);
    env.vars.push_back("DISPLAY=" + name);
    env.vars.push_back("SDL_VIDEODRIVER=x11");
    env.vars.push_back("SDL_AUDIODRIVER=dummy");
    pid_t program = Start({ZEL_PROGRAM}, env.vars, env.dir / "program.log");

    // Look until the picture is on the screen (or give up after half a minute,
    // so that a starved machine still gets there).
    Screenshot shot;
    int foundX = -1, foundY = -1, scale = 0;
    for (int attempt = 0; attempt < 150 && foundX < 0; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        if (WaitFor(program, 0) != -1) break;
        fs::path file = env.dir / "shot.xwd";
        pid_t grab = Start({xwd, "-root", "-silent", "-display", name, "-out", file.string()}, {},
                           env.dir / "xwd.log");
        if (WaitFor(grab, 5000) != 0 || !shot.Load(file)) continue;
        // The picture is shown at a whole multiple of its size: find its top-left corner.
        for (int k = 3; k >= 1 && foundX < 0; --k) {
            if (w * k > shot.width || h * k > shot.height) continue;
            for (int y = 0; y + h * k <= shot.height && foundX < 0; ++y)
                for (int x = 0; x + w * k <= shot.width; ++x) {
                    if (shot.At(x, y) != picture[0]) continue;
                    int bad = 0;
                    // The menu bar lies over the picture's last 29 rows, the start-up
                    // login (520 x 424) over its middle.
                    for (int sy = 0; sy < h - 29 && bad < 20; sy += 7)
                        for (int sx = 0; sx < w; sx += 11) {
                            if (sy >= (h - 424) / 2 && sx >= (w - 520) / 2 && sx < (w + 520) / 2) continue;
                            if (shot.At(x + sx * k + k / 2, y + sy * k + k / 2) !=
                                picture[size_t(sy) * w + sx])
                                ++bad;
                        }
                    if (bad < 20) {
                        foundX = x;
                        foundY = y;
                        scale = k;
                        break;
                    }
                }
        }
    }
    Stop(program);
    Stop(server);
    ASSERT_GE(foundX, 0) << "the first room's picture is not on the screen; see "
                         << (env.dir / "program.log");
    // 1920 x 1080 holds the picture twice its size, centred across.
    EXPECT_EQ(scale, 2);
    EXPECT_EQ(foundX, (1920 - 2 * w) / 2);
    EXPECT_GE(foundY, 0);
}
