/*
 * Voices the dealer's calls on a craps table and animates the clearing of lost bets. Each speaking
 * method gets a call number chosen from the table's state, and SayCall turns it into a phrase. A
 * script passed in must be moved on by every path, so where there is nothing to say or show its
 * ticks are set to 0. The sweep hands its script to the animation cycle, while the bets themselves
 * go part way through, when the cel changes.
 */
#include "games/craps/CrapsStickMan.h"

#include "casino/CasinoRoom.h"
#include "casino/FinishedBettingDialog.h"
#include "casino/FinishedViewingResultsDialog.h"
#include "games/craps/CrapsCalls.h"
#include "games/craps/CrapsState.h"
#include "shell/Shell.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/VApplication.h"
#include "zellib/zelCycle.h"
#include "zellib/zelScript.h"

namespace {

constexpr int32_t kSweepSpeed = 5;

bool RoundDialogOpen() {
    return (g_poFinishedBettingDialog && g_poFinishedBettingDialog->IsOpen()) ||
           (g_poFinishedViewingResultsDialog && g_poFinishedViewingResultsDialog->IsOpen());
}

} // namespace

void CrapsStickMan::Init() {
    zelProp::Init();
    SetPriority(100);
}

void CrapsStickMan::OnCelChanged() {
    // The view is tested as well as the cel, since a cel number means something only within its
    // own picture.
    if (GetView() == PIC_CRAPS_SWEEP && GetCel() == CRAPS_SWEEP_CLEAR_CEL && m_poState)
        m_poState->ClearLostSpots();
}

bool CrapsStickMan::MaySpeak() {
    // Copied before the dealer's test runs, so the forced answer does not depend on what that test
    // does with the flag. A forced line skips the draw but not the dealer's test.
    const bool forced = mustSpeak != 0;
    if (!CasinoDealer::MaySpeak()) return false;
    if (forced) return true;
    // Half the talk level, out of ten: at level 1 a little over half his
    // lines, from level 2 every one.
    const int level = g_poProductShell ? g_poProductShell->GetTalkLevel() : 0;
    // The factor works out to one half: level 1 gives 0.5, so draws up to 128 pass, and level 2
    // gives 1, which lets through every draw below 256.
    const double scaled = level - level * (0.5 - 0.25) / 0.5;
    return RandomNumber(256) <= scaled * 256;
}

void CrapsStickMan::SayCall(int call, zelScript* caller, int32_t nextState) {
    const CrapsCallInfo* info = GetCrapsCallInfo(call);
    if (!info) {
        if (caller) caller->SetTicks(0);
        return;
    }
    DebugPrintf("\n*** Stickman saying %s()\n", info->name);
    // The next state is set before speaking, because the script may be cued from within Speak. A
    // nextState of -1 leaves the script's own choice alone.
    if (caller && nextState != -1 && info->setsNextState) caller->SetNextState(nextState);
    Speak(info->phrase, caller, 0);
}

void CrapsStickMan::SayBanter(zelScript* caller, int32_t nextState) {
    const int call = m_poState ? ChooseCrapsBanter(*m_poState, RoundDialogOpen()) : CRAPS_CALL_NONE;
    if (call == CRAPS_CALL_NONE) {
        // SayCall is not reached here, so the next state is set directly, whatever the call table
        // says.
        if (caller && nextState != -1) caller->SetNextState(nextState);
        if (caller) caller->SetTicks(0);
        return;
    }
    SayCall(call, caller, nextState);
}

void CrapsStickMan::SayWant(zelScript* caller, int32_t nextState) {
    SayCall(m_poState ? ChooseCrapsWant(*m_poState) : CRAPS_CALL_DICE_OUT, caller, nextState);
}

void CrapsStickMan::SayRollResult(zelScript* roomScript) {
    const int call = m_poState ? ChooseCrapsRollResult(*m_poState) : CRAPS_CALL_NONE;
    if (call == CRAPS_CALL_NONE) {
        if (roomScript) roomScript->SetTicks(0);
        return;
    }
    SayCall(call, roomScript, -1);
}

void CrapsStickMan::Sweep(zelScript* roomScript) {
    // Set ahead of the early return, so the room script goes to state 1 whether or not a sweep is
    // shown.
    if (roomScript) roomScript->SetNextState(1);
    const bool noDisc = g_poApplication && g_poApplication->m_bNoDisc;
    const bool animated = g_poProductShell && g_poProductShell->IsAnimationOn();
    if (!m_poState || !m_poState->AnySpotLost() || !animated || noDisc) {
        if (roomScript) roomScript->SetTicks(0);
        return;
    }
    SetCycleSpeed(kSweepSpeed);
    SetView(PIC_CRAPS_SWEEP);
    SetCel(0);
    // The cycle takes over the cue: the room script waits until the last cel has been shown.
    SetCycle(new zelCycleForwardToEnd(roomScript));
    Show();
}
