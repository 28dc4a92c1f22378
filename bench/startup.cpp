// The program's start: time from the start to the first frame on screen, and
// the processor time it takes while it idles in a room, as a fraction of one
// core. Headless (SDL's dummy drivers) unless DISPLAY is set and
// ZEL_BENCH_DISPLAY=1 asks for the real window.
#include "shell/Startup.h"
#include "casino/CasinoShell.h"
#include "zellib/platform/VApplication.h"
#include "zellib/platform/sdl/Window.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sys/resource.h>

namespace {

namespace fs = std::filesystem;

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

StartupOptions Options(const Folders& f) {
    if (!getenv("ZEL_BENCH_DISPLAY")) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    StartupOptions o;
    o.createShell = CreateCasinoShell;
    o.userFolder = f.root / "user";
    o.runtimeFolder = f.root / "run";
    o.dataFolders = {ZEL_DATA_DIR};
    return o;
}

void Quit() {
    if (StartupShell* s = GetStartupShell()) s->GetEngineShell()->QueryQuit(true);
}

double CpuSeconds() {
    rusage u;
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

void BM_StartToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        Folders f;
        StartupOptions o = Options(f);
        auto t0 = std::chrono::steady_clock::now();
        double seconds = 0;
        uint64_t presentsBeforeRoom = 0;
        o.onPass = [&] {
            Window* w = g_poApplication ? dynamic_cast<Window*>(g_poApplication->m_poWindow) : nullptr;
            if (!w || seconds != 0) return;
            // The first frame a room drew (the intro movie's, as the program
            // starts), not the empty window shown before any room exists.
            if (GetStartupShell()->GetEngineShell()->GetCurrentRoomNum() < 0) {
                presentsBeforeRoom = w->GetPresentCount();
                return;
            }
            if (w->GetPresentCount() > presentsBeforeRoom && !w->IsPresentPending()) {
                seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
                Quit();
            }
        };
        RunProgram(o);
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_IdleInARoom(benchmark::State& state) {
    double fraction = 0;
    for (auto _ : state) {
        Folders f;
        StartupOptions o = Options(f);
        bool measuring = false;
        std::chrono::steady_clock::time_point t0;
        double cpu0 = 0;
        o.onPass = [&] {
            auto now = std::chrono::steady_clock::now();
            if (!measuring) {
                // Let the room settle for its first frames, then measure two seconds.
                if (GetStartupShell()->GetEngineShell()->GetCurrentRoomNum() != 0) return;
                measuring = true;
                t0 = now;
                cpu0 = CpuSeconds();
                return;
            }
            double wall = std::chrono::duration<double>(now - t0).count();
            if (wall >= 2.0) {
                fraction = (CpuSeconds() - cpu0) / wall;
                Quit();
            }
        };
        RunProgram(o);
    }
    state.counters["core_fraction"] = fraction;
}
BENCHMARK(BM_IdleInARoom)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
