/*
 * Ties the blackjack machine to the casino: it builds the machine and its display, turns input
 * into machine buttons and moves the machine's money back to the player. Clicks, keys and menu
 * commands all end in DoMachineButton, and the machine then drives the display. The machine and
 * display are reached through globals that are null until Init and again after the destructor, so
 * the methods check them first. RefreshSeat is the one place here that pays credits back, and
 * IsRoundInPlay decides whether a bet goes with them.
 */
#include "games/videoblackjack/VideoBlackjackRoom.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "casino/TutorialDialog.h"
#include "casino/TutorialTopics.h"
#include "data/DataIds.h"
#include "games/videoblackjack/VideoBlackjackDisplay.h"
#include "games/videoblackjack/VideoBlackjackLayout.h"
#include "games/videoblackjack/VideoBlackjackRoomInterface.h"
#include "zellib/platform/Assert.h"
#include "zellib/zelEvent.h"
#include "zellib/zelMenu.h"

#include <cctype>

VideoBlackjackRoom* g_poVideoBlackjackRoom = nullptr;
VideoBlackjackState* g_poVideoBlackjackState = nullptr;

namespace {

constexpr int32_t kRoomWaitState = 1;

struct Key {
    char key;
    int32_t command;
    int button;
};
// The keys are lower case because HandleEvent lowers the typed one before comparing. The command
// only tells whether the key is live; the button is what gets pressed.
constexpr Key kKeys[] = {
    {'b', VB_CMD_BET_ONE, VBM_BET_ONE},
    {'m', VB_CMD_BET_MAX, VBM_BET_MAX},
    {'c', VB_CMD_CASH_OUT, VBM_CASH_OUT},
};

} // namespace

void VideoBlackjackRoomScript::ChangeState() {
    if (GetState() != kRoomWaitState) {
        ZEL_FAIL("an unknown state of the video blackjack room");
        return;
    }
    if (g_poVideoBlackjackDisplay) g_poVideoBlackjackDisplay->ResetAnimations();
}

// The machine and display do not exist before Init, so their globals are cleared here and the null
// checks hold until then.
VideoBlackjackRoom::VideoBlackjackRoom() {
    g_poVideoBlackjackRoom = this;
    g_poVideoBlackjackState = nullptr;
    g_poVideoBlackjackDisplay = nullptr;
}

VideoBlackjackRoom::~VideoBlackjackRoom() {
    // Whatever the machine still holds goes back before it goes.
    if (CasinoShell* shell = GetCasinoShell()) shell->RefreshAllSeats();
    // The refund above reads the machine, so it precedes the deletes. The scripts go next, because
    // a round's script holds a reference to the machine and must not outlive it.
    SetScript(nullptr);
    m_poScript = nullptr;
    g_poVideoBlackjackRoom = nullptr;
    delete g_poVideoBlackjackState;
    g_poVideoBlackjackState = nullptr;
    delete m_poDisplay;
    m_poDisplay = nullptr;
    g_poVideoBlackjackDisplay = nullptr;
}

void VideoBlackjackRoom::Init() {
    CasinoRoom::Init();
    // One player: what the machine holds is booked as it moves.
    if (CasinoPlayer* me = GetPlayer(0)) me->settled = 1;
    // The display is made first because the machine's constructor takes it; it gets the machine in
    // turn from its own Init below.
    m_poDisplay = new VideoBlackjackDisplay(this);
    g_poVideoBlackjackDisplay = m_poDisplay;
    g_poVideoBlackjackState = new VideoBlackjackState(m_poDisplay);
    g_poVideoBlackjackState->Init();
    if (TutorialDialog* tutorial = GetTutorialDialog()) tutorial->SetTopics(kVideoBlackjackTutorial);
    m_poDisplay->Init(g_poVideoBlackjackState);
    m_poScript = new VideoBlackjackRoomScript;
    SetScript(m_poScript);
    m_poScript->ClearTicks();
    // The machine waits for a bet; the room script's state 1 comes at the next tick.
    g_poVideoBlackjackState->ResetRound();
    m_poScript->Wait(kRoomWaitState, 0);
}

void VideoBlackjackRoom::GetTutorialDialogPosition(int32_t* x, int32_t* y) {
    if (x) *x = vblayout::kTutorialBox.x;
    if (y) *y = vblayout::kTutorialBox.y;
}

// A bet placed but not dealt does not count as in play: the player may leave without being asked,
// and RefreshSeat returns that bet.
bool VideoBlackjackRoom::IsRoundInPlay() const {
    const VideoBlackjackState* s = g_poVideoBlackjackState;
    return s && s->roundDealt && !s->roundOver;
}

void VideoBlackjackRoom::HandleEvent(zelEvent* event) {
    CasinoRoom::HandleEvent(event);
    if (!event || event->m_bClaimed || event->m_iType != EVENT_KEY || !g_poVideoBlackjackState) return;
    const char key = char(tolower(event->m_ucKey));
    if (key == 't') {
        if (!IsMenuItemEnabled(CMD_CASINO_TUTORIAL)) return;
        event->m_bClaimed = true;
        // The call is qualified so that the base's tutorial starts; this class's own
        // StartTutorial(bool) does nothing.
        CasinoRoom::StartTutorial();
        return;
    }
    for (const Key& k : kKeys) {
        if (k.key != key) continue;
        // A key whose command is off does nothing and is left to others.
        if (!IsMenuItemEnabled(k.command)) return;
        event->m_bClaimed = true;
        g_poVideoBlackjackState->DoMachineButton(k.button);
        return;
    }
}

// Only the machine's own ids, 0 to 3, pass. The touch buttons' ids start at 100 and are ignored
// here.
void VideoBlackjackRoom::OnButton(int32_t id) {
    if (g_poVideoBlackjackState && id >= 0 && id < VBM_COUNT) g_poVideoBlackjackState->DoMachineButton(id);
}

bool VideoBlackjackRoom::AdjustMenus() {
    CasinoShell* shell = GetCasinoShell();
    InsertMenuButton(VB_MENU_ACTIONS, shell ? shell->GetCasinoMenuNumber() : 56, MENU_TABLE_OPTIONS);
    return CasinoRoom::AdjustMenus();
}

bool VideoBlackjackRoom::FillMenu(zelMenu* menu, int32_t menuId) {
    if (menu && menuId == MENU_TABLE_OPTIONS) menu->DeleteItem(CMD_SETTINGS_GAME, 0);
    FillCasinoMenu(menu, menuId, true);
    // The result is kept for the return, so that the tutorial command can be turned off after the
    // base has filled the menu and has the last word on it.
    const bool filled = CasinoRoom::FillMenu(menu, menuId);
    // The machine answers no tutorial of its own: its command stays off.
    if (menuId == MENU_TABLE_HELP) EnableMenuItem(CMD_CASINO_TUTORIAL, false);
    return filled;
}

void VideoBlackjackRoom::HandleCommand(int32_t command, int32_t menuId) {
    VideoBlackjackState* s = g_poVideoBlackjackState;
    switch (command) {
    case VB_CMD_BET_ONE:
        if (s) s->DoMachineButton(VBM_BET_ONE);
        return;
    case VB_CMD_BET_MAX:
        if (s) s->DoMachineButton(VBM_BET_MAX);
        return;
    case VB_CMD_CASH_OUT:
        if (s) s->DoMachineButton(VBM_CASH_OUT);
        return;
    default:
        CasinoRoom::HandleCommand(command, menuId);
    }
}

bool VideoBlackjackRoom::CanLeaveWithoutAsking() {
    return !IsRoundInPlay();
}

CasinoPlayer* VideoBlackjackRoom::GetCurrentPlayer() {
    return GetPlayer(0);
}

void VideoBlackjackRoom::RefreshBankrollDisplay() {
    // Mid-purchase the bankroll has paid before the credits are on the
    // machine: no out-of-money question then. A hand in play (a cash-out
    // mid-hand) keeps the bet buttons off until it is paid.
    if (m_poDisplay && !m_bBuying && !IsRoundInPlay()) m_poDisplay->UpdateMachineButtons();
}

void VideoBlackjackRoom::AddPlayerMoneyInPlay(int seat, Money* money) {
    if (seat == 0 && money && g_poVideoBlackjackState)
        *money = *money + g_poVideoBlackjackState->GetTotalValue();
}

// Only the stakes count, since RefreshSeat still returns the credits: a hand of 3 credits split
// into two of 3 loses the value of 6.
Money VideoBlackjackRoom::GetMoneyLostByLeaving() {
    VideoBlackjackState* s = g_poVideoBlackjackState;
    if (!s || CanLeaveWithoutAsking()) return {};
    // The bet meter's stake: the first hand's, and the second's after a split.
    return s->CreditsToMoney(s->handBet[VB_PLAYER_HAND1] + (s->split ? s->handBet[VB_PLAYER_HAND2] : 0));
}

int32_t VideoBlackjackRoom::GetCreditsForSale() {
    return g_poVideoBlackjackState ? g_poVideoBlackjackState->GetCreditsForSale() : -1;
}

void VideoBlackjackRoom::RefreshSeat(int seat) {
    VideoBlackjackState* s = g_poVideoBlackjackState;
    CasinoPlayer* p = GetPlayer(seat);
    if (seat != 0 || !s || !p) return;
    // A bet not yet dealt comes back with the credits; a dealt round is lost.
    const Money back = IsRoundInPlay() ? s->CreditsToMoney(s->GetCredits()) : s->GetTotalValue();
    // This drops the round's script, the room script's child, so no later step of it runs on the
    // emptied machine.
    if (m_poScript) m_poScript->SetScript(nullptr);
    s->SetCredits(0);
    s->SetCreditsBet(0);
    s->roundOver = true;
    if (back.IsZero()) return;
    p->AddRoundResult(back);
    p->AddToBankroll(back);
}

void VideoBlackjackRoom::UpdateStatisticsB(int seat) {
    // The refund is booked into the visit's result, so it must come before GetRoomResult is read;
    // otherwise credits still on the machine would be recorded as lost.
    RefreshSeat(seat);
    CasinoPlayer* p = GetPlayer(seat);
    if (!p) return;
    AddVideoBlackjackResult(p, p->GetRoomResult());
    p->SaveProfile();
}

void VideoBlackjackRoom::OnCreditsBought(int32_t count) {
    VideoBlackjackState* s = g_poVideoBlackjackState;
    if (!s) return;
    const int32_t before = s->GetCredits();
    // The flag keeps RefreshBankrollDisplay quiet while BuyCredits runs. Comparing the credits
    // before and after means a purchase that added nothing does not reach the display.
    m_bBuying = true;
    s->BuyCredits(count);
    m_bBuying = false;
    if (s->GetCredits() > before && m_poDisplay) m_poDisplay->OnCreditsBought();
}
