// What the program costs the machine while a room plays by itself on screen,
// through the real window back end and the real clock: the casino floor with
// its lights, and a blackjack table whose characters talk. Run it on an X
// server, for example
//   xvfb-run -s "-screen 0 1920x1080x24" build/bench/bench_floor_present
// Counters: "cpu" the process's processor time over the wall time (1 is one
// core), "presents" the frames shown per second, "uploaded" the pixels per
// second copied into the window's picture and "presented" those redrawn on
// screen. ZEL_BENCH_SECONDS sets each case's length (30).
#include "app/CasinoGames.h"
#include "bench/CasinoBenchApp.h"
#include "casino/CasinoNavigationRoom.h"
#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "shell/EngineHooks.h"
#include "shell/Input.h"
#include "shell/MessageTable.h"
#include "shell/UserFiles.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/sdl/Application.h"
#include "zellib/platform/sdl/Window.h"
#include "zellib/zelButton.h"
#include "zellib/zelMessageBox.h"
#include "zellib/zelPlane.h"
#include "zellib/zelShell.h"

#include "tests/support/WindowEvents.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

// Processor seconds of this process so far, from /proc.
double ProcessSeconds() {
    FILE* f = fopen("/proc/self/stat", "r");
    if (!f) return 0;
    char buffer[1024] = {};
    const size_t n = fread(buffer, 1, sizeof buffer - 1, f);
    fclose(f);
    buffer[n] = 0;
    // Fields 14 and 15 (user and system time in clock ticks) follow the name in brackets.
    const char* p = strrchr(buffer, ')');
    if (!p) return 0;
    unsigned long long utime = 0, stime = 0;
    if (sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu", &utime, &stime) != 2) return 0;
    return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

double CaseSeconds() {
    const char* s = getenv("ZEL_BENCH_SECONDS");
    const double v = s ? atof(s) : 30.0;
    return v > 0 ? v : 30.0;
}

Window* MainWindow() {
    return g_poApplication ? dynamic_cast<Window*>(g_poApplication->m_poWindow) : nullptr;
}

void RunRoom(benchmark::State& state, int room, bool fullScreen) {
    if (!getenv("DISPLAY")) {
        state.SkipWithError("needs an X server: xvfb-run -s \"-screen 0 1920x1080x24\" bench_floor_present");
        return;
    }
    const std::filesystem::path user = std::filesystem::temp_directory_path() / "dovra-bench-present";
    std::filesystem::remove_all(user);
    std::filesystem::create_directories(user);
    SetDebugEcho(false);
    AddPrfFolder(ZEL_DATA_DIR);
    AddResourcePackageName(CASINO_MAIN_PACKAGE);
    AddResourcePackageName("dealers.prf");
    for (const char* name : {"Barb.prf", "Derek.prf", "Eddie.prf", "Kelly.prf", "Marcus.prf", "Nigel.prf",
                             "Veronica.prf", "Yvonne.prf"})
        AddResourcePackageName(name);
    setenv("XDG_DATA_HOME", user.c_str(), 1);
    Application app;
    if (!app.Init()) {
        state.SkipWithError("the application did not start");
        return;
    }
    SetUserFolder(user);
    SetProgramFolder(ZEL_DATA_DIR);
    LoadStrings();
    ShellWindowInput input;
    SetWindowInput(&input);
    InstallEngineHooks(true);
    zelMessageBox::SetResponder([](const char*, const char*, unsigned) { return ZID_OK; });

    CasinoShell* shell = new CasinoShell(MakeCasinoGame);
    CasinoPlayer* me = CasinoBenchApp::StartWithPlayer(shell);
    me->SetProfileFile("user0.log");
    shell->SetNewRoom(room);

    // The window has the focus, as a player's has: an inactive program pauses.
    zeltest::WindowEvents events{[] { return MainWindow(); }};
    shell->Doit();
    events.Focus();
    // Into the room, past its opening (the floor's doors), untimed.
    const auto settle = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - settle < std::chrono::seconds(5))
        shell->Doit();

    Window* window = MainWindow();
    if (window && fullScreen) {
        window->GoFullScreen();
        for (int i = 0; i < 30; ++i)
            shell->Doit();
    }
    const uint64_t presents0 = window ? window->GetPresentCount() : 0;
    const uint64_t uploaded0 = window ? window->GetUploadedPixels() : 0;
    const uint64_t presented0 = window ? window->GetPresentedPixels() : 0;
    const double cpu0 = ProcessSeconds();
    const auto start = std::chrono::steady_clock::now();
    const double seconds = CaseSeconds();
    for (auto _ : state) {
        while (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < seconds)
            shell->Doit();
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(wall);
    state.counters["cpu"] = (ProcessSeconds() - cpu0) / wall;
    if (window) {
        state.counters["presents"] = double(window->GetPresentCount() - presents0) / wall;
        state.counters["uploaded"] = double(window->GetUploadedPixels() - uploaded0) / wall;
        state.counters["presented"] = double(window->GetPresentedPixels() - presented0) / wall;
        const WindowLayout& l = window->GetLayout();
        state.counters["window_width"] = l.outWidth;
        state.counters["window_height"] = l.outHeight;
    }

    shell->DeletePlayersAndGames();
    delete shell;
    RemoveEngineHooks();
    SetWindowInput(nullptr);
    FreeStrings();
    SetUserFolder({});
    app.Exit();
    FreePrfFolders();
    ClearPrfNames();
    std::error_code ignored;
    std::filesystem::remove_all(user, ignored);
}

void BM_FloorWindowed(benchmark::State& state) {
    RunRoom(state, ROOM_FLOOR_MAP, false);
}
void BM_FloorFullScreen(benchmark::State& state) {
    RunRoom(state, ROOM_FLOOR_MAP, true);
}
void BM_BlackjackWindowed(benchmark::State& state) {
    RunRoom(state, ROOM_BLACKJACK, false);
}

} // namespace

BENCHMARK(BM_FloorWindowed)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_FloorFullScreen)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_BlackjackWindowed)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
