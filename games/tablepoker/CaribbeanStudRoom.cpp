/*
 * Owns the state, the characters' rules, the round and the display through globals, and routes the
 * casino's hooks to them. The constructor registers the room and leaves the rest null; Init builds
 * the objects in the order in which they depend on each other, and the destructor deletes them.
 * The forwarding hooks test their global first, since it is null before Init and after the
 * teardown. The jackpot clicks and the finished-betting handler do more: they check the bankroll
 * or the bets, change the state, then update the display or step the round.
 */
#include "games/tablepoker/CaribbeanStudRoom.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "casino/GameRegistration.h"
#include "data/DataIds.h"
#include "games/tablepoker/CaribbeanStudAI.h"
#include "games/tablepoker/CaribbeanStudDisplay.h"
#include "games/tablepoker/CaribbeanStudGame.h"
#include "games/tablepoker/CaribbeanStudLayout.h"
#include "games/tablepoker/CaribbeanStudState.h"

CaribbeanStudRoom* g_poCaribbeanStudRoom = nullptr;
CaribbeanStudState* g_poCaribbeanStudState = nullptr;
CaribbeanStudGame* g_poCaribbeanStudGame = nullptr;
CaribbeanStudDisplay* g_poCaribbeanStudDisplay = nullptr;
CaribbeanStudAI* g_poCaribbeanStudAI = nullptr;

const int32_t kCaribbeanStudSeatX[4] = {416, 133, 537, 6};
const int32_t kCaribbeanStudSeatY[4] = {292, 292, 247, 249};

namespace {

// The folded tutorial's width from the screen's right edge.
constexpr int32_t kTutorialX = 640 - 174;

} // namespace

CaribbeanStudRoom::CaribbeanStudRoom()
    : TablePokerRoom(ROOM_CARIBBEAN_STUD, MENU_CS_ACTIONS, kCaribbeanStudSeatX, kCaribbeanStudSeatY) {
    SetPicture(PIC_CS_TABLE);
    SetCursor(PIC_CS_CURSOR);
    g_poCaribbeanStudRoom = this;
    // These stay null until Init runs, so a hook called in between finds no table.
    g_poCaribbeanStudState = nullptr;
    g_poCaribbeanStudGame = nullptr;
    g_poCaribbeanStudDisplay = nullptr;
    g_poCaribbeanStudAI = nullptr;
}

CaribbeanStudRoom::~CaribbeanStudRoom() {
    // The scripts go first: none may step into a table that is gone.
    SetScript(nullptr);
    g_poCaribbeanStudRoom = nullptr;
    // If Init never ran, the pointers are null and the deletes do nothing. Each global is cleared
    // right after its delete, so a later hook does not reach a freed object.
    delete g_poCaribbeanStudState;
    g_poCaribbeanStudState = nullptr;
    delete g_poCaribbeanStudGame;
    g_poCaribbeanStudGame = nullptr;
    delete g_poCaribbeanStudDisplay;
    g_poCaribbeanStudDisplay = nullptr;
    delete g_poCaribbeanStudAI;
    g_poCaribbeanStudAI = nullptr;
}

void CaribbeanStudRoom::Init() {
    CasinoRoom::Init();
    // The order follows the constructors: the rules and the display take the state, and the round
    // takes all three. The state is given a pointer to m_oHost, a member of the room, so it must
    // not outlive the room.
    g_poCaribbeanStudState = new CaribbeanStudState(&m_oHost);
    g_poCaribbeanStudState->InitializeBets();
    g_poCaribbeanStudAI = new CaribbeanStudAI(g_poCaribbeanStudState);
    g_poCaribbeanStudDisplay = new CaribbeanStudDisplay(g_poCaribbeanStudState);
    g_poCaribbeanStudGame =
        new CaribbeanStudGame(g_poCaribbeanStudState, g_poCaribbeanStudAI, g_poCaribbeanStudDisplay);
    g_poCaribbeanStudDisplay->Init();
    StartRoomScript();
    // The round starts last, when the objects its steps work on exist and the display has been set
    // up.
    g_poCaribbeanStudGame->NewRound(0);
}

namespace {

// The seat's human player whose turn it is to bet, or null.
CasinoPlayer* HumanAtCurrentSeat(int seat) {
    CaribbeanStudState* s = g_poCaribbeanStudState;
    // The range test matters besides the comparison: nCurrentSeat is -1 between turns, and an id
    // of -1 would otherwise match it.
    if (!s || seat < 0 || seat > 3 || seat != s->nCurrentSeat) return nullptr;
    CasinoPlayer* p = s->GetPlayer(seat);
    return p && p->IsHuman() ? p : nullptr;
}

} // namespace

void CaribbeanStudRoom::OnButton(int32_t id) {
    CaribbeanStudState* s = g_poCaribbeanStudState;
    CasinoPlayer* p = HumanAtCurrentSeat(id);
    // With the bet already down a second click ends here, so it takes no second dollar.
    if (!p || s->HasJackpotBet(id) || !g_poCaribbeanStudDisplay) return;
    // The dollar must leave enough for the raise: twice the ante down, or
    // three table minimums before any ante.
    const int64_t ante = s->GetAnte(id)->GetAmount(id, 0).dollars;
    // An ante on the table has already left the bankroll. With 10 down, keep is 20 and the player
    // needs 21 dollars; with nothing down at a minimum of 5, keep is 15 and he needs 16.
    const int64_t keep = ante > 0 ? 2 * ante : 3 * int64_t(GetMinimumBet());
    if (int64_t(p->GetBankrollDollars()) - 1 < keep) {
        m_oHost.ShowMessage(STR_CS_JACKPOT_TOO_HIGH, STR_CS_JACKPOT_CAPTION);
        return;
    }
    s->PlaceJackpotBet(id);
    g_poCaribbeanStudDisplay->ShowJackpotCoin(id);
}

void CaribbeanStudRoom::OnRightButton(int32_t id) {
    CaribbeanStudState* s = g_poCaribbeanStudState;
    CasinoPlayer* p = HumanAtCurrentSeat(id);
    // RemoveJackpotBet pays the dollar back without asking whether one is down, so this test is
    // what keeps a right click on an empty slot from adding money to the bankroll.
    if (!p || !s->HasJackpotBet(id) || !g_poCaribbeanStudDisplay) return;
    g_poCaribbeanStudDisplay->HideJackpotCoin(id);
    s->RemoveJackpotBet(id);
}

void CaribbeanStudRoom::HandleCommand(int32_t command, int32_t menuId) {
    CaribbeanStudState* s = g_poCaribbeanStudState;
    if ((command == CMD_CS_FOLD || command == CMD_CS_RAISE) && s) {
        // The choice may not take effect at once: with coaching on, Decide answers the first
        // choice against the advice with a hint and waits for another.
        s->Decide(s->nCurrentSeat, command == CMD_CS_FOLD);
        return;
    }
    CasinoRoom::HandleCommand(command, menuId);
}

void CaribbeanStudRoom::OnFinishedBetting() {
    CaribbeanStudState* s = g_poCaribbeanStudState;
    CasinoPlayer* p = s ? s->GetCurrentPlayer() : nullptr;
    if (!p || !g_poCaribbeanStudGame) return;
    const int seat = s->nCurrentSeat;
    // Setting inRound or sitsOut is what takes the seat out of GetNextSeatToBet. HasAnyBet looks
    // at the ante and raise spots alone, so a side bet without an ante reaches the refusal, which
    // returns early: the dialog is not closed, the jackpot button stays enabled and the turn does
    // not pass.
    if (s->HasAnyBet(seat)) {
        p->inRound = 1;
    } else if (s->HasJackpotBet(seat)) {
        m_oHost.ShowMessage(STR_CS_JACKPOT_ALONE, STR_CS_JACKPOT_ALONE_CAPTION);
        return;
    } else {
        p->sitsOut = 1;
    }
    if (g_poCaribbeanStudDisplay) g_poCaribbeanStudDisplay->DisableJackpotButton(seat);
    // The chips left in hand go back to the rack.
    p->ShowChipStack(Money{}, false);
    CloseFinishedBettingDialog();
    // The human's betting turn arranged no further step when it opened the dialog, so the round is
    // moved on from here.
    g_poCaribbeanStudGame->Step();
}

void CaribbeanStudRoom::StartTutorial(bool) {
    CasinoShell* shell = GetCasinoShell();
    CaribbeanStudActionDialog* dialog =
        g_poCaribbeanStudDisplay ? g_poCaribbeanStudDisplay->GetActionDialog() : nullptr;
    // No hint is given in a tournament, and a current seat below 0 means that nobody is deciding,
    // so there is no hand to advise on.
    if (!shell || !shell->IsTutorialOn(-1) || InATournament() || !dialog || !g_poCaribbeanStudAI ||
        !g_poCaribbeanStudState || g_poCaribbeanStudState->nCurrentSeat < 0)
        return;
    dialog->ShowAdvice(g_poCaribbeanStudAI->ShouldRaise(g_poCaribbeanStudState->nCurrentSeat));
}

void CaribbeanStudRoom::GetTutorialDialogPosition(int32_t* x, int32_t* y) {
    // The left edge comes to 640 - 174 = 466. Either pointer may be null.
    if (x) *x = kTutorialX;
    if (y) *y = 0;
}

const TablePokerPlace* CaribbeanStudRoom::GetTurnArrowOffsets() const {
    return kCaribbeanTurnArrows;
}

void CaribbeanStudRoom::AddPlayerMoneyInPlay(int seat, Money* money) {
    TablePokerRoom::AddPlayerMoneyInPlay(seat, money);
    CaribbeanStudState* s = g_poCaribbeanStudState;
    CasinoPlayer* p = s ? s->GetPlayer(seat) : nullptr;
    // PlaceJackpotBet has already taken the dollar from the bankroll, so it is counted here. It
    // stops counting once the seat is settled, although the side bet itself is collected later.
    if (money && p && !p->settled && s->HasJackpotBet(seat)) *money = *money + Money{1, 0};
}

void CaribbeanStudRoom::RefreshSeat(int seat) {
    CaribbeanStudState* s = g_poCaribbeanStudState;
    // Removing the bet clears its flag, so a second call refunds nothing, and neither does a call
    // after PayJackpotBet has collected the dollar.
    if (s && s->HasJackpotBet(seat)) {
        if (g_poCaribbeanStudDisplay) g_poCaribbeanStudDisplay->HideJackpotCoin(seat);
        s->RemoveJackpotBet(seat);
    }
    TablePokerRoom::RefreshSeat(seat);
}

TableState* CaribbeanStudRoom::GetTable() {
    return g_poCaribbeanStudState;
}

TablePokerBet* CaribbeanStudRoom::GetTableBet(int index) {
    return g_poCaribbeanStudState ? g_poCaribbeanStudState->GetBet(index) : nullptr;
}

BetAreaDisplay* CaribbeanStudRoom::GetTableBetArea(int index) {
    return g_poCaribbeanStudDisplay ? g_poCaribbeanStudDisplay->GetBetArea(index) : nullptr;
}

void CaribbeanStudRoom::ShowTableBetStack(int seat, int betIndex) {
    if (g_poCaribbeanStudDisplay) g_poCaribbeanStudDisplay->ShowBetStack(seat, betIndex);
}

bool CaribbeanStudRoom::IsAnySeatStillBetting() {
    return g_poCaribbeanStudState && g_poCaribbeanStudState->AnySeatStillToBet();
}

void CaribbeanStudRoom::StepRound() {
    if (g_poCaribbeanStudGame) g_poCaribbeanStudGame->Step();
}

void CaribbeanStudRoom::ResetRound() {
    if (g_poCaribbeanStudState) g_poCaribbeanStudState->ResetRound();
}

void CaribbeanStudRoom::StartNewRound() {
    if (g_poCaribbeanStudGame) g_poCaribbeanStudGame->NewRound(0);
}

void CaribbeanStudRoom::RefreshTable() {
    if (g_poCaribbeanStudDisplay) g_poCaribbeanStudDisplay->Refresh();
}

bool CaribbeanStudRoom::AreArmsVisible() {
    return g_poCaribbeanStudDisplay && g_poCaribbeanStudDisplay->GetArms().IsVisible();
}

void CaribbeanStudRoom::SkipAnimation() {
    // The flag stays set until the state's ResetRound clears it, so one skip lasts for the rest of
    // the round.
    if (g_poCaribbeanStudState) g_poCaribbeanStudState->bSkipAnimation = 1;
}

bool CaribbeanStudRoom::GetDealerTalks() {
    return g_poCaribbeanStudState && g_poCaribbeanStudState->IsDealerTalkOn();
}

void CaribbeanStudRoom::SetDealerTalks(bool on) {
    if (g_poCaribbeanStudState) g_poCaribbeanStudState->SetDealerTalk(on);
}

bool CaribbeanStudRoom::GetShowResults() {
    // Without a state the answer is true, unlike GetDealerTalks, which then answers false.
    return !g_poCaribbeanStudState || g_poCaribbeanStudState->IsResultsDialogOn();
}

void CaribbeanStudRoom::SetShowResults(bool on) {
    if (g_poCaribbeanStudState) g_poCaribbeanStudState->SetResultsDialog(on);
}

TablePokerDealTable* CaribbeanStudRoom::GetDealTable() {
    return g_poCaribbeanStudDisplay;
}

zelScript* CaribbeanStudRoom::MakeDealScript() {
    // Each call makes a new script, because it holds the progress of a single deal. No pointer to
    // it is kept here; the caller takes it over.
    return g_poCaribbeanStudDisplay ? new CaribbeanStudDealScript(g_poCaribbeanStudDisplay) : nullptr;
}

CasinoDealer* CaribbeanStudRoom::GetTableDealer() {
    return g_poCaribbeanStudDisplay ? g_poCaribbeanStudDisplay->GetDealer() : nullptr;
}

void CaribbeanStudRoom::ShowTableActionDialog() {
    if (g_poCaribbeanStudDisplay) g_poCaribbeanStudDisplay->OpenActionDialog();
}

void CaribbeanStudRoom::HideTableActionDialog() {
    if (g_poCaribbeanStudDisplay) g_poCaribbeanStudDisplay->CloseActionDialog();
}
