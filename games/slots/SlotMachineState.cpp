/*
 * Runs the play of one slot machine: it takes bets, spins, works out the win and credits it, and
 * tells the display about each change. A full spin goes through StartSpin, EvaluateSpin and
 * FinishSpin in that order, with the bet and the win held in this object in between; SettleSpin
 * replaces the remaining steps when a spin is cut short. The machine id, coin, player and jackpot
 * meters come from the casino shell or, after PlayHeadless, from the object itself.
 */
#include "games/slots/SlotMachineState.h"

#include "casino/CasinoShell.h"
#include "games/slots/SlotMachines.h"

#include <algorithm>

// The reels receive the host's address before the host is constructed, so their constructor may
// keep the pointer but must not call through it.
SlotMachineState::SlotMachineState(SlotMachineUnit* unit, SlotMachineDisplayBase* display)
    : SlotMachineReels(unit, &m_oHost), m_oHost(this), m_poDisplay(display ? display : &m_oNoDisplay) {
    // A machine with lists by coins shows the columns of the credits bet.
    if (auto* machine = dynamic_cast<SlotMachine*>(unit)) {
        // This reads the live bet, while the unit's coinsBet changes only when a spin starts, so
        // the pay columns follow a bet as it is placed. The context must be passed as a
        // SlotMachineState pointer, because the cast back from void* assumes exactly that type.
        machine->creditsBetSource = [](void* state) {
            return static_cast<SlotMachineState*>(state)->CasinoMachineState::GetCreditsBet();
        };
        machine->creditsBetContext = this;
    }
}

// A machine id of 0 or more switches the id and the jackpot meters away from the shell; a
// denomination of 0 or more switches the coin and the player.
void SlotMachineState::PlayHeadless(int machineId, int denomination, CasinoPlayer* player) {
    m_iHeadlessId = machineId;
    m_iHeadlessDenomination = denomination;
    m_poHeadlessPlayer = player;
}

int SlotMachineState::GetDenominationIndex() {
    return m_iHeadlessDenomination >= 0 ? m_iHeadlessDenomination
                                        : CasinoMachineState::GetDenominationIndex();
}

CasinoPlayer* SlotMachineState::GetMachinePlayer() {
    return m_iHeadlessDenomination >= 0 ? m_poHeadlessPlayer : CasinoMachineState::GetMachinePlayer();
}

int SlotMachineState::Host::GetMachineId() {
    if (m_poState->m_iHeadlessId >= 0) return m_poState->m_iHeadlessId;
    CasinoShell* shell = GetCasinoShell();
    return shell ? shell->GetMachineSelection() : 0;
}

int32_t SlotMachineState::Host::GetJackpotMeter(int key) {
    CasinoShell* shell = m_poState->m_iHeadlessId >= 0 ? nullptr : GetCasinoShell();
    return shell ? shell->GetJackpot(key) : m_poState->m_oMeters.GetJackpotMeter(key);
}

// Chooses between shell and own meters by the same test as GetJackpotMeter, so a jackpot is reset
// where it was read.
void SlotMachineState::Host::ResetJackpot(int key) {
    CasinoShell* shell = m_poState->m_iHeadlessId >= 0 ? nullptr : GetCasinoShell();
    if (shell)
        shell->ResetJackpot(key);
    else
        m_poState->m_oMeters.ResetJackpot(key);
}

void SlotMachineState::LoadReels() {
    SlotMachineReels::LoadReels();
    m_poDisplay->SetTutorialTopics(m_poDisplay->IsTutorialOn());
}

void SlotMachineState::StartSpin() {
    GetUnit()->ClearShifts();
    // Fixes the coins for this spin, since the unit picks its combination list by them. The bet
    // itself stays on the machine until FinishSpin or SettleSpin clears it.
    GetUnit()->coinsBet = CasinoMachineState::GetCreditsBet();
    m_poDisplay->StartSpin();
}

void SlotMachineState::EvaluateSpin() {
    ResetResults();
    m_poDisplay->ShowPaid(0);
    if (m_fStacker) {
        ClearLineWonFlags();
        m_fStacker(*this);
        // Shifts come after the stops are set and before the payout, which has to judge the
        // symbols where they end up.
        ApplyShifts();
        win = ComputePayout(true);
        return;
    }
    SlotMachineReels::EvaluateSpin();
}

void SlotMachineState::FinishSpin() {
    m_poDisplay->ShowSpinResult();
    SetCreditsBet(0);
    // The sum is made in 64 bits and capped: 2,147,483,600 credits and a win of 100 give
    // 2,147,483,647 instead of overflowing.
    SetCredits(int32_t(std::min<int64_t>(int64_t(GetCredits()) + win, INT32_MAX)));
    m_poDisplay->ShowPaid(win);
    // Cleared only after ShowPaid has used it; a later SettleSpin(true) then finds nothing more to
    // credit.
    win = 0;
    m_poDisplay->ShowCredits();
    m_poDisplay->UpdateButtons();
}

void SlotMachineState::DoMachineCommand(int command) {
    switch (command) {
    case SMC_MAX_BET:
        BetMaxCredits();
        m_poDisplay->Refresh();
        break;
    case SMC_BET_ONE:
        // The screen offers it only below the maximum.
        if (CasinoMachineState::GetCreditsBet() < GetMaxCreditsCanBetForThisMachine()) BetOneCredit();
        m_poDisplay->Refresh();
        break;
    case SMC_PLAY_MAX:
        BetMaxCredits();
        m_poDisplay->Refresh();
        // If no credit could be bet, the bet is still 0 and the reels stay at rest.
        if (CasinoMachineState::GetCreditsBet() > 0) StartSpin();
        break;
    case SMC_SPIN:
        if (CasinoMachineState::GetCreditsBet() > 0) StartSpin();
        break;
    case SMC_CASH_OUT:
        CashOut();
        m_poDisplay->Refresh();
        m_poDisplay->ShowCashOut();
        break;
    case SMC_MONEY_SLOT: {
        if (!CanAfford(1) && GetCredits() == 0 && CasinoMachineState::GetCreditsBet() == 0)
            m_poDisplay->ShowOutOfMoneyDialog();
        else
            m_poDisplay->ShowCreditDialog();
        break;
    }
    default:
        break;
    }
}

// Pass true once EvaluateSpin has run: its win is then credited as it stands, where false would
// draw a new outcome over it.
void SlotMachineState::SettleSpin(bool evaluated) {
    if (!evaluated) EvaluateSpin();
    SetCreditsBet(0);
    SetCredits(int32_t(std::min<int64_t>(int64_t(GetCredits()) + win, INT32_MAX)));
    win = 0;
}
