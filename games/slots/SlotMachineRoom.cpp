/*
 * Runs the room around one slot machine: it builds the machine, passes buttons and menu commands
 * to its state, and returns the player's money. Init creates the unit, the state and the display
 * in that order and joins them through globals that other methods test for null. Money in the
 * machine flows back through RefreshSeat, which first settles a spin under way and then empties
 * the credits and the bet into the bankroll. Leaving the room and updating statistics both rely on
 * that step.
 */
#include "games/slots/SlotMachineRoom.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "casino/GameMenuTables.h"
#include "data/DataIds.h"
#include "games/slots/SlotMachineDisplay.h"
#include "games/slots/SlotMachineRoomInterface.h"
#include "games/slots/SlotMachines.h"
#include "zellib/platform/Assert.h"
#include "zellib/zelMenu.h"

// Set up by Init and cleared by the destructor, so they are valid only while a room with a built
// machine exists.
SlotMachineRoom* g_poSlotMachineRoom = nullptr;
SlotMachineState* g_poSlotMachineState = nullptr;
SlotMachineUnit* g_poSlotMachineUnit = nullptr;

namespace {

constexpr int32_t kRefreshState = 1;

} // namespace

// The answer -1 tells HandleCommand that the command is not the machine's and belongs to the base
// room.
int GetSlotMachineCommandOf(int32_t menuCommand) {
    switch (menuCommand) {
    case SLOT_CMD_CASH_OUT:
        return SMC_CASH_OUT;
    case SLOT_CMD_SPIN:
        return SMC_SPIN;
    case SLOT_CMD_BET_ONE:
        return SMC_BET_ONE;
    case SLOT_CMD_MAX_BET:
        return SMC_MAX_BET;
    case SLOT_CMD_PLAY_MAX:
        return SMC_PLAY_MAX;
    default:
        return -1;
    }
}

void SlotMachineRoomScript::ChangeState() {
    if (GetState() != kRefreshState) {
        ZEL_FAIL("an unknown state of the slot machine room");
        return;
    }
    if (g_poSlotMachineDisplay) g_poSlotMachineDisplay->Refresh();
}

SlotMachineRoom::SlotMachineRoom() {
    g_poSlotMachineRoom = this;
    g_poSlotMachineState = nullptr;
    g_poSlotMachineUnit = nullptr;
    g_poSlotMachineDisplay = nullptr;
}

// Teardown runs against the order of Init: the display was given the state and the state the unit,
// so each is deleted before what it was built on.
SlotMachineRoom::~SlotMachineRoom() {
    // Whatever the machine still holds goes back before it goes.
    if (CasinoShell* shell = GetCasinoShell()) shell->RefreshAllSeats();
    SetScript(nullptr);
    m_poScript = nullptr;
    g_poSlotMachineRoom = nullptr;
    delete m_poDisplay;
    m_poDisplay = nullptr;
    g_poSlotMachineDisplay = nullptr;
    delete g_poSlotMachineState;
    g_poSlotMachineState = nullptr;
    delete g_poSlotMachineUnit;
    g_poSlotMachineUnit = nullptr;
}

void SlotMachineRoom::Init() {
    CasinoRoom::Init();
    // One player: the machine's money is booked as it moves, never as a stake left on a table.
    if (CasinoPlayer* me = GetPlayer(0)) me->settled = 1;
    CasinoShell* shell = GetCasinoShell();
    // Unknown ids (0, 10, any other) play machine 8.
    g_poSlotMachineUnit = CreateSlotMachineUnit(shell ? shell->GetMachineSelection() : 8);
    g_poSlotMachineState = new SlotMachineState(g_poSlotMachineUnit);
    m_poDisplay = new SlotMachineDisplay(this, g_poSlotMachineState);
    g_poSlotMachineDisplay = m_poDisplay;
    // The state and display refer to each other; the display's constructor needs the state, so the
    // link back can be made only now.
    g_poSlotMachineState->SetDisplay(m_poDisplay);
    // Gives the reels symbols and stops before the display is built on them.
    g_poSlotMachineState->LoadReels();
    m_poDisplay->Build();
    m_poScript = new SlotMachineRoomScript;
    SetScript(m_poScript);
    // It waits for a cue into state 1.
    m_poScript->ClearTicks();
    m_poDisplay->Refresh();
}

// A spin runs as a child script of the room's script, so the presence of any child counts as
// spinning.
bool SlotMachineRoom::IsSpinning() const {
    return m_poScript && m_poScript->GetScript() != nullptr;
}

bool SlotMachineRoom::CanLeaveWithoutAsking() {
    const SlotMachineState* s = g_poSlotMachineState;
    return !s || (s->GetCredits() == 0 && s->GetCreditsBet() == 0 && !IsSpinning());
}

void SlotMachineRoom::OnButton(int32_t id) {
    if (g_poSlotMachineState && id >= 0 && id < SMC_COMMANDS) g_poSlotMachineState->DoMachineCommand(id);
}

bool SlotMachineRoom::AdjustMenus() {
    CasinoShell* shell = GetCasinoShell();
    InsertMenuButton(SLOT_MENU_ACTIONS, shell ? shell->GetCasinoMenuNumber() : 56, MENU_TABLE_OPTIONS);
    return CasinoRoom::AdjustMenus();
}

bool SlotMachineRoom::FillMenu(zelMenu* menu, int32_t menuId) {
    TrimMachineMenu(menu, menuId, false);
    return CasinoRoom::FillMenu(menu, menuId);
}

void SlotMachineRoom::HandleCommand(int32_t command, int32_t menuId) {
    if (const int machine = GetSlotMachineCommandOf(command); machine >= 0) {
        if (g_poSlotMachineState) g_poSlotMachineState->DoMachineCommand(machine);
        return;
    }
    CasinoRoom::HandleCommand(command, menuId);
}

CasinoPlayer* SlotMachineRoom::GetCurrentPlayer() {
    return GetPlayer(0);
}

void SlotMachineRoom::RefreshBankrollDisplay() {
    if (m_poDisplay) m_poDisplay->UpdateButtons();
}

void SlotMachineRoom::AddPlayerMoneyInPlay(int seat, Money* money) {
    if (seat == 0 && money && g_poSlotMachineState) *money = *money + g_poSlotMachineState->GetTotalValue();
}

// Safe to call repeatedly in the sense of the books: once credits and bet are zero, the next call
// finds no value and books nothing.
void SlotMachineRoom::RefreshSeat(int seat) {
    SlotMachineState* s = g_poSlotMachineState;
    CasinoPlayer* p = GetPlayer(seat);
    if (seat != 0 || !s || !p) return;
    if (IsSpinning()) {
        // A spin under way keeps its outcome: drawn if it was not, its win credited.
        auto* spin = dynamic_cast<SpinReelsScript*>(m_poScript->GetScript());
        const bool started = spin != nullptr;
        // Both flags are taken before SetScript(nullptr), and `spin` is not touched afterwards. A
        // child script of another type is dropped without settling a spin.
        const bool evaluated = spin && spin->IsEvaluated();
        m_poScript->SetScript(nullptr);
        if (started) s->SettleSpin(evaluated);
    }
    // Credits and an unspun bet go back.
    const Money back = s->GetTotalValue();
    s->SetCredits(0);
    s->SetCreditsBet(0);
    if (back.IsZero()) return;
    p->AddRoundResult(back);
    p->AddToBankroll(back);
}

// The machine is emptied first, so the returned money is booked before the room result is read and
// the profile saved.
void SlotMachineRoom::UpdateStatisticsB(int seat) {
    RefreshSeat(seat);
    CasinoPlayer* p = GetPlayer(seat);
    if (!p) return;
    AddSlotMachineWinnings(p, p->GetRoomResult());
    p->SaveProfile();
}

int32_t SlotMachineRoom::GetCreditsForSale() {
    return g_poSlotMachineState ? g_poSlotMachineState->GetCreditsForSale() : -1;
}

void SlotMachineRoom::OnCreditsBought(int32_t count) {
    SlotMachineState* s = g_poSlotMachineState;
    if (!s) return;
    const int32_t before = s->GetCredits();
    const Money spent = s->BuyCredits(count);
    // Compares credits instead of trusting `count`, so a purchase that added nothing shows no
    // money going in.
    if (s->GetCredits() > before && m_poDisplay) m_poDisplay->ShowMoneyInserted(spent);
}
