// A keno draw as the casino makes it every few minutes: 20 numbers drawn, the
// history written, and 100 profiles of 100 due tickets each read, settled and
// queued for the writer thread, in a folder of their own. The "tick" counter
// is the draw on the main loop as a fraction of the 16.7 ms one tick allows;
// "writer_after_ms" is how long the writer thread still took once the draw
// returned; "writes_ms" and "writes_tick" are the wall time of the 100
// profile writes alone, made one by one and waited for (the same files
// written back, as they were before the draw, so that every draw settles the
// same files).
#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "casino/KenoTicketRecord.h"
#include "shell/MessageTable.h"
#include "shell/UserFiles.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/VApplication.h"
#include "zellib/platform/VTimer.h"

#include "bench/CasinoBenchApp.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

constexpr int kProfiles = 100;
constexpr int32_t kDrawnGame = 500;

// A 10-spot at $2, its numbers by slot, that plays games 450 to 549: due at game 500.
KenoTicketRecord DueTicket(int slot) {
    KenoTicketRecord t;
    t.cPickMode = 0;
    t.cDollarsPerGame = 2;
    t.cGames = 100;
    for (int i = 0; i < 10; ++i)
        t.aucNumbers[i] = uint8_t(1 + (slot * 13 + i * 7) % 80);
    t.iFirstGame = 450;
    t.iWinnings = 0;
    return t;
}

void BM_KenoDrawSettles100Profiles(benchmark::State& state) {
    CasinoBenchApp bench("dovra-bench-keno-draw");
    const std::filesystem::path& user = bench.user;
    CasinoShell* shell = new CasinoShell([](int) -> std::unique_ptr<RoomInterface> { return nullptr; });
    shell->Init();

    // The profiles on disc, nobody seated; kept loaded for the timing of the writes.
    std::vector<std::unique_ptr<CasinoPlayer>> profiles;
    for (int i = 0; i < kProfiles; ++i) {
        auto p = std::make_unique<CasinoPlayer>();
        p->InitSeat(-1, KIND_HUMAN_PORTRAIT);
        char name[16], file[16];
        snprintf(name, sizeof name, "Player %d", i);
        snprintf(file, sizeof file, "user%d.log", i);
        p->SetName(name);
        p->SetProfileFile(file);
        for (int slot = 0; slot < NUM_KENO_TICKETS; ++slot)
            p->GetCasinoSettings().SetKenoTicket(slot, DueTicket(slot));
        if (!p->SaveProfile()) state.SkipWithError("a profile could not be written");
        profiles.push_back(std::move(p));
    }

    // Older than any write the draw makes.
    const auto before = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (int i = 0; i < kProfiles; ++i) {
        char file[16];
        snprintf(file, sizeof file, "user%d.log", i);
        std::error_code ec;
        std::filesystem::last_write_time(user / file, before, ec);
    }
    double drawSeconds = 0, writeSeconds = 0, writerSeconds = 0;
    bool checked = false, settled = true;
    for (auto _ : state) {
        // The same game again each time, so every ticket stays due.
        shell->SetKenoGameCounter(kDrawnGame);
        auto start = std::chrono::steady_clock::now();
        shell->DrawKenoGame();
        drawSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

        state.PauseTiming();
        // The writer thread's share, which the main loop no longer waits for.
        start = std::chrono::steady_clock::now();
        WaitForAllFileWrites();
        writerSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The first draw went into the files: every profile was written again.
        if (!checked) {
            checked = true;
            for (int i = 0; i < kProfiles; ++i) {
                char file[16];
                snprintf(file, sizeof file, "user%d.log", i);
                std::error_code ec;
                if (std::filesystem::last_write_time(user / file, ec) <= before || ec) settled = false;
            }
        }
        // The profiles written back as they were (which times the writes), so
        // that every draw settles the same files.
        start = std::chrono::steady_clock::now();
        for (auto& p : profiles)
            benchmark::DoNotOptimize(p->SaveProfile());
        writeSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.ResumeTiming();
        if (!settled) {
            state.SkipWithError("the profiles were not settled");
            break;
        }
    }
    const double n = state.iterations() ? double(state.iterations()) : 1.0;
    state.counters["tick"] = drawSeconds / n / (1.0 / 60.0);
    state.counters["writes_ms"] = writeSeconds / n * 1000.0;
    state.counters["writes_tick"] = writeSeconds / n / (1.0 / 60.0);
    state.counters["writer_after_ms"] = writerSeconds / n * 1000.0;

    profiles.clear();
    shell->DeletePlayersAndGames();
    delete shell;
}
BENCHMARK(BM_KenoDrawSettles100Profiles)->Unit(benchmark::kMillisecond);

} // namespace
