/*
 * Connects the casino's room hooks to a single video poker machine. Machine commands from buttons,
 * menus and keys end in the state's DoCommand or ToggleHoldAtPosition. The state and the display
 * exist only from Init on, so the hooks test for null. Whether a hand is at stake follows from the
 * state's phase together with whether a reveal is running, and RefreshSeat uses both to decide how
 * much money returns to the bankroll.
 */
#include "games/videopoker/VideoPokerRoom.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "casino/GameMenuTables.h"
#include "data/DataIds.h"
#include "games/videopoker/VideoPokerDisplay.h"
#include "games/videopoker/VideoPokerRoomInterface.h"
#include "zellib/platform/Assert.h"
#include "zellib/zelEvent.h"
#include "zellib/zelMenu.h"

#include <cctype>

VideoPokerRoom* g_poVideoPokerRoom = nullptr;
VideoPokerState* g_poVideoPokerState = nullptr;

namespace {

// The menu bar's button after which the machine's own goes.
constexpr int32_t kMenuButtonAfter = MENU_TABLE_OPTIONS;
constexpr int32_t kRoomWaitState = 1;

// The keys and the commands they stand for.
struct Key {
    // Lower case, because HandleEvent lowers the typed key before comparing.
    char key;
    int32_t command;
};
constexpr Key kKeys[] = {
    {'1', VP_CMD_HOLD_FIRST},     {'2', VP_CMD_HOLD_FIRST + 1}, {'3', VP_CMD_HOLD_FIRST + 2},
    {'4', VP_CMD_HOLD_FIRST + 3}, {'5', VP_CMD_HOLD_LAST},      {'a', VP_CMD_HOLD_ALL},
    {'r', VP_CMD_RELEASE_ALL},    {'b', VP_CMD_BET_ONE},        {'m', VP_CMD_BET_MAX},
    {'d', VP_CMD_DEAL_DRAW},      {'c', VP_CMD_CASH_OUT},       {'t', CMD_CASINO_TUTORIAL},
};

// The machine commands of the menu's action items.
int MachineCommandOf(int32_t command) {
    switch (command) {
    case VP_CMD_HOLD_ALL:
        return VPC_HOLD_ALL;
    case VP_CMD_RELEASE_ALL:
        return VPC_RELEASE_ALL;
    case VP_CMD_BET_ONE:
        return VPC_BET_ONE;
    case VP_CMD_BET_MAX:
        return VPC_BET_MAX;
    case VP_CMD_DEAL_DRAW:
        return VPC_DEAL_OR_DRAW;
    case VP_CMD_CASH_OUT:
        return VPC_CASH_OUT;
    // Not a machine command: HandleCommand then passes it on to CasinoRoom.
    default:
        return -1;
    }
}

} // namespace

void VideoPokerRoomScript::ChangeState() {
    if (GetState() != kRoomWaitState) ZEL_FAIL("an unknown state of the video poker room");
}

VideoPokerRoom::VideoPokerRoom() {
    g_poVideoPokerRoom = this;
    // Cleared here because the machine is made only in Init; until then the hooks see null and do
    // nothing.
    g_poVideoPokerState = nullptr;
    g_poVideoPokerDisplay = nullptr;
}

VideoPokerRoom::~VideoPokerRoom() {
    // Whatever the machine still holds goes back before it goes.
    if (CasinoShell* shell = GetCasinoShell()) shell->RefreshAllSeats();
    // The script goes before the state and the display, since a reveal runs under it. With
    // m_poScript null, IsRevealing answers false.
    SetScript(nullptr);
    m_poScript = nullptr;
    g_poVideoPokerRoom = nullptr;
    delete g_poVideoPokerState;
    g_poVideoPokerState = nullptr;
    delete m_poDisplay;
    m_poDisplay = nullptr;
    g_poVideoPokerDisplay = nullptr;
}

void VideoPokerRoom::Init() {
    CasinoRoom::Init();
    // One player: whatever the machine holds is booked as it moves, never as
    // a stake left on a table.
    if (CasinoPlayer* me = GetPlayer(0)) me->settled = 1;
    // The order matters: the state is constructed with the display, and the display's Init then
    // needs the state. The script is set before the attract hand is dealt, so that a reveal has a
    // parent to run under.
    m_poDisplay = new VideoPokerDisplay(this);
    g_poVideoPokerDisplay = m_poDisplay;
    g_poVideoPokerState = new VideoPokerState(m_poDisplay);
    g_poVideoPokerState->NewGame();
    m_poDisplay->Init(g_poVideoPokerState);
    m_poScript = new VideoPokerRoomScript;
    SetScript(m_poScript);
    m_poScript->ClearTicks();
    g_poVideoPokerState->DealAttractHand();
}

// A reveal is the child of the room script, so taking the child away, as RefreshSeat does, also
// ends the revealing state.
bool VideoPokerRoom::IsRevealing() const {
    return m_poScript && m_poScript->GetScript() != nullptr;
}

void VideoPokerRoom::RunKeyCommand(int32_t command) {
    if (command == CMD_CASINO_TUTORIAL)
        StartTutorial();
    else
        HandleCommand(command, VP_MENU_ACTIONS);
}

// CasinoRoom sees the event first, and a key it claims is not handled again. 'D' and 'd' both
// become 'd' and run VP_CMD_DEAL_DRAW.
void VideoPokerRoom::HandleEvent(zelEvent* event) {
    CasinoRoom::HandleEvent(event);
    if (!event || event->m_bClaimed || event->m_iType != EVENT_KEY || !g_poVideoPokerState) return;
    const char key = char(tolower(event->m_ucKey));
    for (const Key& k : kKeys) {
        if (k.key != key) continue;
        // A key whose command is off does nothing and is left to others.
        if (!IsMenuItemEnabled(k.command)) return;
        event->m_bClaimed = true;
        RunKeyCommand(k.command);
        return;
    }
}

void VideoPokerRoom::OnButton(int32_t id) {
    // Button ids are already machine commands, so they skip MachineCommandOf and need only the
    // range check.
    if (g_poVideoPokerState && id >= 0 && id < VP_BUTTONS) g_poVideoPokerState->DoCommand(id);
}

bool VideoPokerRoom::AdjustMenus() {
    CasinoShell* shell = GetCasinoShell();
    InsertMenuButton(VP_MENU_ACTIONS, shell ? shell->GetCasinoMenuNumber() : 56, kMenuButtonAfter);
    return CasinoRoom::AdjustMenus();
}

bool VideoPokerRoom::FillMenu(zelMenu* menu, int32_t menuId) {
    TrimMachineMenu(menu, menuId, true);
    return CasinoRoom::FillMenu(menu, menuId);
}

void VideoPokerRoom::HandleCommand(int32_t command, int32_t menuId) {
    VideoPokerState* state = g_poVideoPokerState;
    // The hold commands are consecutive, so the difference is the card's position: key 3 sends
    // VP_CMD_HOLD_FIRST + 2 and toggles position 2. Without a state the command is still used up
    // here.
    if (command >= VP_CMD_HOLD_FIRST && command <= VP_CMD_HOLD_LAST) {
        if (state) state->ToggleHoldAtPosition(command - VP_CMD_HOLD_FIRST);
        return;
    }
    if (const int machine = MachineCommandOf(command); machine >= 0) {
        if (state) state->DoCommand(machine);
        return;
    }
    CasinoRoom::HandleCommand(command, menuId);
}

bool VideoPokerRoom::CanLeaveWithoutAsking() {
    VideoPokerState* s = g_poVideoPokerState;
    // Phase 0 with a reveal is the deal being shown and phase 1 without one is the wait for the
    // draw; both must ask. Phase 1 with a reveal is the draw being shown: nothing is left to
    // decide, so leaving is free.
    if (!s) return true;
    // Dealt and not drawn: the hand in play is lost by leaving.
    const bool dealt = s->phase == 1 || (s->phase == 0 && IsRevealing());
    const bool drawing = s->phase == 1 && IsRevealing();
    return !dealt || drawing;
}

CasinoPlayer* VideoPokerRoom::GetCurrentPlayer() {
    return GetPlayer(0);
}

void VideoPokerRoom::RefreshBankrollDisplay() {
    if (m_poDisplay) m_poDisplay->RefreshMeters();
}

void VideoPokerRoom::AddPlayerMoneyInPlay(int seat, Money* money) {
    if (seat == 0 && money && g_poVideoPokerState) *money = *money + g_poVideoPokerState->GetTotalValue();
}

Money VideoPokerRoom::GetMoneyLostByLeaving() {
    VideoPokerState* s = g_poVideoPokerState;
    // Just the bet is at stake; the credits return through RefreshSeat. When leaving needs no
    // question the answer is zero money.
    return s && !CanLeaveWithoutAsking() ? s->CreditsToMoney(s->GetCreditsBet()) : Money{};
}

int32_t VideoPokerRoom::GetCreditsForSale() {
    return g_poVideoPokerState ? g_poVideoPokerState->GetCreditsForSale() : -1;
}

// Cashes the machine out. The amount is worked out before the credits and the bet are cleared, so
// a second call finds nothing and books nothing twice. With 20 credits and a bet of 5, an undealt
// bet returns 25 credits' worth and a dealt hand 20.
void VideoPokerRoom::RefreshSeat(int seat) {
    VideoPokerState* s = g_poVideoPokerState;
    CasinoPlayer* p = GetPlayer(seat);
    if (seat != 0 || !s || !p) return;
    if (s->phase == 1 && IsRevealing()) {
        // The draw is made: its hand is settled before the money goes back.
        m_poScript->SetScript(nullptr);
        if (m_poDisplay) m_poDisplay->ShowAllCards();
        s->OnDealFinished();
    }
    // Read after the settling above, so a draw just finished is judged by the phase OnDealFinished
    // leaves. A reveal still running here is the deal's, and its bet counts as lost.
    const bool dealt = s->phase == 1 || IsRevealing();
    // A bet not yet dealt comes back with the credits; a dealt hand is lost.
    const Money back = dealt ? s->CreditsToMoney(s->GetCredits()) : s->GetTotalValue();
    if (IsRevealing()) m_poScript->SetScript(nullptr);
    s->SetCredits(0);
    s->SetCreditsBet(0);
    // Left at 1, the phase would make CanLeaveWithoutAsking go on reporting a hand in play.
    if (dealt) s->phase = 0;
    if (back.IsZero()) return;
    // The money is booked both as result and as bankroll; UpdateStatisticsB reads the room result
    // afterwards.
    p->AddRoundResult(back);
    p->AddToBankroll(back);
    if (m_poDisplay) m_poDisplay->RefreshMeters();
}

void VideoPokerRoom::UpdateStatisticsB(int seat) {
    // The cash-out must come first, or the result saved below would miss the money still on the
    // machine.
    RefreshSeat(seat);
    CasinoPlayer* p = GetPlayer(seat);
    if (!p) return;
    AddVideoPokerWinnings(p, p->GetRoomResult());
    p->SaveProfile();
}

void VideoPokerRoom::OnCreditsBought(int32_t count) {
    VideoPokerState* s = g_poVideoPokerState;
    if (!s) return;
    const int32_t before = s->GetCredits();
    s->BuyCredits(count);
    // The credits are compared because a purchase may add none, and then no animation should play.
    if (s->GetCredits() > before && m_poDisplay) m_poDisplay->PlayCreditsAdded();
}

void VideoPokerRoom::StartTutorial(bool) {
    if (m_poDisplay) m_poDisplay->ApplyAdvice();
}
