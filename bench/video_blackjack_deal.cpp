// The update steps of the video blackjack machine while its cards are dealt:
// each card shown with its sound, the totals and the meters redrawn, and the
// frame drawn. "tick" is the mean step of a deal as a fraction of the 16.7 ms
// one tick allows, "slowest_tick" the slowest step, "steps" how many were timed.
#include "app/CasinoGames.h"
#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "casino/GameRegistration.h"
#include "games/videoblackjack/VideoBlackjackDisplay.h"
#include "games/videoblackjack/VideoBlackjackRoom.h"
#include "games/videoblackjack/VideoBlackjackState.h"

#include "bench/CasinoBenchApp.h"
#include "bench/DealSteps.h"

#include <benchmark/benchmark.h>

namespace {

// The machine goes on by itself: credits bought, Bet Max (which deals), no
// insurance, stand.
void AnswerForThePlayer(VideoBlackjackRoom* room) {
    VideoBlackjackState* s = g_poVideoBlackjackState;
    VideoBlackjackDisplay* d = g_poVideoBlackjackDisplay;
    if (!s || !d || d->IsScriptRunning()) return;
    if (s->GetCredits() < 10 && (!s->roundDealt || s->roundOver)) room->OnCreditsBought(100);
    if (!s->roundDealt || s->roundOver) {
        s->DoMachineButton(VBM_BET_MAX);
    } else if (d->IsTouchButtonEnabled(VBT_NO)) {
        s->OnInsurance(false);
    } else if (d->IsTouchButtonEnabled(VBT_STAND)) {
        s->Stand();
    }
}

bool Dealing(VideoBlackjackRoom* room) {
    zelScript* script = room ? room->GetScript() : nullptr;
    auto* round = script ? dynamic_cast<VideoBlackjackRoundScript*>(script->GetScript()) : nullptr;
    return round && round->GetKind() == VBS_DEAL;
}

void BM_VideoBlackjackStepMidDeal(benchmark::State& state) {
    CasinoBenchApp bench("dovra-bench-video-blackjack", {});
    ManualTimer* timer = bench.timer;
    CasinoShell* shell = new CasinoShell(MakeCasinoGame);
    CasinoBenchApp::StartWithPlayer(shell);
    shell->SetMachineSelection(0);
    shell->SetMachineDenomination(3);
    shell->SetNewRoom(ROOM_VIDEO_BLACKJACK);
    auto step = [&] {
        timer->Advance(1);
        shell->Doit();
    };
    for (int i = 0; i < 3; ++i)
        step();
    auto* room = dynamic_cast<VideoBlackjackRoom*>(shell->GetCurrentRoom());
    if (!room) state.SkipWithError("the machine did not open");

    TimeDealSteps(
        state, step, [room] { AnswerForThePlayer(room); }, [room] { return Dealing(room); });

    shell->DeletePlayersAndGames();
    delete shell;
}
BENCHMARK(BM_VideoBlackjackStepMidDeal)->Unit(benchmark::kMicrosecond);

} // namespace
