// The casino room's heaviest chip work in one frame: every stack of a full
// table rebuilt (5 seats x 4 parts, 30 chips each: 600 chip pictures made and
// placed), the chip rack refreshed for the player (fitted to the bankroll, the
// chips in hand redrawn), and the frame drawn. The "tick" counter is that
// time as a fraction of the 16.7 ms one tick allows.
#include "casino/BetAreaDisplay.h"
#include "casino/BettingControls.h"
#include "casino/CasinoPlayer.h"
#include "casino/CasinoRoom.h"
#include "casino/CasinoShell.h"
#include "casino/GameRegistration.h"
#include "data/DataIds.h"
#include "shell/MessageTable.h"
#include "shell/UserFiles.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/VApplication.h"
#include "zellib/platform/VTimer.h"
#include "zellib/zelShell.h"

#include "bench/CasinoBenchApp.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

namespace {

// Every seat and part of the spot in a place of its own.
class FullSpot : public BetAreaDisplay {
public:
    int32_t GetChipX(int seat, int part) override { return 60 + seat * 110 + part * 26; }
    int32_t GetChipY(int, int part) override { return 200 + (part % 2) * 120; }
};

class FullTable : public CasinoRoom {
public:
    ~FullTable() override {
        delete spot;
        delete bet;
    }
    void Init() override {
        CasinoRoom::Init();
        SetPicture(PIC_TEST_TABLE);
        bet = new CasinoBet;
        spot = new FullSpot;
        spot->SetPlane(g_poShell->GetMainPlane());
        spot->InitView(PIC_TEST_TABLE_SPOT, 320, 240, 10, -1);
        spot->SetBet(bet);
        spot->Show();
        // $9,999,999 needs 35 chips: every stack stops at 30.
        for (int seat = 0; seat < BET_SEATS; ++seat)
            for (int part = 0; part < BET_PARTS; ++part)
                bet->SetAmount(Money{9999999, 0}, seat, part);
    }
    bool HasOwnBackground() override { return true; }
    CasinoBet* bet = nullptr;
    FullSpot* spot = nullptr;
};

class FullTableGame : public CasinoGameEntry {
public:
    explicit FullTableGame(int room) : CasinoGameEntry(*FindGameEntryInfo(room)) {}
    bool IsOpen() override { return true; }
    Room* CreateRoom() override { return new FullTable; }
};

void BM_FullTableStacksAndRack(benchmark::State& state) {
    CasinoBenchApp bench("dovra-bench-casino-room");
    ManualTimer* timer = bench.timer;
    CasinoShell* shell = new CasinoShell([](int room) -> std::unique_ptr<RoomInterface> {
        if (room == ROOM_LET_IT_RIDE) return std::make_unique<FullTableGame>(room);
        return nullptr;
    });
    CasinoPlayer* me = CasinoBenchApp::StartWithPlayer(shell);
    me->GetCasinoSettings().SetBankroll(Money{5000000, 0});
    shell->SetNewRoom(ROOM_LET_IT_RIDE);
    for (int i = 0; i < 3; ++i) {
        timer->Advance(1);
        shell->Doit();
    }
    FullTable* table = dynamic_cast<FullTable*>(shell->GetCurrentRoom());
    if (table) table->spot->ShowAllStacks();
    if (!table || !table->GetBettingControls() || table->spot->GetTopChipIndex(4, 3) != 29)
        state.SkipWithError("the table did not open with its stacks");

    double seconds = 0;
    for (auto _ : state) {
        if (!table) break;
        timer->Advance(1);
        me->SetCurrentBet(Money{1234567, 0});
        const auto start = std::chrono::steady_clock::now();
        table->spot->ShowAllStacks();
        table->GetBettingControls()->Show();
        shell->Doit();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["tick"] = state.iterations() ? seconds / double(state.iterations()) / (1.0 / 60.0) : 0.0;

    shell->DeletePlayersAndGames();
    delete shell;
}
BENCHMARK(BM_FullTableStacksAndRack)->Unit(benchmark::kMicrosecond);

} // namespace
