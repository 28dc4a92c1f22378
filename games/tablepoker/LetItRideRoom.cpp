/*
 * Owns the table's working objects and forwards the casino's calls to them. They are reached
 * through globals that Init fills and the destructor clears; from construction until Init they are
 * null, so the hooks test them first and give a neutral answer. Decisions go to the state, steps
 * and new rounds to the game, and the arms, bet stacks and action dialog to the display.
 */
#include "games/tablepoker/LetItRideRoom.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "casino/GameRegistration.h"
#include "games/tablepoker/LetItRideAI.h"
#include "games/tablepoker/LetItRideDisplay.h"
#include "games/tablepoker/LetItRideGame.h"
#include "games/tablepoker/LetItRideState.h"

LetItRideRoom* g_poLetItRideRoom = nullptr;
LetItRideState* g_poLetItRideState = nullptr;
LetItRideGame* g_poLetItRideGame = nullptr;
LetItRideDisplay* g_poLetItRideDisplay = nullptr;
LetItRideAI* g_poLetItRideAI = nullptr;

// The name plate hangs under its character: the front left seat stands far
// enough left, and the back seats far enough out and up, that theirs leaves
// the cards and spots beside them in sight.
const int32_t kLetItRideSeatX[4] = {427, 62, 552, 0};
// Both arrays are indexed by seat: seat 0 stands at (427, 242), seat 3 at (0, 68).
const int32_t kLetItRideSeatY[4] = {242, 242, 68, 68};

LetItRideRoom::LetItRideRoom()
    : TablePokerRoom(ROOM_LET_IT_RIDE, MENU_LIR_ACTIONS, kLetItRideSeatX, kLetItRideSeatY) {
    SetPicture(PIC_LIR_TABLE);
    g_poLetItRideRoom = this;
    g_poLetItRideState = nullptr;
    g_poLetItRideGame = nullptr;
    g_poLetItRideDisplay = nullptr;
    g_poLetItRideAI = nullptr;
}

LetItRideRoom::~LetItRideRoom() {
    // The scripts go first: none may step into a table that is gone.
    SetScript(nullptr);
    g_poLetItRideRoom = nullptr;
    // Each global is nulled right after its delete, so the null tests in the hooks see that the
    // table is gone instead of following a stale pointer.
    delete g_poLetItRideState;
    g_poLetItRideState = nullptr;
    delete g_poLetItRideGame;
    g_poLetItRideGame = nullptr;
    delete g_poLetItRideDisplay;
    g_poLetItRideDisplay = nullptr;
    delete g_poLetItRideAI;
    g_poLetItRideAI = nullptr;
}

void LetItRideRoom::Init() {
    CasinoRoom::Init();
    // The state comes first, since the other three are built from it or from each other, and its
    // Init makes the bets before the display is set up. The round starts last, when all the
    // globals are set.
    g_poLetItRideState = new LetItRideState(&m_oHost);
    g_poLetItRideState->Init();
    g_poLetItRideAI = new LetItRideAI(g_poLetItRideState);
    g_poLetItRideGame = new LetItRideGame(g_poLetItRideState, g_poLetItRideAI);
    g_poLetItRideDisplay = new LetItRideDisplay(g_poLetItRideState);
    g_poLetItRideDisplay->Init();
    StartRoomScript();
    g_poLetItRideGame->NewRound(0);
}

TablePokerPlace LetItRideRoom::GetResultsDialogOffset() const {
    return kLetItRideResultsBox;
}

const TablePokerPlace* LetItRideRoom::GetTurnArrowOffsets() const {
    return kLetItRideTurnArrows;
}

void LetItRideRoom::HandleCommand(int32_t command, int32_t menuId) {
    LetItRideState* s = g_poLetItRideState;
    // Either button decides for the seat whose turn it is, with true for letting it ride. With no
    // state the command goes on to the base class.
    if ((command == CMD_LIR_PULL_BACK || command == CMD_LIR_LET_IT_RIDE) && s) {
        s->OnPlayerDecision(s->nCurrentSeat, command == CMD_LIR_LET_IT_RIDE);
        return;
    }
    CasinoRoom::HandleCommand(command, menuId);
}

void LetItRideRoom::StartTutorial(bool) {
    CasinoShell* shell = GetCasinoShell();
    LetItRideState* s = g_poLetItRideState;
    LetItRideActionDialog* dialog = g_poLetItRideDisplay ? g_poLetItRideDisplay->GetActionDialog() : nullptr;
    if (!shell || !shell->IsTutorialOn(-1) || InATournament() || !dialog || !s || s->nCurrentSeat < 0) return;
    // A temporary rules object over the live state gives the advice for the current seat: 0 hints
    // at letting it ride, 1 at pulling back.
    dialog->ShowHint(LetItRideAI(s).ShouldLetItRide(s->nCurrentSeat) ? 0 : 1);
}

TableState* LetItRideRoom::GetTable() {
    return g_poLetItRideState;
}

TablePokerBet* LetItRideRoom::GetTableBet(int index) {
    // Spots are numbered three to a seat, so index 7 is seat 2, spot 1. GetBet does no range check
    // of its own, hence the one here.
    return g_poLetItRideState && index >= 0 && index < 12 ? g_poLetItRideState->GetBet(index / 3, index % 3)
                                                          : nullptr;
}

BetAreaDisplay* LetItRideRoom::GetTableBetArea(int index) {
    return g_poLetItRideDisplay ? g_poLetItRideDisplay->GetBetArea(index) : nullptr;
}

void LetItRideRoom::ShowTableBetStack(int seat, int betIndex) {
    if (g_poLetItRideDisplay) g_poLetItRideDisplay->ShowBetStack(seat, betIndex);
}

bool LetItRideRoom::IsAnySeatStillBetting() {
    return g_poLetItRideState && g_poLetItRideState->IsAnySeatStillBetting();
}

void LetItRideRoom::StepRound() {
    if (g_poLetItRideGame) g_poLetItRideGame->Step();
}

void LetItRideRoom::ResetRound() {
    if (g_poLetItRideState) g_poLetItRideState->ResetRound();
}

void LetItRideRoom::StartNewRound() {
    if (g_poLetItRideGame) g_poLetItRideGame->NewRound(0);
}

void LetItRideRoom::RefreshTable() {
    if (g_poLetItRideDisplay) g_poLetItRideDisplay->Refresh();
}

bool LetItRideRoom::AreArmsVisible() {
    return g_poLetItRideDisplay && g_poLetItRideDisplay->GetArms().IsVisible();
}

void LetItRideRoom::SkipAnimation() {
    // Step clears this again when a seat comes up to decide.
    if (g_poLetItRideState) g_poLetItRideState->bSkipAnimation = 1;
}

bool LetItRideRoom::GetDealerTalks() {
    return g_poLetItRideState && g_poLetItRideState->GetDealerTalks();
}

void LetItRideRoom::SetDealerTalks(bool on) {
    if (g_poLetItRideState) g_poLetItRideState->SetDealerTalks(on);
}

bool LetItRideRoom::GetShowResults() {
    // With no state the answer is true, matching the default of 1 that the state uses for this
    // setting.
    return !g_poLetItRideState || g_poLetItRideState->GetShowResults();
}

void LetItRideRoom::SetShowResults(bool on) {
    if (g_poLetItRideState) g_poLetItRideState->SetShowResults(on);
}

TablePokerDealTable* LetItRideRoom::GetDealTable() {
    // The display is itself the deal table; a null display converts to a null result.
    return g_poLetItRideDisplay;
}

CasinoDealer* LetItRideRoom::GetTableDealer() {
    return g_poLetItRideDisplay ? g_poLetItRideDisplay->GetDealer() : nullptr;
}

void LetItRideRoom::ShowTableActionDialog() {
    if (g_poLetItRideDisplay) g_poLetItRideDisplay->ShowActionDialog();
}

void LetItRideRoom::HideTableActionDialog() {
    if (g_poLetItRideDisplay) g_poLetItRideDisplay->HideActionDialog();
}
