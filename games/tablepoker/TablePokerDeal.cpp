/*
 * Deals the hands of a poker table as a chain of timed script states. TablePokerDealScript asks
 * the table for the next hand, slides a card off the deck and then deals the hand at once or
 * starts a TablePokerDealToScript, which moves two arms frame by frame and deals at set frames.
 * That child hands control back through ReturnTo, and the loop runs until the table has no hand
 * left. Then the arms close and FinishDeal returns control to the room's script. A step that
 * starts no animation must advance its script with ticks, or the deal would stand still.
 */
#include "games/tablepoker/TablePokerDeal.h"

#include "data/DataIds.h"
#include "shell/Shell.h"
#include "zellib/platform/Assert.h"
#include "zellib/platform/VApplication.h"
#include "zellib/zelCycle.h"
#include "zellib/zelProp.h"

#include <algorithm>

namespace {

// Ticks between two frames of the arms; a frame that deals is quicker.
constexpr int32_t kFrameTicks = 3;
// Applies to the frames past a hand's threshold in TablePokerDealToScript.
constexpr int32_t kDealFrameTicks = 2;
// Ticks between two hands dealt without animation.
constexpr int32_t kInstantHandTicks = 20;
// The frame at which the slid card has been taken.
constexpr int16_t kTakeFrame = 9;
// The hands whose arm crosses in front of the other from this frame on.
constexpr int16_t kCrossFrame = 17;
// Arm B starts in front. Hands 0 and 2 swap the two values at kCrossFrame, and state 0 of the next
// hand's script sets them back.
constexpr int32_t kArmAPriority = 50, kArmBPriority = 51;

// With show false the arm's visibility is left as it is. A missing arm drops the cue as well,
// which ArmMovement makes up for.
void Animate(zelProp* arm, int32_t picture, bool show, zelScript* cue) {
    if (!arm) return;
    arm->SetView(picture);
    arm->SetCel(0);
    if (show) arm->Show();
    arm->SetCycle(new zelCycleForwardToEnd(cue));
}

// Just one arm gets the caller as its cue, so the caller advances once and not twice when both
// arms finish.
void ArmMovement(TablePokerDealTable* table, bool opening, zelScript* caller) {
    zelProp* a = table->GetArmA();
    zelProp* b = table->GetArmB();
    const bool onA = table->CuesOnArmA();
    zelProp* cueing = onA ? a : b;
    Animate(a, opening ? table->GetOpening(true) : table->GetClosing(true), opening, onA ? caller : nullptr);
    Animate(b, opening ? table->GetOpening(false) : table->GetClosing(false), opening,
            onA ? nullptr : caller);
    // The arm that should have cued does not exist, so the caller is moved on directly.
    if (!cueing && caller) caller->SetTicks(0);
}

// The caller goes on at the next tick; its child, the script asking, is deleted.
void ReturnTo(zelScript* caller) {
    if (!caller) return;
    // Must come before SetScript, which deletes the script whose method is still running. From
    // there on no member of that script may be touched.
    caller->SetTicks(0);
    caller->SetScript(nullptr);
}

} // namespace

int32_t TablePokerDealTable::GetDeckSound() {
    return SND_DECK_CARD;
}

// Answers null for a hand outside 0-4, which TablePokerDealToScript tests before each use. The
// entries are static, so the script can keep the pointer.
const TablePokerDealTo* TablePokerDealTable::GetDealTo(int hand) {
    // Arm A's picture runs the hand's frame + 9 cels, B's 6.
    static const TablePokerDealTo kDealTo[5] = {
        {PIC_TP_DEAL_TO + 5, PIC_TP_DEAL_TO + 4, 36}, {PIC_TP_DEAL_TO + 3, PIC_TP_DEAL_TO + 2, 21},
        {PIC_TP_DEAL_TO + 7, PIC_TP_DEAL_TO + 6, 28}, {PIC_TP_DEAL_TO + 1, PIC_TP_DEAL_TO + 0, 21},
        {PIC_TP_DEAL_TO + 9, PIC_TP_DEAL_TO + 8, 19},
    };
    return hand >= 0 && hand < 5 ? &kDealTo[hand] : nullptr;
}

int32_t TablePokerDealTable::GetOpening(bool armA) {
    return armA ? PIC_TP_ARM_A_OPEN : PIC_TP_ARM_B_OPEN;
}

int32_t TablePokerDealTable::GetClosing(bool armA) {
    return armA ? PIC_TP_ARM_A_CLOSE : PIC_TP_ARM_B_CLOSE;
}

void StartDealAnimation(TablePokerDealTable* table, zelScript* caller) {
    ArmMovement(table, true, caller);
}

// The arms stay visible after closing; FinishDeal hides them.
void EndDealAnimation(TablePokerDealTable* table, zelScript* caller) {
    ArmMovement(table, false, caller);
}

// The caller advances either way, by the closing arm's cue or by SetTicks(0). Unlike in
// ArmMovement, it must not be null.
void ReturnArmsToRest(TablePokerDealTable* table, zelScript* caller) {
    // Arms that never showed have nothing to go back from.
    if ((table->GetArmA() && table->GetArmA()->IsVisible()) ||
        (table->GetArmB() && table->GetArmB()->IsVisible()))
        EndDealAnimation(table, caller);
    else
        caller->SetTicks(0);
}

void FinishDeal(TablePokerDealTable* table, zelScript* deal) {
    // Skipping lasts for one deal; the next one is animated again if the settings allow it.
    table->ClearSkipAnimation();
    for (zelProp* arm : {table->GetArmA(), table->GetArmB()})
        if (arm) arm->Hide();
    // The round goes on; its script drops this one.
    if (auto* room = dynamic_cast<zelScript*>(deal->GetClient())) {
        // The room is sent to its state 1 first, since SetScript(nullptr) drops the deal script
        // that is running this.
        room->Wait(1, 0);
        room->SetScript(nullptr);
    }
}

// ---------------------------------------------------------------- the deal

TablePokerDealScript::TablePokerDealScript(TablePokerDealTable* table)
    : m_poTable(table), m_bFast(g_poProductShell && g_poProductShell->GetDelayValue(4) < 2) {}

// Asked anew in states 0 and 2, so a skip takes effect between steps; a hand whose arms are
// already moving plays to its end. m_bFast is fixed when the script is made.
bool TablePokerDealScript::IsAnimated() const {
    return g_poProductShell && g_poProductShell->IsAnimationOn() &&
           !(g_poApplication && g_poApplication->m_bNoDisc) && !m_bFast && !m_poTable->GetSkipAnimation();
}

// States 0, 1 and 2 repeat for each hand; 3 and 4 end the deal. SetNextState names the state that
// the following ticks or cue lead to, so each branch has to arrange one of the two.
void TablePokerDealScript::ChangeState() {
    TablePokerDealTable* t = m_poTable;
    switch (GetState()) {
    case 0:
        // -1 is the loop's one way out, so the table's answer has to move on as its hands fill.
        m_iHand = t->GetNextHandToDeal();
        if (m_iHand == -1) {
            Wait(3, 0);
            break;
        }
        SetNextState(1);
        // The arms open just for the hand the table names; for other hands the script goes
        // straight on.
        if (IsAnimated() && t->OpensWith(m_iHand))
            StartDealAnimation(t, this);
        else
            SetTicks(0);
        break;
    case 1:
        SetNextState(2);
        // Tests the animation setting alone, not IsAnimated, so the deck card and its sound also
        // play in a fast or skipped deal.
        if (g_poProductShell && g_poProductShell->IsAnimationOn()) {
            if (zelProp* deck = t->GetDeckProp()) {
                deck->SetCel(0);
                deck->Show();
                deck->SetCycle(new zelCycleForwardToEnd(this));
            } else {
                SetTicks(0);
            }
            g_poProductShell->PlaySound(t->GetDeckSound(), nullptr, nullptr, -1, -1);
        } else {
            SetTicks(3);
        }
        break;
    case 2:
        SetNextState(0);
        if (!IsAnimated()) {
            // Without the arms no kTakeFrame comes to put the slid card away, so it is hidden
            // here.
            if (zelProp* deck = t->GetDeckProp()) {
                deck->SetCycle(nullptr);
                deck->SetCel(0);
                deck->Hide();
            }
            for (int i = 0; i < t->GetCardsPerHand(); ++i)
                t->DealCard(m_iHand);
            t->Refresh();
            SetTicks(kInstantHandTicks);
        } else {
            // The child's ReturnTo gives this script its ticks, and state 0, set above, then picks
            // the next hand.
            SetScript(new TablePokerDealToScript(t, m_iHand, this));
        }
        break;
    case 3:
        SetNextState(4);
        t->OnAllDealt();
        ReturnArmsToRest(t, this);
        break;
    case 4:
        FinishDeal(t, this);
        break;
    default:
        ZEL_FAIL("unknown deal state");
        break;
    }
}

// ---------------------------------------------------------------- one hand

TablePokerDealToScript::TablePokerDealToScript(TablePokerDealTable* table, int hand, zelScript* caller)
    : m_poTable(table), m_poCaller(caller), m_pDealTo(table->GetDealTo(hand)), m_iHand(hand) {
    if (!m_pDealTo) {
        ZEL_FAIL("no arms for the hand");
        return;
    }
    for (bool a : {true, false})
        if (zelProp* arm = a ? table->GetArmA() : table->GetArmB()) {
            // Ends any cycle still running from the opening, because from here the script sets the
            // cels itself.
            arm->SetCycle(nullptr);
            arm->SetView(a ? m_pDealTo->armA : m_pDealTo->armB);
            arm->SetCel(0);
        }
}

void TablePokerDealToScript::ChangeState() {
    TablePokerDealTable* t = m_poTable;
    zelProp* a = t->GetArmA();
    zelProp* b = t->GetArmB();
    switch (GetState()) {
    case 0:
        m_iFrame = m_iDealt = 0;
        // Read after the constructor has set the hand's pictures, as the last cel depends on the
        // picture. A missing arm counts as 0.
        m_iLastA = int16_t(a ? a->GetLastCel() : 0);
        m_iLastB = int16_t(b ? b->GetLastCel() : 0);
        if (a) a->SetPriority(kArmAPriority), a->SetCel(0);
        if (b) b->SetPriority(kArmBPriority), b->SetCel(0);
        Wait(1, kFrameTicks);
        break;
    case 1: {
        ++m_iFrame;
        // An arm with the shorter picture rests on its last cel while the other goes on.
        if (a && m_iFrame <= m_iLastA) a->SetCel(m_iFrame);
        if (b && m_iFrame <= m_iLastB) b->SetCel(m_iFrame);
        int32_t ticks = kFrameTicks;
        const int16_t threshold = m_pDealTo ? m_pDealTo->threshold : 0;
        // One branch runs per frame. The smallest threshold in kDealTo is 19, past frames 9 and
        // 17, so neither of those takes the place of a dealing frame.
        if (m_iFrame == kTakeFrame) {
            if (zelProp* deck = t->GetDeckProp()) {
                deck->SetCycle(nullptr);
                deck->SetCel(0);
                deck->Hide();
            }
        } else if ((m_iHand == 0 || m_iHand == 2) && m_iFrame == kCrossFrame) {
            if (a) a->SetPriority(kArmBPriority);
            if (b) b->SetPriority(kArmAPriority);
        } else if (m_pDealTo && m_iFrame > threshold && m_iDealt < 7) {
            // Two cards at a time, and whatever the hand still lacks at the last.
            const int n = std::min(2, t->GetCardsPerHand() - m_iDealt);
            // With threshold 21 and five cards a hand, frames 22, 23 and 24 deal 2, 2 and 1; at
            // frame 25 n is -1 and the loop does nothing.
            for (int i = 0; i < n; ++i, ++m_iCardsDealt)
                t->DealCard(m_iHand);
            t->Refresh();
            // Rises by two whatever n was, so it limits the dealing frames to four; m_iCardsDealt
            // holds the true number of cards.
            m_iDealt = int16_t(m_iDealt + 2);
            ticks = kDealFrameTicks;
        }
        // Repeats this state while either arm has cels left.
        Wait(m_iFrame < m_iLastA || m_iFrame < m_iLastB ? 1 : 2, ticks);
        break;
    }
    case 2:
        // Arms' pictures too short for the hand's frame still deal it its cards.
        if (m_pDealTo && m_iCardsDealt < t->GetCardsPerHand()) {
            while (m_iCardsDealt < t->GetCardsPerHand()) {
                t->DealCard(m_iHand);
                ++m_iCardsDealt;
            }
            t->Refresh();
        }
        // Has to be the last step, since it deletes this script.
        ReturnTo(m_poCaller);
        break;
    default:
        ZEL_FAIL("unknown deal state");
        break;
    }
}
