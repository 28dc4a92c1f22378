/*
 * Carries a throw through animation steps that hand over to one another. A release on the hand, or
 * Throw, puts a ThrowingDiceCycle on it, and that cycle draws the dice through the state once the
 * release cel shows. CrapsRollingDiceScript gives both dice a tumbling cycle in its first state;
 * in its second it puts the hand away and gives control back to its parent script. Mouse and
 * command share the flag thrown, so one showing of the hand yields one throw.
 */
#include "games/craps/CrapsDice.h"

#include "casino/CasinoRoom.h"
#include "data/DataIds.h"
#include "games/craps/CrapsDisplay.h"
#include "games/craps/CrapsRoom.h"
#include "games/craps/CrapsState.h"
#include "shell/MessageTable.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Assert.h"
#include "zellib/platform/Debug.h"
#include "zellib/zelEvent.h"
#include "zellib/zelMessageBox.h"

namespace {

void EnableRollCommand(bool on) {
    CasinoRoom* room = GetCasinoRoom();
    if (!room) return;
    if (on)
        room->EnableMenuItem(CMD_CRAPS_ROLL, true);
    else
        room->DisableMenuItem(CMD_CRAPS_ROLL);
}

} // namespace

// ---------------------------------------------------------------- the hand

void CrapsHand::HandleEvent(zelEvent* event) {
    if (!event || event->m_bClaimed) return;
    switch (event->m_iType) {
    case EVENT_BUTTON_DOWN:
        if (IsVisible() && OnMe(event) && !thrown) {
            m_bTracking = true;
            event->m_bClaimed = true;
        }
        break;
    case EVENT_BUTTON_UP:
        // A release counts wherever the pointer is, provided the press began on the hand.
        if (!m_bTracking) break;
        // Held once, the countdown stops for good.
        secondsLeft = 0;
        m_bTracking = false;
        // The key or the command may have thrown while the button was down; the flag then keeps
        // the release from starting a second swing.
        if (!thrown) {
            StartThrow();
            thrown = true;
        }
        break;
    case EVENT_MOUSE_MOVE:
        if (m_bTracking) SetWindUpCel(event->m_iX);
        break;
    default:
        break;
    }
}

void CrapsHand::Hide() {
    zelView::Hide();
    EnableRollCommand(false);
}

void CrapsHand::Show() {
    warned = false;
    secondsLeft = CRAPS_HAND_WARNING_SECONDS;
    lastTick = CasinoRoomMilliseconds();
    thrown = false;
    zelView::Show();
    EnableRollCommand(true);
}

void CrapsHand::Doit() {
    zelProp::Doit();
    if (!IsVisible() || secondsLeft == 0 || m_bTracking || warned) return;
    const uint32_t now = CasinoRoomMilliseconds();
    // The unsigned difference stays right when the millisecond counter wraps. Since lastTick takes
    // the current time, late updates stretch the countdown instead of catching up.
    if (now - lastTick <= 999) return;
    --secondsLeft;
    DebugPrintf("Seconds until warning: %d\n", int(secondsLeft));
    lastTick = now;
    if (secondsLeft != 0) return;
    warned = true;
    ShowMessage(GetString(STR_CRAPS_THROW_WARNING), GetString(STR_CRAPS_THROW_CAPTION), 0);
}

void CrapsHand::Throw() {
    if (thrown) return;
    EnableRollCommand(false);
    StartThrow();
    thrown = true;
}

void CrapsHand::StartThrow() {
    EnableRollCommand(false);
    SetCycle(new ThrowingDiceCycle);
}

void CrapsHand::SetWindUpCel(int32_t x) {
    // A negative x counts as 0 and gives cel 18; x = 45 is band 2 and gives 16, x = 179 gives 10.
    // From 180 on the cel stays as it was.
    if (x < 0) x = 0;
    if (x >= 180) return;
    SetCel(CRAPS_HAND_WIND_UP_LAST - x / 20);
}

void ThrowingDiceCycle::Doit() {
    // The cycler goes with its last step: only the hand is asked afterwards.
    zelProp* hand = m_pClient;
    zelCycleForwardToEnd::Doit();
    // The pending test keeps a swing from drawing dice when the state is not waiting for a roll.
    if (hand && hand->GetCel() == CRAPS_HAND_RELEASE_CEL && g_poCrapsState && g_poCrapsState->IsRollPending())
        g_poCrapsState->RollDice();
}

// ---------------------------------------------------------------- the dice

void CrapsRollingDiceCycle::Init(zelProp* client, bool) {
    if (client) {
        client->SetView(dieIndex == 0 ? PIC_CRAPS_DIE0_ROLLING : PIC_CRAPS_DIE1_ROLLING);
        CrapsHand* hand = g_poCrapsDisplay ? g_poCrapsDisplay->GetHand() : nullptr;
        client->SetCel(hand && hand->IsVisible() ? CRAPS_DICE_LEAVE_HAND_CEL : 0);
        client->Show();
    }
    // The hide flag passed in is ignored: a die that hid at its end could not show its face.
    zelCycleForwardToEnd::Init(client, false);
}

void CrapsRollingDiceCycle::CycleDone() {
    if (m_pClient && g_poCrapsState) {
        const int face = dieIndex == 0 ? g_poCrapsState->die1 : g_poCrapsState->die2;
        m_pClient->SetView(dieIndex == 0 ? PIC_CRAPS_DIE0_STILL : PIC_CRAPS_DIE1_STILL);
        // Faces 1 to 6 take cels 0 to 5, so a 4 shows cel 3.
        m_pClient->SetCel(face - 1);
    }
    zelCycleForwardToEnd::CycleDone();
}

void CrapsRollingDiceScript::ChangeState() {
    CrapsDisplay* display = g_poCrapsDisplay;
    switch (GetState()) {
    case 0:
        SetNextState(1);
        if (!display) {
            SetTicks(0);
            return;
        }
        display->HideDiceCloseUp();
        // Only the first die's cycle gets this script as its caller, so one landing, not two,
        // moves it on to state 1.
        if (zelProp* die = display->GetDie(0)) die->SetCycle(new CrapsRollingDiceCycle(0, this));
        if (zelProp* die = display->GetDie(1)) die->SetCycle(new CrapsRollingDiceCycle(1, nullptr));
        break;
    case 1: {
        if (display) {
            if (g_poCrapsState && g_poCrapsState->GetShowDicePanel()) display->ShowDiceCloseUp();
            if (CrapsHand* hand = display->GetHand()) {
                hand->Hide();
                hand->SetCycle(nullptr);
            }
        }
        // The round's step next; this script goes with the parent's child.
        if (auto* parent = dynamic_cast<zelScript*>(GetClient())) {
            parent->Wait(1, 0);
            // Nothing after this call may touch the script's own members.
            parent->SetScript(nullptr);
        }
        break;
    }
    default:
        AssertFailed("false", "crapsdisplay", __LINE__);
        break;
    }
}
