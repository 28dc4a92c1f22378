// The program's start and its idling:
//   BM_StartToFirstFrame         in this process, from the call that starts the
//                                program to its first frame presented (the intro
//                                movie's), and with the intro skipped (the first room's)
//   BM_ProcessStartToFirstFrame  the same from launching a fresh process (this
//                                program again, started as the program) to that
//                                frame: loading, linking and static set-up included
//   BM_IdleInARoom               the processor time of every thread while the first
//                                room shows and nothing moves, as a fraction of one core
//   BM_QuitToProcessExit         a fresh process quits from its first room as the
//                                player's Yes to the quit question does: from that
//                                moment to the process's end, with the closing
//                                picture waited out (skipped 0) or ended by a key at
//                                its first frame (skipped 1); counters split the time
//                                at the steps of the shutdown (seconds after the quit)
// Headless (SDL's dummy drivers) unless DISPLAY is set and ZEL_BENCH_DISPLAY=1
// asks for the real window (as under Xvfb).
#include "shell/Startup.h"
#include "app/CasinoGames.h"
#include "casino/CasinoShell.h"
#include "zellib/platform/VApplication.h"
#include "zellib/platform/sdl/Window.h"
#include "zellib/zelEvent.h"
#include "zellib/zelRoom.h"
#include "zellib/zelShell.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The child's mark: it starts the program and leaves at the first frame.
constexpr const char* kChildVariable = "ZEL_BENCH_STARTUP_CHILD";

struct Folders {
    fs::path root;
    Folders() {
        char tmpl[] = "/tmp/zelbench-XXXXXX";
        root = mkdtemp(tmpl);
    }
    ~Folders() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

void UseDrivers() {
    if (!getenv("ZEL_BENCH_DISPLAY")) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
}

// The program's options in the folder `root`; with skipIntro its settings say
// "SkipMovie=1", so that the first room comes first.
StartupOptions Options(const fs::path& root, bool skipIntro) {
    UseDrivers();
    StartupOptions o;
    o.createShell = CreateCasinoShell;
    o.userFolder = root / "user";
    o.runtimeFolder = root / "run";
    o.dataFolders = {ZEL_DATA_DIR};
    if (skipIntro) {
        std::error_code ec;
        fs::create_directories(o.userFolder, ec);
        std::ofstream(o.userFolder / "Dovra Casino 6.ini") << "[Settings]\nSkipMovie=1\n";
    }
    return o;
}

void Quit() {
    if (StartupShell* s = GetStartupShell()) s->GetEngineShell()->QueryQuit(true);
}

double CpuSeconds() {
    rusage u;
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Calls done() once, at the first frame a room presented (not the empty
// window shown before any room exists).
class FirstFrame {
public:
    template <class Done> void Pass(Done done) {
        Window* w = g_poApplication ? dynamic_cast<Window*>(g_poApplication->m_poWindow) : nullptr;
        if (!w || m_bSeen) return;
        if (GetStartupShell()->GetEngineShell()->GetCurrentRoomNum() < 0) {
            m_uPresentsBeforeRoom = w->GetPresentCount();
            return;
        }
        if (w->GetPresentCount() > m_uPresentsBeforeRoom && !w->IsPresentPending()) {
            m_bSeen = true;
            done();
        }
    }

private:
    bool m_bSeen = false;
    uint64_t m_uPresentsBeforeRoom = 0;
};

void BM_StartToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        Folders f;
        StartupOptions o = Options(f.root, state.range(0) != 0);
        auto t0 = std::chrono::steady_clock::now();
        double seconds = 0;
        FirstFrame first;
        o.onPass = [&] {
            first.Pass([&] {
                seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
                Quit();
            });
        };
        RunProgram(o);
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_StartToFirstFrame)
    ->ArgName("intro_skipped")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The child: the program in the folder the parent made, ended at its first frame.
[[noreturn]] void RunChild(const char* root) {
    StartupOptions o = Options(root, getenv("ZEL_BENCH_SKIP_INTRO") != nullptr);
    FirstFrame first;
    o.onPass = [&] { first.Pass([] { _exit(0); }); };
    RunProgram(o);
    _exit(3); // ended without a frame
}

// This program's own path, to start it again as a child.
bool OwnPath(char* self, size_t size) {
    const ssize_t len = readlink("/proc/self/exe", self, size - 1);
    if (len <= 0) return false;
    self[len] = 0;
    return true;
}

void BM_ProcessStartToFirstFrame(benchmark::State& state) {
    char self[4096];
    if (!OwnPath(self, sizeof self)) {
        state.SkipWithError("this program's own path is unknown");
        return;
    }
    for (auto _ : state) {
        Folders f;
        setenv(kChildVariable, f.root.c_str(), 1);
        if (state.range(0)) setenv("ZEL_BENCH_SKIP_INTRO", "1", 1);
        char* argv[] = {self, nullptr};
        auto t0 = std::chrono::steady_clock::now();
        pid_t pid = 0;
        int status = -1;
        if (posix_spawn(&pid, self, nullptr, nullptr, argv, environ) == 0) waitpid(pid, &status, 0);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        unsetenv(kChildVariable);
        unsetenv("ZEL_BENCH_SKIP_INTRO");
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the started program showed no frame");
            return;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_ProcessStartToFirstFrame)
    ->ArgName("intro_skipped")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The first room with the intro skipped: after its first frame and a second to
// settle, three seconds of wall time against the processor time of all threads.
void BM_IdleInARoom(benchmark::State& state) {
    double fraction = 0, presentRate = 0, passRate = 0;
    for (auto _ : state) {
        Folders f;
        StartupOptions o = Options(f.root, true);
        FirstFrame first;
        bool shown = false, measuring = false;
        std::chrono::steady_clock::time_point tShown, t0;
        double cpu0 = 0;
        uint64_t presents0 = 0, passes = 0;
        auto presents = [] {
            Window* w = g_poApplication ? dynamic_cast<Window*>(g_poApplication->m_poWindow) : nullptr;
            return w ? w->GetPresentCount() : 0;
        };
        o.onPass = [&] {
            const auto now = std::chrono::steady_clock::now();
            if (!shown) {
                first.Pass([&] { shown = true, tShown = now; });
                return;
            }
            if (!measuring) {
                if (now - tShown < std::chrono::seconds(1)) return;
                measuring = true;
                t0 = now;
                cpu0 = CpuSeconds();
                presents0 = presents();
                return;
            }
            ++passes;
            const double wall = std::chrono::duration<double>(now - t0).count();
            if (wall >= 3.0) {
                passRate = double(passes) / wall;
                fraction = (CpuSeconds() - cpu0) / wall;
                presentRate = double(presents() - presents0) / wall;
                Quit();
            }
        };
        RunProgram(o);
    }
    state.counters["core_fraction"] = fraction;
    state.counters["presents_per_second"] = presentRate;
    state.counters["loop_passes_per_second"] = passRate;
}
BENCHMARK(BM_IdleInARoom)->Unit(benchmark::kMillisecond)->Iterations(1);

// The quitting child: at its first frame it goes to the closing picture, as
// the Yes to the quit question does, and writes to "<root>/steps" when each
// step of the shutdown came, in seconds of the monotonic clock.
constexpr const char* kQuitChildVariable = "ZEL_BENCH_QUIT_CHILD";

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

[[noreturn]] void RunQuitChild(const char* root) {
    StartupOptions o = Options(root, true);
    const bool skip = getenv("ZEL_BENCH_SKIP_EXIT_SCREEN") != nullptr;
    std::ofstream steps(fs::path(root) / "steps");
    steps.precision(17);
    FirstFrame first;
    bool quitting = false, skipped = false;
    o.onPass = [&] {
        zelShell* shell = GetStartupShell()->GetEngineShell();
        if (!quitting) {
            first.Pass([&] {
                quitting = true;
                steps << "quit " << Now() << "\n";
                shell->SetNewRoom(ROOM_EXIT_SCREEN);
            });
            return;
        }
        if (skip && !skipped && shell->GetCurrentRoomNum() == ROOM_EXIT_SCREEN && g_poRoom) {
            skipped = true;
            steps << "key " << Now() << "\n";
            zelEvent key;
            key.m_iType = EVENT_KEY;
            g_poRoom->HandleEvent(&key);
        }
    };
    o.onStep = [&](const char* step) {
        if (quitting) steps << '"' << step << "\" " << Now() << "\n" << std::flush;
    };
    RunProgram(o);
    steps << "\"returned\" " << Now() << "\n";
    steps.close();
    exit(0);
}

void BM_QuitToProcessExit(benchmark::State& state) {
    char self[4096];
    if (!OwnPath(self, sizeof self)) {
        state.SkipWithError("this program's own path is unknown");
        return;
    }
    std::map<std::string, double> sums;
    for (auto _ : state) {
        Folders f;
        setenv(kQuitChildVariable, f.root.c_str(), 1);
        if (state.range(0)) setenv("ZEL_BENCH_SKIP_EXIT_SCREEN", "1", 1);
        char* argv[] = {self, nullptr};
        pid_t pid = 0;
        int status = -1;
        if (posix_spawn(&pid, self, nullptr, nullptr, argv, environ) == 0) waitpid(pid, &status, 0);
        const double end = Now();
        unsetenv(kQuitChildVariable);
        unsetenv("ZEL_BENCH_SKIP_EXIT_SCREEN");
        std::ifstream in(f.root / "steps");
        std::string line;
        double quit = -1;
        std::vector<std::pair<std::string, double>> seen;
        while (std::getline(in, line)) {
            const size_t cut = line.rfind(' ');
            if (cut == std::string::npos) continue;
            std::string name = line.substr(0, cut);
            name.erase(std::remove(name.begin(), name.end(), '"'), name.end());
            const double t = std::stod(line.substr(cut + 1));
            if (name == "quit")
                quit = t;
            else
                seen.emplace_back(name, t);
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || quit < 0) {
            state.SkipWithError("the started program did not quit");
            return;
        }
        for (const auto& [name, t] : seen)
            sums[name] += t - quit;
        sums["process ended"] += end - quit;
        state.SetIterationTime(end - quit);
    }
    for (const auto& [name, total] : sums)
        state.counters[name] = total / double(state.iterations());
}
BENCHMARK(BM_QuitToProcessExit)
    ->ArgName("skipped")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    if (const char* root = getenv(kChildVariable)) RunChild(root);
    if (const char* root = getenv(kQuitChildVariable)) RunQuitChild(root);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
