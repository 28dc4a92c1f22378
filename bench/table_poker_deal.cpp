// The update steps of the three card poker, let it ride, Caribbean stud and
// pai gow tables while the dealer's two arms deal (and Caribbean stud's jackpot sign
// flickers): the arms' layers and the cards placed, the table
// redrawn and the frame drawn, with three computer characters and the player
// at the table. "tick" is the mean step of a deal as a fraction of the 16.7 ms
// one tick allows, "slowest_tick" the slowest step, "steps" how many were timed.
#include "app/CasinoGames.h"
#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "casino/FinishedBettingDialog.h"
#include "casino/FinishedViewingResultsDialog.h"
#include "casino/GameRegistration.h"
#include "games/tablepoker/CaribbeanStudDisplay.h"
#include "games/tablepoker/CaribbeanStudRoom.h"
#include "games/tablepoker/CaribbeanStudState.h"
#include "games/tablepoker/LetItRideDisplay.h"
#include "games/tablepoker/LetItRideRoom.h"
#include "games/tablepoker/LetItRideState.h"
#include "games/tablepoker/PaiGowAI.h"
#include "games/tablepoker/PaiGowDisplay.h"
#include "games/tablepoker/PaiGowGame.h"
#include "games/tablepoker/PaiGowRoom.h"
#include "games/tablepoker/PaiGowState.h"
#include "games/tablepoker/TablePokerDeal.h"
#include "games/tablepoker/ThreeCardPokerDisplay.h"
#include "games/tablepoker/ThreeCardPokerRoom.h"
#include "games/tablepoker/ThreeCardPokerState.h"
#include "zellib/zelShell.h"

#include "bench/CasinoBenchApp.h"
#include "bench/DealSteps.h"

#include <benchmark/benchmark.h>

namespace {

// The round goes on by itself: the player antes the minimum and plays.
void AnswerAtThreeCardPoker(ThreeCardPokerRoom* room) {
    ThreeCardPokerState* s = g_poThreeCardPokerState;
    if (!s || !g_poThreeCardPokerDisplay) return;
    ThreeCardPokerActionDialog* action = g_poThreeCardPokerDisplay->GetActionDialog();
    if (g_poFinishedViewingResultsDialog) {
        room->OnFinishedViewingResults(false);
    } else if (action && action->IsOpen()) {
        room->HandleCommand(CMD_TCP_PLAY, 0);
    } else if (s->nCurrentSeat == 0 && g_poFinishedBettingDialog) {
        if (!s->HasAnte(0)) {
            const Money minimum{room->GetMinimumBet(), 0};
            s->GetBet(0, THREE_CARD_ANTE)->PlaceChip(&minimum, 0, true);
        }
        room->OnFinishedBetting();
    }
}

// The player bets the minimum on the three spots and lets it ride.
void AnswerAtLetItRide(LetItRideRoom* room) {
    LetItRideState* s = g_poLetItRideState;
    if (!s || !g_poLetItRideDisplay) return;
    LetItRideActionDialog* action = g_poLetItRideDisplay->GetActionDialog();
    if (g_poFinishedViewingResultsDialog) {
        room->OnFinishedViewingResults(false);
    } else if (action && action->IsOpen()) {
        room->HandleCommand(CMD_LIR_LET_IT_RIDE, 0);
    } else if (s->nCurrentSeat == 0 && GetPlayer(0) && !GetPlayer(0)->inRound) {
        const Money minimum{room->GetMinimumBet(), 0};
        s->GetBet(0, 0)->PlaceChip(&minimum, 0, true);
    }
}

// The player antes the minimum and raises.
void AnswerAtCaribbeanStud(CaribbeanStudRoom* room) {
    CaribbeanStudState* s = g_poCaribbeanStudState;
    if (!s || !g_poCaribbeanStudDisplay) return;
    CaribbeanStudActionDialog* action = g_poCaribbeanStudDisplay->GetActionDialog();
    if (g_poFinishedViewingResultsDialog) {
        room->OnFinishedViewingResults(false);
    } else if (action && action->IsOpen()) {
        room->HandleCommand(CMD_CS_RAISE, 0);
    } else if (s->nCurrentSeat == 0 && g_poFinishedBettingDialog) {
        if (!s->HasAnyBet(0)) {
            const Money minimum{room->GetMinimumBet(), 0};
            s->GetAnte(0)->PlaceChip(&minimum, 0, true);
        }
        room->OnFinishedBetting();
    }
}

// The player bets the minimum and sets the house way.
void AnswerAtPaiGow(PaiGowRoom* room) {
    PaiGowState* s = g_poPaiGowState;
    if (!s || !g_poPaiGowDisplay || !g_poPaiGowGame) return;
    CasinoPlayer* me = GetPlayer(0);
    if (g_poFinishedViewingResultsDialog) {
        room->OnFinishedViewingResults(false);
    } else if (s->nCurrentSeat == 0 && me && !me->inRound && s->CountCards(0) == 0) {
        const Money minimum{room->GetMinimumBet(), 0};
        s->GetBet(0)->PlaceChip(&minimum, 0, true);
    } else if (s->nCurrentSeat == 0 && s->handShown[0] && !s->handSet[0] && s->CountCards(0) == 7) {
        s->GetAI()->SetHouseWay(0, &s->low1[0], &s->low2[0]);
        if (g_poPaiGowGame->ConfirmSplit(0) != PaiGowSplit::Coached) g_poPaiGowGame->Step();
    }
}

bool Dealing(TablePokerRoom* room) {
    zelScript* script = room ? room->GetScript() : nullptr;
    zelScript* deal = script ? script->GetScript() : nullptr;
    return (dynamic_cast<TablePokerDealScript*>(deal) || dynamic_cast<TablePokerDealToScript*>(deal) ||
            dynamic_cast<CaribbeanStudDealScript*>(deal)) &&
           room->AreArmsVisible();
}

template <class TableRoom>
void StepMidDeal(benchmark::State& state, int roomNumber, void (*answer)(TableRoom*)) {
    CasinoBenchApp bench("dovra-bench-table-poker", {"dealers.prf"});
    ManualTimer* timer = bench.timer;
    CasinoShell* shell = new CasinoShell(MakeCasinoGame);
    CasinoBenchApp::StartWithPlayer(shell);
    shell->SetNewRoom(roomNumber);
    auto step = [&] {
        timer->Advance(1);
        shell->Doit();
    };
    for (int i = 0; i < 3; ++i)
        step();
    TableRoom* room = dynamic_cast<TableRoom*>(shell->GetCurrentRoom());
    if (!room) state.SkipWithError("the table did not open");

    // Every step of a deal is timed: most move an arm a cel and draw its
    // layers, some only wait for the next cel.
    TimeDealSteps(
        state, step, [room, answer] { answer(room); }, [room] { return Dealing(room); });

    shell->DeletePlayersAndGames();
    delete shell;
}

void BM_ThreeCardPokerStepMidDeal(benchmark::State& state) {
    StepMidDeal<ThreeCardPokerRoom>(state, ROOM_THREE_CARD_POKER, &AnswerAtThreeCardPoker);
}
BENCHMARK(BM_ThreeCardPokerStepMidDeal)->Unit(benchmark::kMicrosecond);

void BM_LetItRideStepMidDeal(benchmark::State& state) {
    StepMidDeal<LetItRideRoom>(state, ROOM_LET_IT_RIDE, &AnswerAtLetItRide);
}
BENCHMARK(BM_LetItRideStepMidDeal)->Unit(benchmark::kMicrosecond);

void BM_CaribbeanStudStepMidDeal(benchmark::State& state) {
    StepMidDeal<CaribbeanStudRoom>(state, ROOM_CARIBBEAN_STUD, &AnswerAtCaribbeanStud);
}
BENCHMARK(BM_CaribbeanStudStepMidDeal)->Unit(benchmark::kMicrosecond);

void BM_PaiGowStepMidDeal(benchmark::State& state) {
    StepMidDeal<PaiGowRoom>(state, ROOM_PAI_GOW, &AnswerAtPaiGow);
}
BENCHMARK(BM_PaiGowStepMidDeal)->Unit(benchmark::kMicrosecond);

} // namespace
