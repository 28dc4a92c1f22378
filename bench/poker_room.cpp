// The poker room at a full table of eight: the pot's heap for $1,234,567
// (the table cleared, then every pile chosen, placed and shown), a frame with
// every seat's labels shown and synchronised to their views, and the room's
// update step through whole hands of hold'em (the computers thinking and
// betting, the cards flying, the player's turn answered). Each reports
// "frame_share", the mean share of a 16.7 ms frame one step takes, and the
// room's step also "worst_share", its slowest step.
#include "app/CasinoGames.h"
#include "casino/CasinoShell.h"
#include "games/poker/DealDialog.h"
#include "games/poker/DiscardDialog.h"
#include "games/poker/MakePlayDialog.h"
#include "games/poker/PokerGame.h"
#include "games/poker/PokerPlayer.h"
#include "games/poker/PokerRoom.h"
#include "games/poker/PokerRoomInterface.h"
#include "games/poker/PokerTableDisplay.h"

#include "bench/CasinoBenchApp.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

// The casino with the player at the $25 hold'em table, the deal box up.
struct PokerBenchTable {
    PokerBenchTable() : bench("dovra-bench-poker-room", {"poker.prf"}) {
        shell = new CasinoShell(MakeCasinoGame);
        CasinoPlayer* me = CasinoBenchApp::StartWithPlayer(shell);
        me->GetGameSettings()->ucSpeed = 0;
        me->GetGameSettings()->ucSpeech = 0;
        me->GetGameSettings()->cTalkLevel = 0;
        if (RoomInterface* entry = shell->GetGame(ROOM_POKER))
            entry->HandleMenuCommand(CMD_POKER_FIRST_STAKES + 1, MENU_POKER_FIRST_GAME);
        for (int i = 0; i < 2000 && !DealBoxUp(); ++i)
            Step();
    }
    ~PokerBenchTable() {
        shell->DisposeRoom(-1);
        shell->DeletePlayersAndGames();
        delete shell;
    }
    void Step() {
        bench.timer->Advance(1);
        shell->Doit();
    }
    static bool DealBoxUp() {
        DealDialog* d = roomPoker ? roomPoker->GetHooks()->GetDealDialog() : nullptr;
        return d && d->IsOpen() && d->GetDealButton();
    }
    // The player's boxes answered as a player would: call or check, stand pat.
    static void Answer() {
        RoomPokerHooks* hooks = roomPoker->GetHooks();
        if (MakePlayDialog* turn = hooks->GetMakePlayDialog();
            turn && turn->IsOpen() && turn->GetResult() == 0)
            if (MakePlayButton* b = turn->GetButton(MAKE_PLAY_CALL_OR_CHECK); b && b->IsEnabled())
                b->OnClick();
        if (DiscardDialog* draw = hooks->GetDiscardDialog(); draw && draw->IsOpen() && draw->GetOKButton())
            draw->GetOKButton()->OnClick();
    }
    PokerTableDisplay* Display() const { return roomPoker ? roomPoker->GetHooks()->GetDisplay() : nullptr; }

    CasinoBenchApp bench;
    CasinoShell* shell = nullptr;
};

void BM_PotChipsOfAMillionDollars(benchmark::State& state) {
    PokerBenchTable t;
    PokerTableDisplay* d = t.Display();
    if (!d || !pokerGame) {
        state.SkipWithError("the table did not open");
        return;
    }
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        d->ClearTable(true);
        pokerGame->AddPotChips(1234567);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["frame_share"] =
        state.iterations() ? seconds / double(state.iterations()) / kFrameSeconds : 0;
}
BENCHMARK(BM_PotChipsOfAMillionDollars)->Unit(benchmark::kMicrosecond);

void BM_AFrameOfAFullTableWithEveryLabel(benchmark::State& state) {
    PokerBenchTable t;
    PokerTableDisplay* d = t.Display();
    if (!d || !pokerGame) {
        state.SkipWithError("the table did not open");
        return;
    }
    // Every seat's balloons, markers and plaques up, their texts changing each frame.
    for (int seat = 0; seat < pokerGame->GetNumberOfPlayersAtTable(); ++seat)
        if (PokerPlayer* p = pokerGame->GetPlayer(seat)) {
            p->SetActionText(2, 1005);
            p->ShowShowdownWinMarker();
        }
    double seconds = 0;
    int32_t amount = 25;
    for (auto _ : state) {
        amount = amount == 25 ? 1005 : 25;
        for (int seat = 0; seat < pokerGame->GetNumberOfPlayersAtTable(); ++seat)
            if (PokerPlayer* p = pokerGame->GetPlayer(seat)) p->SetActionText(2, amount);
        const auto start = std::chrono::steady_clock::now();
        t.Step();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["frame_share"] =
        state.iterations() ? seconds / double(state.iterations()) / kFrameSeconds : 0;
}
BENCHMARK(BM_AFrameOfAFullTableWithEveryLabel)->Unit(benchmark::kMicrosecond);

void BM_RoomStepMidHandAtEightSeats(benchmark::State& state) {
    PokerBenchTable t;
    if (!PokerBenchTable::DealBoxUp()) {
        state.SkipWithError("the table did not open");
        return;
    }
    double seconds = 0, worst = 0;
    int64_t steps = 0;
    for (auto _ : state) {
        // One hand from the deal button to the deal box again.
        state.PauseTiming();
        roomPoker->GetHooks()->GetDealDialog()->GetDealButton()->OnClick();
        state.ResumeTiming();
        for (int i = 0; i < 20000; ++i) {
            PokerBenchTable::Answer();
            const auto start = std::chrono::steady_clock::now();
            t.Step();
            const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            seconds += s, worst = std::max(worst, s), ++steps;
            if (i > 2 && PokerBenchTable::DealBoxUp()) break;
        }
    }
    state.counters["frame_share"] = steps ? seconds / double(steps) / kFrameSeconds : 0;
    state.counters["worst_share"] = worst / kFrameSeconds;
}
BENCHMARK(BM_RoomStepMidHandAtEightSeats)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
