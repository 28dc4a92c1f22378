/*
 * Runs the RoadKill machine's room: it builds the rules object and the screen, turns buttons, keys
 * and menu commands into calls on the rules, and moves money between the machine and the player's
 * bankroll. The room script goes from start to idle, then through spin and pay back to idle; the
 * rules ask for states through SetRoomState, and ChangeState calls the rules for the state
 * reached. Script, screen and rules find each other through global pointers, which are set in Init
 * and cleared in the destructor. Credits and bet have already left the bankroll, so RefreshSeat
 * must return them before the machine is deleted.
 */
#include "games/slots/RoadKillSlotRoom.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "casino/TutorialDialog.h"
#include "casino/TutorialTopics.h"
#include "data/DataIds.h"
#include "games/slots/RoadKillLayout.h"
#include "games/slots/RoadKillSlotRoomInterface.h"
#include "games/slots/RoadKillSlotScreen.h"
#include "games/slots/SlotMachineRoomInterface.h"
#include "games/slots/ThemedMachineMenus.h"
#include "shell/MessageTable.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Assert.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/zelEvent.h"
#include "zellib/zelSound.h"

// Owned by the room: Init makes the machine and the destructor deletes it. There is one set of
// these pointers, so only one such room can be in use at a time.
RoadKillSlotRoom* g_poRoadKillSlotRoom = nullptr;
RoadKillSlot* g_poRoadKillSlot = nullptr;

namespace {

// RoadKillSlot passes and compares these states as bare numbers (1 for idle, 2 for the spin), so
// the values must not change on this side alone.
enum : int32_t { kStartState = 0, kIdleState = 1, kSpinState = 2, kPayState = 3 };
// The song is looked at again this many ticks after it was last.
constexpr int32_t kSongTicks = 2700;

// Gives -1 for a command that is not one of the machine's buttons, which HandleCommand then leaves
// to the base room.
int ButtonOfCommand(int32_t command) {
    switch (command) {
    case SLOT_CMD_PLAY_MAX:
        return RK_PLAY_MAX;
    case SLOT_CMD_MAX_BET:
        return RK_BET_MAX;
    case SLOT_CMD_BET_ONE:
        return RK_BET_ONE;
    case SLOT_CMD_SPIN:
        return RK_SPIN;
    case SLOT_CMD_CASH_OUT:
        return RK_CASH_OUT;
    default:
        return -1;
    }
}

// The common path for screen buttons, keys and menu commands. The click is played before the
// action and is skipped without a screen or with sound off; the action itself needs only the
// machine.
void PressButton(int id) {
    RoadKillSlot* m = g_poRoadKillSlot;
    if (!m) return;
    if (zelSound* click = g_poRoadKillSlotScreen ? g_poRoadKillSlotScreen->GetChannel(1) : nullptr)
        if (RoadKillSlotScreen::SoundOn()) click->Play(SND_MACHINE_BUTTON);
    switch (id) {
    case RK_PLAY_MAX:
        m->BetMaxAndSpin();
        break;
    case RK_BET_MAX:
        m->BetMax();
        break;
    case RK_BET_ONE:
        m->BetOne();
        break;
    case RK_SPIN:
        m->Spin();
        break;
    case RK_CASH_OUT:
        m->CashOut();
        break;
    default:
        ZEL_FAIL("an unknown RoadKill button");
    }
}

} // namespace

void RoadKillSlotRoomScript::ChangeState() {
    RoadKillSlot* m = g_poRoadKillSlot;
    RoadKillSlotScreen* screen = g_poRoadKillSlotScreen;
    if (!m || !screen) return;
    switch (GetState()) {
    case kStartState:
        m->Init();
        screen->Build(m);
        break;
    case kIdleState:
        m->RunIdleState();
        break;
    case kSpinState:
        m->RunSpinState();
        // The outcome is drawn once, here, before the reels turn.
        m->ChooseOutcome();
        // The reels already hold their result when this script is made. RefreshSeat drops it again
        // if the seat is settled in the middle of a spin.
        SetScript(new RoadKillSlotSpinScript);
        break;
    case kPayState:
        m->PayOutcome();
        break;
    default:
        ZEL_FAIL("false");
    }
}

RoadKillSlotRoom::RoadKillSlotRoom() {
    g_poRoadKillSlotRoom = this;
    g_poRoadKillSlot = nullptr;
    g_poRoadKillSlotScreen = nullptr;
    if (zelShell* shell = g_poShell) shell->SetWindowTitle(GetString(STR_TITLE_ROADKILL_SLOT));
}

// The order matters: RefreshSeat needs the machine and the script, so the money goes back first.
// Then the script goes, then the machine, and last the screen, to which the machine holds a
// pointer as its display.
RoadKillSlotRoom::~RoadKillSlotRoom() {
    // Whatever the machine still holds goes back before it goes.
    if (CasinoShell* shell = GetCasinoShell()) shell->RefreshAllSeats();
    SetScript(nullptr);
    m_poScript = nullptr;
    g_poRoadKillSlotRoom = nullptr;
    delete g_poRoadKillSlot;
    g_poRoadKillSlot = nullptr;
    delete m_poScreen;
    m_poScreen = nullptr;
    g_poRoadKillSlotScreen = nullptr;
}

// The screen is made before the machine, whose constructor takes it as display. The script is set
// last, because ChangeState does nothing while either global pointer is null.
void RoadKillSlotRoom::Init() {
    CasinoRoom::Init();
    // One player: the machine's money is booked as it moves.
    if (CasinoPlayer* me = GetPlayer(0)) me->settled = 1;
    m_iSongTime = zelScriptClock::Now();
    m_poScreen = new RoadKillSlotScreen(this);
    g_poRoadKillSlotScreen = m_poScreen;
    if (!g_poRoadKillSlot) g_poRoadKillSlot = new RoadKillSlot(this, m_poScreen);
    m_poScript = new RoadKillSlotRoomScript;
    SetScript(m_poScript);
}

void RoadKillSlotRoom::GetTutorialDialogPosition(int32_t* x, int32_t* y) {
    if (x) *x = rklayout::kTutorialBox.x;
    if (y) *y = rklayout::kTutorialBox.y;
}

bool RoadKillSlotRoom::IsSpinning() const {
    return m_poScript && m_poScript->GetState() == kSpinState;
}

void RoadKillSlotRoom::HandleEvent(zelEvent* event) {
    CasinoRoom::HandleEvent(event);
    // The base room has seen the event first, and a key it claimed is not used a second time.
    if (!event || event->m_bClaimed || event->m_iType != EVENT_KEY || !g_poRoadKillSlot) return;
    const int32_t command = ThemedMachineKeyCommand(event->m_ucKey);
    // Only a command the room's menus hold, and only while it is on (m has none here).
    if (command < 0 || !FindMenuItem(command) || !IsMenuItemEnabled(command)) return;
    event->m_bClaimed = true;
    HandleCommand(command, -1);
}

void RoadKillSlotRoom::OnButton(int32_t id) {
    if (id == RK_MONEY_SLOT) {
        // Money goes in only while the machine idles.
        if (m_poScript && m_poScript->GetState() == kIdleState && !m_poScript->GetScript())
            ShowCreditDialog();
        return;
    }
    // Ids outside the five buttons are dropped here, so they do not reach the failure in
    // PressButton.
    if (id >= RK_PLAY_MAX && id <= RK_CASH_OUT) PressButton(id);
}

void RoadKillSlotRoom::Doit() {
    if (m_poScript && m_poScript->GetState() == kIdleState) UpdateMusic();
    CasinoRoom::Doit();
}

// Starts the idle song if none is playing, looking at most once in kSongTicks. After a look at
// tick 1000 the next is at 3701 or later, since now must be greater than 3700. While music is off
// the time is not moved on.
void RoadKillSlotRoom::UpdateMusic() {
    Shell* shell = g_poProductShell;
    if (!shell || !shell->IsBackgroundMusicOn()) return;
    const int32_t now = zelScriptClock::Now();
    if (now <= m_iSongTime) return;
    m_iSongTime = now + kSongTicks;
    if (!shell->IsSongPlaying()) shell->PlaySong(SONG_RK_IDLE);
}

bool RoadKillSlotRoom::AdjustMenus() {
    CasinoShell* shell = GetCasinoShell();
    InsertMenuButton(THEMED_MENU_ACTIONS, shell ? shell->GetCasinoMenuNumber() : 56, MENU_TABLE_OPTIONS);
    return CasinoRoom::AdjustMenus();
}

bool RoadKillSlotRoom::FillMenu(zelMenu* menu, int32_t menuId) {
    FillThemedMachineMenu(menu, menuId);
    return CasinoRoom::FillMenu(menu, menuId);
}

void RoadKillSlotRoom::HandleCommand(int32_t command, int32_t menuId) {
    if (const int button = ButtonOfCommand(command); button >= 0) {
        PressButton(button);
        return;
    }
    CasinoRoom::HandleCommand(command, menuId);
}

CasinoPlayer* RoadKillSlotRoom::GetCurrentPlayer() {
    return GetPlayer(0);
}

// Sets the buttons again after the bankroll changed. During a spin it must do nothing, as
// EnableButtons would switch on the buttons that Spin switched off.
void RoadKillSlotRoom::RefreshBankrollDisplay() {
    RoadKillSlot* m = g_poRoadKillSlot;
    if (!m || !m_poScreen || IsSpinning()) return;
    m->EnableButtons();
    // Nothing to cash out: as the idle state leaves it.
    if (m->credits == 0) m_poScreen->EnableButton(RK_CASH_OUT, false);
}

// Adds to the amount passed in rather than replacing it: credits and bet were taken from the
// bankroll when bought, so without this they would be missing from the player's total.
void RoadKillSlotRoom::AddPlayerMoneyInPlay(int seat, Money* money) {
    RoadKillSlot* m = g_poRoadKillSlot;
    if (seat == 0 && money && m) *money = *money + m->CreditsToMoney(m->credits) + m->CreditsToMoney(m->bet);
}

// An unpaid collection is worth its pay at the machine's coin: three symbols count as 100 credits.
// Once it is paid, those credits are on the meter, and nothing is reported as lost.
Money RoadKillSlotRoom::GetMoneyLostByLeaving() {
    RoadKillSlot* m = g_poRoadKillSlot;
    if (!m || m->collectionPaid) return {};
    return m->CreditsToMoney(RoadKillSlot::GetCollectionPay(m->CountCollected()));
}

void RoadKillSlotRoom::RefreshSeat(int seat) {
    RoadKillSlot* m = g_poRoadKillSlot;
    CasinoPlayer* p = GetPlayer(seat);
    if (seat != 0 || !m || !p) return;
    if (IsSpinning()) {
        // The spin's outcome is drawn: it is paid before the credits go back.
        m_poScript->SetScript(nullptr);
        m->PayOutcome();
    }
    // Credits and an unspun bet go back.
    const Money back = m->CreditsToMoney(m->credits) + m->CreditsToMoney(m->bet);
    // Cleared directly, without the sounds and counters of CashOut. A second call then finds
    // nothing to return, which matters because UpdateStatisticsB also comes through here.
    m->credits = 0;
    m->bet = 0;
    if (back.IsZero()) return;
    p->AddRoundResult(back);
    p->AddToBankroll(back);
}

// The seat is settled first, so that the room result added to the statistics and the saved profile
// include the returned credits and bet.
void RoadKillSlotRoom::UpdateStatisticsB(int seat) {
    RefreshSeat(seat);
    CasinoPlayer* p = GetPlayer(seat);
    if (!p) return;
    AddSlotMachineWinnings(p, p->GetRoomResult());
    p->SaveProfile();
}

int32_t RoadKillSlotRoom::CreditsBuyable(int32_t count) {
    RoadKillSlot* m = g_poRoadKillSlot;
    CasinoPlayer* p = GetPlayer(0);
    if (!m || !p || count <= 0) return 0;
    return ThemedMachineMoney::CreditsBuyable(m->denomination, p->GetBankroll(), m->credits,
                                              MAX_ROADKILL_CREDITS, count);
}

// Gives -1 when there is no machine, as distinct from 0 when no credit can be bought.
int32_t RoadKillSlotRoom::GetCreditsForSale() {
    return g_poRoadKillSlot ? CreditsBuyable(MAX_ROADKILL_CREDITS) : -1;
}

void RoadKillSlotRoom::OnCreditsBought(int32_t count) {
    RoadKillSlot* m = g_poRoadKillSlot;
    CasinoPlayer* p = GetPlayer(0);
    if (!m || !p || !m_poScript || count <= 0) return;
    // The count asked for is checked again against the present bankroll and meter, so fewer
    // credits than requested may be bought.
    const int32_t n = CreditsBuyable(count);
    if (n <= 0) return;
    const Money price = m->CreditsToMoney(n);
    PayToPlayer(Money{} - price);
    // Has to come before AddCredits, which neither hides the signs nor leaves the credits at 0 for
    // this test.
    if (m->credits == 0 && m->bet == 0) m->HideSigns();
    const bool idle = m_poScript->GetState() == kIdleState;
    m->AddCredits(n);
    if (idle && AreSoundEffectsOn() && m_poScreen && m_poScreen->GetChannel(2))
        m_poScreen->GetChannel(2)->Play(SND_RK_REGISTER);
    if (price.IsZero() || !m_poScreen) {
        // With no coin to drop, the idle state is entered again at once, and its run sets the
        // buttons for the new credits.
        m_poScript->Wait(kIdleState, 0);
        return;
    }
    // The idle state comes back when the coin has dropped into the slot.
    m_poScript->Wait(kIdleState, -1);
    m_poScript->ClearTicks();
    m_poScreen->DropCoin(m_poScript);
    if (zelSound* s = GetRoomSound2(); s && AreSoundEffectsOn()) s->Play(SND_BILL_IN);
}

// ---------------------------------------------------------------- the machine's host

int RoadKillSlotRoom::GetDenomination() {
    CasinoShell* shell = GetCasinoShell();
    const int d = shell ? shell->GetMachineDenomination() : 3;
    // A coin the machine does not take plays dollars.
    return d >= 0 && d <= 11 ? d : 3;
}

Money RoadKillSlotRoom::GetBankroll() {
    CasinoPlayer* p = GetPlayer(0);
    return p ? p->GetBankroll() : Money{};
}

// A negative amount takes money, as in BuyAndBet and OnCreditsBought. The round result and the
// bankroll change by the same amount, so the two stay in step.
void RoadKillSlotRoom::PayToPlayer(const Money& amount) {
    CasinoPlayer* p = GetPlayer(0);
    if (!p || amount.IsZero()) return;
    p->AddRoundResult(amount);
    p->AddToBankroll(amount);
}

// Without a script the request is dropped, and GetRoomState then reports the start state.
void RoadKillSlotRoom::SetRoomState(int state, int ticks) {
    if (m_poScript) m_poScript->Wait(state, ticks);
}

int RoadKillSlotRoom::GetRoomState() {
    return m_poScript ? m_poScript->GetState() : kStartState;
}

void RoadKillSlotRoom::ShowOutOfMoneyDialog() {
    CasinoRoom::ShowOutOfMoneyDialog(0);
}

// The leading :: calls the free function; without it the name would find this method instead.
void RoadKillSlotRoom::ShowMessageBox(int text, int caption) {
    ::ShowMessageBox(nullptr, GetString(text), GetString(caption), ZMB_OK);
}

void RoadKillSlotRoom::PlayShellSound(int sound) {
    if (Shell* shell = g_poProductShell) shell->PlaySound(sound, nullptr, nullptr, -1, -1);
}

bool RoadKillSlotRoom::AreSoundEffectsOn() {
    return RoadKillSlotScreen::SoundOn();
}

// Without a shell, animation counts as on.
bool RoadKillSlotRoom::IsAnimationOn() {
    Shell* shell = g_poProductShell;
    return !shell || shell->IsAnimationOn();
}

// Both arguments are ignored, so the table RoadKillSlot::Init passes has no effect in this room.
void RoadKillSlotRoom::SetTutorialTopics(const int32_t (*)[3], int) {
    // The same five topics as the casino's table of the themed machines.
    if (TutorialDialog* tutorial = GetTutorialDialog()) tutorial->SetTopics(kThemedSlotsTutorial);
}
