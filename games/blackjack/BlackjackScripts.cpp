/*
 * Runs the dealer's arm and the dealing of cards as small state machines, where each ChangeState
 * call does one state's work and then waits for ticks, a phrase or a child script. The opening
 * deal and the single card both alternate a reach child with a carry child, and each child gives
 * control back through ReturnTo. The game's DealCard puts down the card, called by the carry child
 * at its landing frame or directly when nothing is animated, so both ways pass through the same
 * states. The two arm layers are shared props, so the movements have to run one after another.
 */
#include "games/blackjack/BlackjackScripts.h"

#include "games/blackjack/BlackjackDisplay.h"
#include "games/blackjack/BlackjackGame.h"
#include "games/blackjack/BlackjackRoom.h"
#include "games/blackjack/BlackjackState.h"
#include "shell/Shell.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Assert.h"
#include "zellib/platform/VApplication.h"
#include "zellib/zelCycle.h"
#include "zellib/zelProp.h"

namespace {

// Ticks between two frames of the arm.
constexpr int32_t kFrameTicks = 4;
// The carrying pictures of the front layer, by position.
const int32_t kCarryFront[BJ_DEALER + 1] = {PIC_BLACKJACK_ARM + 6, PIC_BLACKJACK_ARM + 7,
                                            PIC_BLACKJACK_ARM + 5, PIC_BLACKJACK_ARM + 8,
                                            PIC_BLACKJACK_ARM + 9};
const int32_t kCardSounds[3] = {SND_TABLE_CARD_1, SND_TABLE_CARD_2, SND_TABLE_CARD_3};

// Null while there is no display, so each user of a layer checks it before touching it.
zelProp* ArmBack() {
    return g_poBlackjackDisplay ? g_poBlackjackDisplay->GetArmBack() : nullptr;
}

zelProp* ArmFront() {
    return g_poBlackjackDisplay ? g_poBlackjackDisplay->GetArmFront() : nullptr;
}

// A picture of 0 leaves that layer as it is; a layer that gets a new picture starts again at cel
// 0.
void SetArm(int32_t back, int32_t front) {
    if (zelProp* b = ArmBack(); b && back) {
        b->SetView(back);
        b->SetCel(0);
    }
    if (zelProp* f = ArmFront(); f && front) {
        f->SetView(front);
        f->SetCel(0);
    }
}

void ShowArm(bool show) {
    for (zelProp* p : {ArmBack(), ArmFront()})
        if (p) show ? p->Show() : p->Hide();
}

// The arm's two layers at this frame: each stops at its own last cel.
void StepArm(int frame, int16_t lastFront, int16_t lastBack) {
    if (zelProp* f = ArmFront(); f && frame <= lastFront) f->SetCel(frame);
    if (zelProp* b = ArmBack(); b && frame <= lastBack) b->SetCel(frame);
}

// A missing layer counts as 0 and so never keeps a movement running, because the frame is already
// at least 1 when the two are compared.
int16_t LastCel(zelProp* p) {
    return int16_t(p ? p->GetLastCel() : 0);
}

// Fast: the player's speed setting below 2.
bool IsFastSpeed() {
    return g_poProductShell && g_poProductShell->GetDelayValue(4) < 2;
}

// Without the data disc the arm's frames are not there to be read quickly.
bool AnimationWanted(bool fast) {
    // The hurry flag is read afresh on each call, while the speed was fixed when the script was
    // made. A click in the middle of a deal therefore turns off the animation of the states still
    // to come.
    return !fast && g_poProductShell && g_poProductShell->IsAnimationOn() &&
           !(g_poApplication && g_poApplication->m_bNoDisc) && g_poBlackjackState &&
           !g_poBlackjackState->hurry;
}

bool CardsDealtAtCut() {
    // The test is for the exact count, not for "at or past" it, so it has to be asked before the
    // next card is dealt.
    BlackjackState* s = g_poBlackjackState;
    return s && s->GetCardsDealt() == s->GetCutCardPosition();
}

// The caller goes on at the next tick; this script (its child) ends.
void ReturnTo(zelScript* caller) {
    // Taking the child off its caller ends the script that is running, so this must be the last
    // thing a state does. The ticks are set first for the same reason.
    if (!caller) return;
    caller->SetTicks(0);
    caller->SetScript(nullptr);
}

void DealTo(int target) {
    if (g_poBlackjackGame) g_poBlackjackGame->DealCard(target);
}

BlackjackDealerDisplay* Dealer() {
    return g_poBlackjackDisplay ? g_poBlackjackDisplay->GetDealer() : nullptr;
}

// Without the dealer's display there is no phrase to wait for, so the script is cued at once
// instead of standing still.
void DealerSays(int32_t group, zelScript* script) {
    if (BlackjackDealerDisplay* d = Dealer())
        d->SayRandom(group, script, 0);
    else
        script->SetTicks(0);
}

} // namespace

// Positions 0 to 2 get frame 6, position 3 and the dealer frame 5. At least one layer of a
// carrying picture must reach this frame, or the carry ends without dealing its card.
int BlackjackCardFrame(int target) {
    return target >= 0 && target <= 2 ? 6 : 5;
}

void AnimateDealerReturn(zelScript* caller) {
    zelProp* f = ArmFront();
    zelProp* b = ArmBack();
    SetArm(BJ_PIC_RETURN_BACK, BJ_PIC_RETURN_FRONT);
    // The back layer runs without a caller so that the caller is cued once, by the front layer.
    // With no front layer, zero ticks take the place of that cue.
    if (b) b->SetCycle(new zelCycleForwardToEnd(nullptr));
    if (f)
        f->SetCycle(new zelCycleForwardToEnd(caller));
    else if (caller)
        caller->SetTicks(0);
}

// ---------------------------------------------------------------- the opening deal

BlackjackDealScript::BlackjackDealScript() : m_bFast(IsFastSpeed()) {}

bool BlackjackDealScript::IsAnimated() const {
    return AnimationWanted(m_bFast);
}

// States 1 and 2 form the loop, one card for each pass; state 0 only differs by the longer first
// reach, and states 3 and 4 put the arm away and wake the room. The next state is always set
// before the child or the ticks that will lead to it.
void BlackjackDealScript::ChangeState() {
    BlackjackState* s = g_poBlackjackState;
    if (!s || !g_poBlackjackGame) return;
    switch (GetState()) {
    case 0:
        m_iTarget = s->GetNextSeatToDeal();
        SetNextState(1);
        if (IsAnimated())
            SetScript(new BlackjackDealerToReadyScript(1, this));
        else
            SetTicks(0);
        break;
    case 1:
        SetNextState(2);
        // Either branch deals the card exactly once. A click during the carry does not cut it
        // short, since the child never asks IsAnimated.
        if (IsAnimated()) {
            SetScript(new BlackjackDealToScript(m_iTarget, this));
        } else {
            DealTo(m_iTarget);
            SetTicks(0);
        }
        break;
    case 2:
        // The dealer's second card ends the deal, whatever the seats hold.
        if (s->GetNumCardsOnTable(BJ_DEALER) >= 2) {
            Wait(3, 0);
            break;
        }
        m_iTarget = s->GetNextSeatToDeal();
        SetNextState(1);
        // Without the arm, three ticks between cards let them appear one after another.
        if (IsAnimated())
            SetScript(new BlackjackDealerToReadyScript(0, this));
        else
            SetTicks(3);
        break;
    case 3:
        SetNextState(4);
        if (IsAnimated())
            AnimateDealerReturn(this);
        else
            SetTicks(0);
        break;
    case 4: {
        // A hurried deal skips the return movement, so the arm may still be showing here.
        ShowArm(false);
        // The click hurried this deal only; the flag must be cleared or later cards would not be
        // animated either.
        s->hurry = 0;
        zelScript* room = g_poBlackjackRoom ? g_poBlackjackRoom->GetScript() : nullptr;
        if (room) {
            // The room's next state is named before its child is removed, because removing it ends
            // this script.
            room->Wait(BJ_STATE_STEP, 0);
            room->SetScript(nullptr); // ends this script
        }
        break;
    }
    default:
        break;
    }
}

// ---------------------------------------------------------------- one card

BlackjackHitScript::BlackjackHitScript() : m_bFast(IsFastSpeed()) {
    // No current seat means the dealer is drawing. The target is fixed here and stays the same
    // even if the current seat changes while the arm moves.
    const int seat = g_poBlackjackState ? g_poBlackjackState->GetCurrentSeat() : -1;
    m_iTarget = seat == -1 ? BJ_DEALER : seat;
}

bool BlackjackHitScript::IsAnimated() const {
    return AnimationWanted(m_bFast);
}

void BlackjackHitScript::ChangeState() {
    BlackjackState* s = g_poBlackjackState;
    BlackjackGame* game = g_poBlackjackGame;
    if (!s || !game) return;
    switch (GetState()) {
    case 0:
        SetNextState(1);
        // Called once, before the arm moves. When it returns true the double is announced first,
        // and the phrase gets this script to cue.
        if (game->PrepareHit())
            DealerSays(BJ_PHRASE_DOUBLE_DOWN, this);
        else
            SetTicks(0);
        break;
    case 1:
        SetNextState(2);
        if (IsAnimated())
            SetScript(new BlackjackDealerToReadyScript(1, this));
        else
            SetTicks(0);
        break;
    case 2:
        SetNextState(3);
        if (IsAnimated()) {
            SetScript(new BlackjackDealToScript(m_iTarget, this));
        } else {
            DealTo(m_iTarget);
            // With animation the carry child moves the cut card from the shoe to the table; here
            // it is put on the table at once.
            if (s->NeedsShuffle() && g_poBlackjackDisplay)
                if (zelView* cut = g_poBlackjackDisplay->GetCutCard()) {
                    cut->SetView(BJ_PIC_CUT_CARD_TABLE);
                    cut->Show();
                }
            SetTicks(0);
        }
        break;
    case 3:
        SetNextState(4);
        if (IsAnimated())
            AnimateDealerReturn(this);
        else
            SetTicks(0);
        break;
    case 4:
        SetNextState(5);
        ShowArm(false);
        // Every result has to cue this script, by ticks or through a phrase, or it would stay in
        // this state for good.
        switch (game->FinishHit()) {
        case BlackjackHitEnd::Done:
            SetTicks(0);
            break;
        case BlackjackHitEnd::CallTotal:
            game->Announce(this);
            break;
        case BlackjackHitEnd::DealerBusts:
            DealerSays(BJ_PHRASE_DEALER_BUSTS, this);
            break;
        case BlackjackHitEnd::PlayerBusts:
            DealerSays(BJ_PHRASE_PLAYER_BUSTS, this);
            break;
        }
        break;
    case 5: {
        // Unlike the opening deal, this names no state for the room, which goes on with the one it
        // already has set.
        zelScript* room = g_poBlackjackRoom ? g_poBlackjackRoom->GetScript() : nullptr;
        ReturnTo(room); // ends this script
        break;
    }
    default:
        break;
    }
}

// ---------------------------------------------------------------- the arm

int16_t BlackjackDealerToReadyScript::s_iFrame = 0;
int16_t BlackjackDealerToReadyScript::s_iLastFront = 0;
int16_t BlackjackDealerToReadyScript::s_iLastBack = 0;

BlackjackDealerToReadyScript::BlackjackDealerToReadyScript(int mode, zelScript* caller)
    : m_iMode(mode), m_poCaller(caller) {
    // The pictures are set before the first state runs, because state 0 reads their last cels.
    if (mode == 1)
        SetArm(BJ_PIC_REACH_FIRST_BACK, BJ_PIC_REACH_FIRST_FRONT);
    else
        SetArm(BJ_PIC_REACH_BACK, BJ_PIC_REACH_FRONT);
    ShowArm(true);
}

void BlackjackDealerToReadyScript::ChangeState() {
    switch (GetState()) {
    case 0:
        // The counters are static and still hold the values of the previous reach, so all three
        // are set anew.
        s_iFrame = 0;
        s_iLastFront = LastCel(ArmFront());
        s_iLastBack = LastCel(ArmBack());
        Wait(1, kFrameTicks);
        break;
    case 1:
        ++s_iFrame;
        StepArm(s_iFrame, s_iLastFront, s_iLastBack);
        // The cut card comes into view at the shoe at frame 7 of a first reach and frame 4 of a
        // later one, if the card about to be dealt is the one at the cut.
        if (s_iFrame == (m_iMode == 1 ? 7 : 4) && CardsDealtAtCut() && g_poBlackjackDisplay)
            if (zelView* cut = g_poBlackjackDisplay->GetCutCard()) {
                cut->SetView(BJ_PIC_CUT_CARD_SHOE);
                cut->Show();
            }
        // The longer layer decides the end: with last cels 6 and 4, frames 1 to 6 are shown and
        // the back layer rests on cel 4 for the last two.
        SetNextState(s_iFrame < s_iLastFront || s_iFrame < s_iLastBack ? 1 : 2);
        SetTicks(kFrameTicks);
        break;
    case 2:
        ReturnTo(m_poCaller); // ends this script
        break;
    default:
        break;
    }
}

int16_t BlackjackDealToScript::s_iFrame = 0;
int16_t BlackjackDealToScript::s_iLastFront = 0;
int16_t BlackjackDealToScript::s_iLastBack = 0;

BlackjackDealToScript::BlackjackDealToScript(int target, zelScript* caller)
    : m_iTarget(target), m_poCaller(caller) {
    // The table of front pictures has one entry for each seat and one for the dealer, so the
    // target is checked before it is used as an index.
    if (target >= 0 && target <= BJ_DEALER)
        SetArm(BJ_PIC_CARRY_BACK, kCarryFront[target]);
    else {
        ZEL_FAIL("cards dealt to an unknown hand");
        SetArm(BJ_PIC_CARRY_BACK, 0);
    }
    // The back layer comes to the front while a card is carried.
    if (zelProp* f = ArmFront()) f->SetPriority(BJ_ARM_BACK_PRIORITY);
    if (zelProp* b = ArmBack()) b->SetPriority(BJ_ARM_FRONT_PRIORITY);
    ShowArm(true);
}

void BlackjackDealToScript::ChangeState() {
    switch (GetState()) {
    case 0:
        s_iFrame = 0;
        s_iLastFront = LastCel(ArmFront());
        s_iLastBack = LastCel(ArmBack());
        StepArm(0, s_iLastFront, s_iLastBack);
        // Remembered now, because the card is dealt in the next state and the exact count would no
        // longer match afterwards.
        m_bCutCard = CardsDealtAtCut();
        Wait(1, kFrameTicks);
        break;
    case 1: {
        ++s_iFrame;
        StepArm(s_iFrame, s_iLastFront, s_iLastBack);
        const int cardFrame = BlackjackCardFrame(m_iTarget);
        // The sound starts one frame before the card lands: frame 5 for positions 0 to 2, frame 4
        // for position 3 and the dealer.
        if (s_iFrame == cardFrame - 1 && g_poProductShell)
            g_poProductShell->PlaySound(kCardSounds[RandomNumber(3)], nullptr, nullptr, -1, -1);
        // The card is dealt in mid-movement, and the arm then runs on to its last frame.
        if (s_iFrame == cardFrame) DealTo(m_iTarget);
        const bool more = s_iFrame < s_iLastFront || s_iFrame < s_iLastBack;
        SetNextState(more ? 1 : m_bCutCard ? 2 : 4);
        SetTicks(kFrameTicks);
        break;
    }
    case 2:
        s_iFrame = 0;
        // The new pictures may have other lengths, so the last cels are read again.
        SetArm(BJ_PIC_CUT_BACK, BJ_PIC_CUT_FRONT);
        s_iLastFront = LastCel(ArmFront());
        s_iLastBack = LastCel(ArmBack());
        Wait(3, kFrameTicks);
        break;
    case 3: {
        ++s_iFrame;
        StepArm(s_iFrame, s_iLastFront, s_iLastBack);
        zelView* cut = g_poBlackjackDisplay ? g_poBlackjackDisplay->GetCutCard() : nullptr;
        // The cut card leaves the shoe at frame 3 and lies on the table from frame 7; it is hidden
        // in between.
        if (cut && s_iFrame == 3) cut->Hide();
        if (cut && s_iFrame == 7) {
            cut->SetView(BJ_PIC_CUT_CARD_TABLE);
            cut->Show();
        }
        SetNextState(s_iFrame < s_iLastFront || s_iFrame < s_iLastBack ? 3 : 4);
        SetTicks(kFrameTicks);
        break;
    }
    case 4:
        // The same props serve the reach and the return, so the swapped priorities are put back
        // before the caller goes on.
        if (zelProp* f = ArmFront()) f->SetPriority(BJ_ARM_FRONT_PRIORITY);
        if (zelProp* b = ArmBack()) b->SetPriority(BJ_ARM_BACK_PRIORITY);
        ReturnTo(m_poCaller); // ends this script
        break;
    default:
        break;
    }
}
