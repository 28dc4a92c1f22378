/*
 * Owns the five objects of an open table and passes the casino's calls on to them. Init builds
 * them around the state and starts the first round; from then on the hooks forward to the state,
 * the game or the display through the global pointers. Nearly every hook tests its pointer first,
 * because the room exists before Init has made the table. Player input enters through
 * HandleCommand and OnFinishedBetting, which change the state and let the round move on.
 */
#include "games/tablepoker/ThreeCardPokerRoom.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "casino/GameRegistration.h"
#include "games/tablepoker/ThreeCardPokerAI.h"
#include "games/tablepoker/ThreeCardPokerDisplay.h"
#include "games/tablepoker/ThreeCardPokerGame.h"
#include "games/tablepoker/ThreeCardPokerState.h"

ThreeCardPokerRoom* g_poThreeCardPokerRoom = nullptr;
ThreeCardPokerState* g_poThreeCardPokerState = nullptr;
ThreeCardPokerGame* g_poThreeCardPokerGame = nullptr;
ThreeCardPokerDisplay* g_poThreeCardPokerDisplay = nullptr;
ThreeCardPokerAI* g_poThreeCardPokerAI = nullptr;

// The name plate hangs under its character: the front left seat stands far
// enough left, the back right one far enough right and the back left one
// high enough that theirs leaves the cards and spots beside them in sight.
const int32_t kThreeCardPokerSeatX[4] = {440, 55, 540, 1};
const int32_t kThreeCardPokerSeatY[4] = {267, 267, 81, 50};

// Only clears the pointers; the table itself is made in Init, and until then the hooks answer with
// their defaults.
ThreeCardPokerRoom::ThreeCardPokerRoom()
    : TablePokerRoom(ROOM_THREE_CARD_POKER, MENU_TCP_ACTIONS, kThreeCardPokerSeatX, kThreeCardPokerSeatY) {
    SetPicture(PIC_TCP_TABLE);
    g_poThreeCardPokerRoom = this;
    g_poThreeCardPokerState = nullptr;
    g_poThreeCardPokerGame = nullptr;
    g_poThreeCardPokerDisplay = nullptr;
    g_poThreeCardPokerAI = nullptr;
}

ThreeCardPokerRoom::~ThreeCardPokerRoom() {
    // The scripts go first: none may step into a table that is gone.
    SetScript(nullptr);
    // Each pointer is cleared right after its object is deleted, so the null tests in the hooks
    // also hold between one deletion and the next.
    g_poThreeCardPokerRoom = nullptr;
    delete g_poThreeCardPokerState;
    g_poThreeCardPokerState = nullptr;
    delete g_poThreeCardPokerGame;
    g_poThreeCardPokerGame = nullptr;
    delete g_poThreeCardPokerDisplay;
    g_poThreeCardPokerDisplay = nullptr;
    delete g_poThreeCardPokerAI;
    g_poThreeCardPokerAI = nullptr;
}

void ThreeCardPokerRoom::Init() {
    CasinoRoom::Init();
    // The order follows the constructors: the AI and the display need the state, and the game
    // needs both the state and the AI. NewRound comes last, when there is a display to show the
    // round and a script to run it.
    g_poThreeCardPokerState = new ThreeCardPokerState(&m_oHost);
    g_poThreeCardPokerState->Init();
    g_poThreeCardPokerAI = new ThreeCardPokerAI(g_poThreeCardPokerState);
    g_poThreeCardPokerGame = new ThreeCardPokerGame(g_poThreeCardPokerState, g_poThreeCardPokerAI);
    g_poThreeCardPokerDisplay = new ThreeCardPokerDisplay(g_poThreeCardPokerState);
    g_poThreeCardPokerDisplay->Init();
    StartRoomScript();
    g_poThreeCardPokerGame->NewRound(0);
}

void ThreeCardPokerRoom::HandleCommand(int32_t command, int32_t menuId) {
    ThreeCardPokerState* s = g_poThreeCardPokerState;
    // Both commands act for whichever seat is current; OnPlayerDecision turns away a seat outside
    // 0 to 3. Without a state they fall through to the casino's own handling.
    if ((command == CMD_TCP_FOLD || command == CMD_TCP_PLAY) && s) {
        s->OnPlayerDecision(s->nCurrentSeat, command == CMD_TCP_FOLD);
        return;
    }
    CasinoRoom::HandleCommand(command, menuId);
}

void ThreeCardPokerRoom::OnFinishedBetting() {
    ThreeCardPokerState* s = g_poThreeCardPokerState;
    CasinoPlayer* p = s ? s->GetCurrentPlayer() : nullptr;
    if (!p || !g_poThreeCardPokerGame) return;
    // Either mark takes the seat out of GetNextSeatToBet, so the Step below moves on to the next
    // bettor instead of asking the human again.
    if (s->HasAnyBet(s->nCurrentSeat))
        p->inRound = 1;
    else
        p->sitsOut = 1;
    // The chips left in hand go back to the rack.
    p->ShowChipStack(Money{}, false);
    CloseFinishedBettingDialog();
    // The round has been waiting on the dialog, and this call sets it going again.
    g_poThreeCardPokerGame->Step();
}

void ThreeCardPokerRoom::StartTutorial(bool) {
    CasinoShell* shell = GetCasinoShell();
    ThreeCardPokerState* s = g_poThreeCardPokerState;
    ThreeCardPokerActionDialog* dialog =
        g_poThreeCardPokerDisplay ? g_poThreeCardPokerDisplay->GetActionDialog() : nullptr;
    // The current seat may be -1 between turns, and then there is no hand to advise on. The hint
    // also stays away in tournaments.
    if (!shell || !shell->IsTutorialOn(-1) || InATournament() || !dialog || !s || s->nCurrentSeat < 0) return;
    // The hint's number is the dialog's button number: 0 for fold, 1 for play.
    dialog->ShowHint(ThreeCardPokerAI::ShouldFoldHand(s->GetHand(s->nCurrentSeat)) ? 0 : 1);
}

TablePokerPlace ThreeCardPokerRoom::GetResultsDialogOffset() const {
    return kThreeCardPokerResultsBox;
}

const TablePokerPlace* ThreeCardPokerRoom::GetTurnArrowOffsets() const {
    return kThreeCardPokerTurnArrows;
}

TableState* ThreeCardPokerRoom::GetTable() {
    return g_poThreeCardPokerState;
}

TablePokerBet* ThreeCardPokerRoom::GetTableBet(int index) {
    // The twelve spots run three to a seat, so index 7 is seat 2, kind 1. The range test comes
    // before the division, so a bad index gives null.
    return g_poThreeCardPokerState && index >= 0 && index < 12
               ? g_poThreeCardPokerState->GetBet(index / 3, index % 3)
               : nullptr;
}

BetAreaDisplay* ThreeCardPokerRoom::GetTableBetArea(int index) {
    return g_poThreeCardPokerDisplay ? g_poThreeCardPokerDisplay->GetBetArea(index) : nullptr;
}

void ThreeCardPokerRoom::ShowTableBetStack(int seat, int betIndex) {
    if (g_poThreeCardPokerDisplay) g_poThreeCardPokerDisplay->ShowBetStack(seat, betIndex);
}

bool ThreeCardPokerRoom::IsAnySeatStillBetting() {
    return g_poThreeCardPokerState && g_poThreeCardPokerState->IsAnySeatStillBetting();
}

void ThreeCardPokerRoom::StepRound() {
    if (g_poThreeCardPokerGame) g_poThreeCardPokerGame->Step();
}

// Clears only the state's cards, bets and marks; StartNewRound is the one that goes through the
// game's NewRound.
void ThreeCardPokerRoom::ResetRound() {
    if (g_poThreeCardPokerState) g_poThreeCardPokerState->ResetRound();
}

void ThreeCardPokerRoom::StartNewRound() {
    if (g_poThreeCardPokerGame) g_poThreeCardPokerGame->NewRound(0);
}

void ThreeCardPokerRoom::RefreshTable() {
    if (g_poThreeCardPokerDisplay) g_poThreeCardPokerDisplay->Refresh();
}

bool ThreeCardPokerRoom::AreArmsVisible() {
    return g_poThreeCardPokerDisplay && g_poThreeCardPokerDisplay->GetArms().IsVisible();
}

// The flag holds until Step reaches the next play-or-fold turn, where it is set back to 0.
void ThreeCardPokerRoom::SkipAnimation() {
    if (g_poThreeCardPokerState) g_poThreeCardPokerState->bSkipAnimation = 1;
}

bool ThreeCardPokerRoom::GetDealerTalks() {
    return g_poThreeCardPokerState && g_poThreeCardPokerState->GetDealerTalks();
}

void ThreeCardPokerRoom::SetDealerTalks(bool on) {
    if (g_poThreeCardPokerState) g_poThreeCardPokerState->SetDealerTalks(on);
}

// Without a state the answer is true, whereas GetDealerTalks answers false in the same case.
bool ThreeCardPokerRoom::GetShowResults() {
    return !g_poThreeCardPokerState || g_poThreeCardPokerState->GetShowResults();
}

void ThreeCardPokerRoom::SetShowResults(bool on) {
    if (g_poThreeCardPokerState) g_poThreeCardPokerState->SetShowResults(on);
}

// Null before Init, as is the dealer below, so callers have to test the result.
TablePokerDealTable* ThreeCardPokerRoom::GetDealTable() {
    return g_poThreeCardPokerDisplay;
}

CasinoDealer* ThreeCardPokerRoom::GetTableDealer() {
    return g_poThreeCardPokerDisplay ? g_poThreeCardPokerDisplay->GetDealer() : nullptr;
}

void ThreeCardPokerRoom::ShowTableActionDialog() {
    if (g_poThreeCardPokerDisplay) g_poThreeCardPokerDisplay->ShowActionDialog();
}

void ThreeCardPokerRoom::HideTableActionDialog() {
    if (g_poThreeCardPokerDisplay) g_poThreeCardPokerDisplay->HideActionDialog();
}
