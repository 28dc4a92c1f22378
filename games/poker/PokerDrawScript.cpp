/*
 * Runs the draw between the two betting rounds as a chain of numbered states: PlayFamilyState
 * dispatches a state, and its method names the next through Wait or SetNextState. The draw starts
 * left of the dealer and ends with him; a computer's discards are chosen, remarked on and thrown
 * away, a human's come from a dialog, and both then share the states that deal replacements. What
 * must outlive a state sits in the hand variables that Vars returns, above all bAfterDraw, which
 * decides the round, the limit and the strategy's stage. The remaining methods supply the words,
 * hand texts and showdown values.
 */
#include "games/poker/PokerDrawScript.h"

#include "games/poker/CardView.h"
#include "games/poker/Deck.h"
#include "games/poker/PokerAssert.h"
#include "games/poker/PokerDrawai.h"
#include "games/poker/PokerGame.h"
#include "games/poker/PokerHoldemAI.h"
#include "shell/ShellUtilities.h"

namespace {

constexpr PokerScriptFamily kDrawFamily{
    PokerGame::DRAWPOKER, 33, 6, 7, 8, 9, 10, 11, 12, 13, -1, -1, Straight, Straight,
};

// Words of the betting.
constexpr int32_t kFold = 1, kCheck = 2, kCall = 3, kBet = 4, kRaise = 6, kAllIn = 7;
// The human may change at most this many cards.
constexpr int32_t kHumanDiscardLimit = 3;
constexpr int32_t kDiscardOK = 32700;
constexpr int32_t kBalloonDraws = 100;

PokerDrawHandVariables& Vars() {
    return pokerGame->drawHand;
}

bool IsLowball() {
    return pokerGame->GetHighlowType() != PokerGame::HIGH;
}

// All-in players still draw, so they count as in the hand; an empty seat gives false.
bool IsInHand(PokerPlayer* p) {
    return p && (p->GetPlayerStatus() == PokerPlayer::ACTIVE || p->GetPlayerStatus() == PokerPlayer::ALLIN);
}

void ChooseDiscards(bool abDiscard[5]) {
    if (IsLowball())
        ChooseLowballDiscards(abDiscard, Vars().nPlayersLeft);
    else
        ChooseDrawDiscards(abDiscard, Vars().nPlayersLeft);
}

} // namespace

DealDrawScript::DealDrawScript() : PokerDealScript(PokerGame::DRAWPOKER) {}

PokerHandVariables& DealDrawScript::Hand() {
    return Vars();
}

PokerDrawPlayScript::PokerDrawPlayScript() : PokerPlayScript(kDrawFamily) {}

PokerHandVariables& PokerDrawPlayScript::Hand() {
    return Vars();
}

void PokerDrawPlayScript::ResetRoundCounter() {
    Vars().bAfterDraw = false;
}

bool PokerDrawPlayScript::IsFirstBettingRound() {
    return !Vars().bAfterDraw;
}

bool PokerDrawPlayScript::IsLastBettingRound() {
    return Vars().bAfterDraw;
}

int32_t PokerDrawPlayScript::GetLimitAmount(bool bRaise, bool bActing) {
    (void)bRaise, (void)bActing;
    return Vars().bAfterDraw ? pokerGame->GetBigBet() : pokerGame->GetSmallBet();
}

int32_t PokerDrawPlayScript::ChooseAction() {
    PokerDrawHandVariables& v = Vars();
    return ChooseDrawAction(!v.bAfterDraw, v.nPlayersDealt, v.nPlayersLeft, 0);
}

// False tells the caller that the state is not one of the draw's own.
bool PokerDrawPlayScript::PlayFamilyState(int32_t state) {
    switch (state) {
    case 14:
        DrawBegins();
        return true;
    case 15:
        WhoseDraw();
        return true;
    case 16:
        ComputerChooses();
        return true;
    case 17:
        ComputersComment();
        return true;
    case 18:
        DiscardsGo();
        return true;
    case 19:
        DiscardDialog();
        return true;
    case 20:
        ReplacementCard();
        return true;
    case 21:
        NewHandShown();
        return true;
    case 22:
        CommentOnHumansDraw();
        return true;
    case 23:
        NextDrawer();
        return true;
    case 24:
        Wait(3, 30);
        return true;
    default:
        return false;
    }
}

void PokerDrawPlayScript::DrawBegins() {
    PokerGame& g = *pokerGame;
    PokerDrawHandVariables& v = Vars();
    const int n = g.GetNumberOfPlayersAtTable();
    // A count of -1 marks a player who has not drawn yet, apart from 0 for one who kept all five
    // cards.
    for (v.nIndex = 0; v.nIndex < n; ++v.nIndex)
        if (PokerPlayer* p = g.GetPlayer(v.nIndex)) {
            p->HideActionText();
            p->nCardsDrawn = -1;
        }
    // From here on the limits, the round tests and ChooseAction go by the second round.
    v.bAfterDraw = true;
    g.SetCurrentPlayer(g.GetDealer());
    g.AdvanceCurrentPlayer();
    // The bound of n steps ends the search even when nobody is in the hand.
    for (int step = 0; step < n && !IsInHand(Current()); ++step) {
        POKER_ASSERT(g.GetCurrentPlayer() != g.GetDealer(),
                     "pokerGame->GetCurrentPlayer() != pokerGame->GetDealer()");
        g.AdvanceCurrentPlayer();
    }
    v.pDrawPlayer = Current();
    Wait(15, 0);
}

void PokerDrawPlayScript::WhoseDraw() {
    PokerGame& g = *pokerGame;
    PokerDrawHandVariables& v = Vars();
    v.nCardsReplaced = 0;
    PokerPlayer* p = Current();
    if (IsInHand(p) && p->GetPlayerKind() == kPokerHuman) {
        // The strategy's choice for the human, as for a computer: its notes feed
        // the later advice, and the dialog shows it as the tutorial's hint.
        ChooseDiscards(v.bDiscard);
        // The next state is set before the dialog opens; state 19 then waits for its answer.
        SetNextState(19);
        g.GetHooks()->RunDiscardDialog(kHumanDiscardLimit, v.bDiscard);
        return SetTicks(0);
    }
    if (IsInHand(p) && p->GetPlayerKind() == kPokerComputer) return Wait(16, 0);
    // Reached when the seat is out of the hand: it is passed over, and the dealer's seat closes
    // the draw.
    if (g.GetCurrentPlayer() == g.GetDealer()) return Wait(24, 0);
    g.AdvanceCurrentPlayer();
    Wait(15, 0);
}

void PokerDrawPlayScript::ComputerChooses() {
    PokerDrawHandVariables& v = Vars();
    PokerPlayer* p = Current();
    // The count must leave -1 before it is added to: discards at positions 0 and 3 give 2, but
    // from -1 they would give 1.
    p->nCardsDrawn = 0;
    ChooseDiscards(v.bDiscard);
    for (v.nIndex = 4; v.nIndex >= 0; --v.nIndex)
        if (v.bDiscard[v.nIndex]) ++p->nCardsDrawn;
    Wait(17, 0);
}

void PokerDrawPlayScript::ComputersComment() {
    PokerGame& g = *pokerGame;
    PokerPlayer* p = Current();
    SetNextState(18);
    // Remarks are made for one card or none, and not by the dealer, whose draw is the last.
    if (IsLowball() || g.GetCurrentPlayer() == g.GetDealer()) return SetTicks(0);
    if (p->nCardsDrawn == 1) return p->SaySituation1193(this);
    if (p->nCardsDrawn == 0) return p->SaySituation1191(this);
    SetTicks(0);
}

void PokerDrawPlayScript::Discard(PokerPlayer* p, const bool abDiscard[5]) {
    PokerGame& g = *pokerGame;
    zelList* hand = p->GetHand();
    // Going down from 4 keeps the lower positions valid as cards leave the list: with 4 and 1
    // flagged, removing 4 leaves 1 in place, while removing 1 first would move the other card to
    // 3.
    for (int pos = 4; pos >= 0; --pos) {
        if (!abDiscard[pos] || !hand) continue;
        Card* c = static_cast<Card*>(hand->At(pos));
        if (!c) continue;
        if (c->GetView()) c->GetView()->Hide();
        g.AddToDiscardPile(c);
        hand->Remove(c);
    }
}

void PokerDrawPlayScript::DiscardsGo() {
    PokerPlayer* p = Current();
    Discard(p, Vars().bDiscard);
    p->LayOutCardsAtPriority(false);
    Wait(20, 4);
}

void PokerDrawPlayScript::DiscardDialog() {
    PokerRoomHooks* hooks = pokerGame->GetHooks();
    // Until the dialog reports its OK, the script returns to this same state and asks again.
    if (hooks->GetDiscardResult() != kDiscardOK) return Wait(19, 0);
    SetNextState(20);
    PokerPlayer* p = Current();
    p->nCardsDrawn = 0;
    // Buttons from the left stand for positions 4 down to 0; a dialog that
    // let more through than its limit still changes no more than that.
    bool abChosen[5] = {};
    for (int button = 0; button < 5; ++button) {
        if (!hooks->IsDiscardButtonSelected(button) || p->nCardsDrawn >= kHumanDiscardLimit) continue;
        abChosen[4 - button] = true;
        ++p->nCardsDrawn;
    }
    Discard(p, abChosen);
    p->LayOutCardsAtPriority(true);
    // Clearing the result keeps this answer from being taken for the next dialog's.
    hooks->SetDiscardResult(0);
    SetTicks(0);
}

// Deals one card per visit. For two discards the first visit makes nCardsReplaced 1 and comes back
// to state 20; the second makes it 2 and goes on to state 21. A player who kept his whole hand
// gets the text and no card.
void PokerDrawPlayScript::ReplacementCard() {
    PokerDrawHandVariables& v = Vars();
    PokerPlayer* p = Current();
    SetNextState(21);
    // The text code is 100 plus the count, so two cards give 102.
    p->SetActionText(kBalloonDraws + p->nCardsDrawn, 0);
    if (p->nCardsDrawn <= 0) return SetTicks(4);
    ++v.nCardsReplaced;
    if (v.nCardsReplaced < p->nCardsDrawn) SetNextState(20);
    // The card cues the script when it lands.
    pokerGame->DealCard(p, 1, false, this, false, 0, false);
}

void PokerDrawPlayScript::NewHandShown() {
    PokerDrawHandVariables& v = Vars();
    PokerPlayer* p = Current();
    v.pDrawPlayer = p;
    const bool bHuman = p->GetPlayerKind() == kPokerHuman;
    if (bHuman) {
        p->SortCards();
        p->LayOutCards();
        p->LayOutCardsAtPriority(true);
    } else {
        p->LayOutCardsAtPriority(false);
    }
    // An all-in human's draw gets no remark, nor does a draw at lowball.
    const bool bComment = bHuman && p->GetPlayerStatus() == PokerPlayer::ACTIVE && !IsLowball();
    Wait(bComment ? 22 : 23, 0);
}

void PokerDrawPlayScript::CommentOnHumansDraw() {
    PokerGame& g = *pokerGame;
    PokerDrawHandVariables& v = Vars();
    SetNextState(23);
    // A negative seat means that no computer can speak, and the state passes without a remark.
    const int whiner = DrawActiveComputer();
    PokerPlayer* w = whiner >= 0 ? g.GetPlayer(whiner) : nullptr;
    if (!w || g.GetCurrentPlayer() == g.GetDealer()) return SetTicks(0);
    if (v.pDrawPlayer->nCardsDrawn == 0) return w->SaySituation1192(this);
    if (v.pDrawPlayer->nCardsDrawn == 1) return w->SaySituation1194(this);
    SetTicks(0);
}

void PokerDrawPlayScript::NextDrawer() {
    PokerGame& g = *pokerGame;
    if (g.GetCurrentPlayer() == g.GetDealer()) return Wait(24, 4);
    g.AdvanceCurrentPlayer();
    Wait(15, 4);
}

// A high hand is shown by its category, a low one by its full value, as lows of the same category
// still differ by their cards.
void PokerDrawPlayScript::ShowHandTexts(PokerPlayer* human) {
    PokerGame& g = *pokerGame;
    POKER_ASSERT(g.GetGameNumber() == PokerGame::DRAW_5_CARD, "pokerGame->GetGameNumber() == DRAW_5_CARD");
    PokerHandValue value;
    if (g.GetHighlowType() == PokerGame::HIGH) {
        EvaluateHigh(human->GetPokerHand(), value);
        human->ShowHandCategory(value.GetCategory().ucCategory);
        return;
    }
    POKER_ASSERT(g.GetHighlowType() == PokerGame::LOW, "pokerGame->GetHighlowType() == LOW");
    EvaluateAceLow(human->GetPokerHand(), value);
    human->ShowHandValue(value);
}

// False means the comment code is none of these six and nothing has been said.
bool PokerDrawPlayScript::SayWords(PokerPlayer* p) {
    switch (Vars().nCommentCode) {
    case kFold:
        IsBigPot() ? p->SayFoldBigPot(this) : p->SayFold(this);
        return true;
    case kCheck:
        p->SayCheck(this);
        return true;
    case kCall:
        p->SayCall(this);
        return true;
    case kBet:
        p->SayBet(this);
        return true;
    case kRaise:
        p->SayRaise(this);
        return true;
    case kAllIn:
        p->SayAllIn(this);
        return true;
    default:
        return false;
    }
}

void PokerDrawPlayScript::ShowDownHand(int16_t potIndex, int seat, PokerPlayer* p) {
    PokerGame& g = *pokerGame;
    p->SortAndLayOutCards();
    PokerHandValue high, low;
    // Both values are worked out, but the game's type picks the one used, so the text on the table
    // and the hand recorded for the pot rest on the same value.
    ValuePokerShowdownHand(g, p, &high, &low);
    if (g.GetHighlowType() == PokerGame::HIGH) {
        p->ShowHandCategory(high.GetCategory().ucCategory);
        g.thePot.SetShowdownHand(potIndex, high);
    } else {
        POKER_ASSERT(g.GetHighlowType() == PokerGame::LOW, "pokerGame->GetHighlowType() == LOW");
        p->ShowHandValue(low);
        g.thePot.SetShowdownHand(potIndex, low);
    }
    // Lowball counts in its own family as the draw does in its.
    CountShowdownAtEverySeat(seat, 1);
}
