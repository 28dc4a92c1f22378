// One frame of the casino floor while its lights play: the room's script, the
// lights' cels moving on over the marquees and chandeliers of the entrance,
// and the frame drawn. Whenever every light has run to its end they are drawn
// afresh (untimed), so each timed frame has lights playing. The "tick"
// counter is that frame as a fraction of the 16.7 ms one tick allows.
#include "casino/CasinoNavigationRoom.h"
#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "shell/MessageTable.h"
#include "shell/UserFiles.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/VApplication.h"
#include "zellib/platform/VTimer.h"
#include "zellib/zelButton.h"
#include "zellib/zelPlane.h"
#include "zellib/zelProp.h"
#include "zellib/zelShell.h"

#include "bench/CasinoBenchApp.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

namespace {

int LightsPlaying(zelPlane* main) {
    int n = 0;
    for (int32_t id = FLOOR_FIRST_LIGHT_VIEW; id < FLOOR_FIRST_LIGHT_VIEW + FLOOR_MAX_LIGHTS; ++id)
        if (auto* p = dynamic_cast<zelProp*>(main->FindView(id));
            p && !p->IsHidden() && p->GetCel() < p->GetLastCel())
            ++n;
    return n;
}

void BM_FloorFrameWithLights(benchmark::State& state) {
    CasinoBenchApp bench("dovra-bench-floor");
    ManualTimer* timer = bench.timer;
    CasinoShell* shell = new CasinoShell;
    CasinoBenchApp::StartWithPlayer(shell);
    shell->SetNewRoom(ROOM_FLOOR_MAP);
    auto step = [&] {
        timer->Advance(1);
        shell->Doit();
    };
    zelPlane* main = shell->GetMainPlane();
    // Past the doors: the overview map answers and the lights have begun.
    CasinoNavigationRoom* floor = nullptr;
    for (int i = 0; i < 2000; ++i) {
        step();
        floor = dynamic_cast<CasinoNavigationRoom*>(shell->GetCurrentRoom());
        zelButton* region = main ? main->FindButton(1) : nullptr;
        if (floor && region && !region->IsHidden()) break;
        floor = nullptr;
    }
    if (!floor) state.SkipWithError("the floor did not open");

    double seconds = 0;
    int64_t playing = 0;
    for (auto _ : state) {
        if (!floor) break;
        if (LightsPlaying(main) == 0) floor->RefreshLights();
        const auto start = std::chrono::steady_clock::now();
        step();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        playing += LightsPlaying(main);
    }
    const double n = state.iterations() ? double(state.iterations()) : 1.0;
    state.counters["tick"] = seconds / n / (1.0 / 60.0);
    state.counters["lights"] = double(playing) / n;

    shell->DeletePlayersAndGames();
    delete shell;
}
BENCHMARK(BM_FloorFrameWithLights)->Unit(benchmark::kMicrosecond);

} // namespace
