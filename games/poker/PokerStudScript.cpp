/*
 * Plays the streets of a stud hand as numbered states on top of the shared play script. State 14
 * counts the street up, 15 and 17 serve one seat after another until the dealer has had a card, 18
 * slips in a remark, and 19 leads to 2 or 3, where OpenRound picks the opener and starts the
 * betting. The methods share the one record pokerGame->studHand. Its nStreet must go up before the
 * first card is dealt, because bet size, hole card, first and last round and spoken words are
 * chosen by it.
 */
#include "games/poker/PokerStudScript.h"

#include "games/poker/PokerAssert.h"
#include "games/poker/PokerGame.h"
#include "games/poker/PokerStudAI.h"
#include "shell/ShellUtilities.h"

namespace {

constexpr PokerScriptFamily kStudFamily{
    PokerGame::STUDPOKER, 51, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, FullHouse, Flush,
};

// Words of the betting.
constexpr int32_t kFold = 1, kCheck = 2, kCall = 3, kBet = 4, kRaise = 5, kAllIn = 6;
constexpr int32_t kBalloonForcedBet = 6, kBalloonAllIn = 9;
constexpr int32_t kHoleCardTags = 3;
constexpr int32_t kStudHighLowVariant = 4;

PokerStudHandVariables& Vars() {
    return pokerGame->studHand;
}

// An all-in seat still counts as in, so it goes on receiving cards; an empty seat arrives as null
// and counts as out.
bool IsInHand(PokerPlayer* p) {
    return p && (p->GetPlayerStatus() == PokerPlayer::ACTIVE || p->GetPlayerStatus() == PokerPlayer::ALLIN);
}

PokerHandValue High(const PokerHand& hand) {
    PokerHandValue v;
    return EvaluateHigh(hand, v);
}

// Up cards valued as a low, straights and flushes allowed.
PokerHandValue ShowingLow(const PokerHand& hand) {
    PokerHandValue v;
    return hand.Evaluate(v, false, true, true, true, false, false, false);
}

} // namespace

bool UseLargeBetLimit() {
    return Vars().nStreet >= 5;
}

DealStudScript::DealStudScript() : PokerDealScript(PokerGame::STUDPOKER) {}

PokerHandVariables& DealStudScript::Hand() {
    return Vars();
}

PokerStudPlayScript::PokerStudPlayScript() : PokerPlayScript(kStudFamily) {}

PokerHandVariables& PokerStudPlayScript::Hand() {
    return Vars();
}

void PokerStudPlayScript::ResetRoundCounter() {
    // StreetBegins adds one before any card goes out, so the first betting round finds 3 here.
    Vars().nStreet = 2;
}

bool PokerStudPlayScript::IsFirstBettingRound() {
    return Vars().nStreet == 3;
}

bool PokerStudPlayScript::IsLastBettingRound() {
    return Vars().nStreet == 7;
}

// With bActing false this is a mere question and changes nothing; with bActing true it also uses
// up the pending completion.
int32_t PokerStudPlayScript::GetLimitAmount(bool bRaise, bool bActing) {
    PokerStudHandVariables& v = Vars();
    int32_t r = UseLargeBetLimit() ? pokerGame->GetBigBet() : pokerGame->GetSmallBet();
    // The raise that completes the lowest up card's forced bet brings it to a full bet.
    if (bRaise && v.bCompleteBlind) {
        // With a small bet of 10 and a forced bet of 4, the completing raise costs 6 and the next
        // one the full 10.
        r -= pokerGame->GetSmallBlind();
        if (bActing) v.bCompleteBlind = false;
    }
    // A bet over the forced bet, called round to its poster, leaves nothing
    // to complete: the raises after it are whole bets.
    if (!bRaise && bActing) v.bCompleteBlind = false;
    return r;
}

int32_t PokerStudPlayScript::ChooseAction() {
    PokerStudHandVariables& v = Vars();
    return ChooseStudAction(v.nStreet, v.nPlayersDealt, v.nPlayersLeft, UseLargeBetLimit());
}

// Answers the pot's index of the player to act next, which is not a seat number. The flag set here
// makes GetLimitAmount shorten the first raise.
int32_t PokerStudPlayScript::PostLowHandForcedBet() {
    PokerPot& pot = pokerGame->thePot;
    PokerStudHandVariables& v = Vars();
    v.bCompleteBlind = true;
    const int32_t n = pokerGame->GetSmallBlind();
    const int32_t units = BankUnits();
    int32_t r;
    // A seat holding exactly the forced bet goes all in: with a bet of 2, three units post it and
    // two units take the other branch.
    if (units > n) {
        MoveChips(n, kBalloonForcedBet, n);
        r = pot.PostBlind(n, true);
        // The pot object is given units, while the chips on the table are given units times
        // BetUnit().
        pokerGame->AddPotChips(n * BetUnit());
        // Code 0 matches no case in SayWords, so posting the forced bet is not spoken.
        v.nCommentCode = 0;
    } else {
        MoveChips(units, kBalloonAllIn, 0);
        r = pot.BetAllIn(units);
        pokerGame->AddPotChips(units * BetUnit());
        v.nCommentCode = kAllIn;
    }
    return r;
}

// False means that the state is not one of stud's own.
bool PokerStudPlayScript::PlayFamilyState(int32_t state) {
    switch (state) {
    case 2:
        OpenRound(true);
        return true;
    case 3:
        OpenRound(false);
        return true;
    case 14:
        StreetBegins();
        return true;
    case 15:
        DealStreetCard();
        return true;
    case 17:
        AfterTheCard();
        return true;
    case 18:
        OpenPairComment();
        return true;
    case 19:
        // Third street opens with the forced bet in state 2, later streets with the best up cards
        // in state 3.
        Wait(Vars().nStreet == 3 ? 2 : 3, 0);
        return true;
    default:
        return false;
    }
}

void PokerStudPlayScript::OpenRound(bool bThirdStreet) {
    PokerGame& g = *pokerGame;
    PokerStudHandVariables& v = Vars();
    HideAllActionTexts();
    // A completion nobody made on the street before must not shorten this street's first raise.
    v.bCompleteBlind = false;
    if (v.bNoMoreBetting) return Wait(13, 30);
    v.nBestShowingIndex = FindPokerStudBettor(g, bThirdStreet, &v.phvBestShowing);
    // Two players ACTIVE are always there while the betting goes on.
    if (!POKER_ASSERT(v.nBestShowingIndex >= 0, "nBestShowingIndex >= 0")) return Wait(13, 30);
    g.SetCurrentPlayer(v.nBestShowingIndex);
    // The pot numbers players by its own index, so the seat is translated before the round starts.
    const int16_t potIndex = int16_t(Current()->GetPotIndex());
    if (!bThirdStreet) {
        g.thePot.StartBettingRound(potIndex, MAX_RAISES_PER_ROUND);
        return Wait(4, 0);
    }
    // The raise limit is one higher than on later streets. The round is started before the forced
    // bet is put into it.
    g.thePot.StartBettingRound(potIndex, MAX_RAISES_PER_ROUND + 1);
    v.nNextPlayer = PostLowHandForcedBet();
    g.PlayChipsSound();
    if (!POKER_ASSERT(v.nNextPlayer >= 0, "nNextPlayer >= 0")) return Wait(11, 0);
    // The pot index that came back is turned into a seat again.
    g.SetCurrentPlayer(g.GetPlayerWithPotIndex(v.nNextPlayer));
    Wait(4, 0);
}

void PokerStudPlayScript::StreetBegins() {
    PokerStudHandVariables& v = Vars();
    v.bOpenPairComment = false;
    HideAllActionTexts();
    ++v.nStreet;
    // DealStreetCard advances before it deals, so starting from the dealer gives the first card to
    // the dealer's left and the last to the dealer.
    pokerGame->SetCurrentPlayer(pokerGame->GetDealer());
    Wait(15, 0);
}

void PokerStudPlayScript::DealStreetCard() {
    PokerGame& g = *pokerGame;
    PokerStudHandVariables& v = Vars();
    g.AdvanceCurrentPlayer();
    PokerPlayer* p = Current();
    // Set before the early return, so that a folded or empty seat also passes through
    // AfterTheCard, where the end of the deal is noticed.
    SetNextState(17);
    if (!IsInHand(p)) return SetTicks(0);
    // The seventh card is a hole card: the computers get it face down.
    const bool bHole = v.nStreet == 7 && p->GetPlayerKind() == kPokerComputer;
    g.DealCard(p, 1, !bHole, this, bHole, 0, false);
}

void PokerStudPlayScript::AfterTheCard() {
    PokerGame& g = *pokerGame;
    PokerStudHandVariables& v = Vars();
    PokerPlayer* p = Current();
    // The dealer is served last: after that seat the betting follows, after any other the next
    // card.
    SetNextState(g.GetCurrentPlayer() == g.GetDealer() ? 19 : 15);
    if (p && p->GetPlayerKind() == kPokerHuman && v.nStreet == 7 && IsInHand(p))
        p->TagCards(p->GetLogicalStudHandHidden(), kHoleCardTags);
    // A pair among the up cards of a player still in brings a remark on fourth street.
    if (!v.bOpenPairComment && v.nStreet == 4 && g.GetHighlowType() == PokerGame::HIGH && IsInHand(p) &&
        High(p->GetLogicalStudHandShowing()).GetCategory() == OnePair)
        SetNextState(18);
    SetTicks(0);
}

void PokerStudPlayScript::OpenPairComment() {
    PokerGame& g = *pokerGame;
    PokerStudHandVariables& v = Vars();
    // Allows one such remark a street; StreetBegins clears it.
    v.bOpenPairComment = true;
    // State 18 took the place of 15 or 19, so the choice between them is made again here.
    SetNextState(g.GetCurrentPlayer() == g.GetDealer() ? 19 : 15);
    PokerPlayer* p = Current();
    if (p && p->GetPlayerKind() == kPokerComputer) return p->SaySituation1203(this);
    if (p && p->GetPlayerKind() == kPokerHuman) {
        // The human's pair is remarked on by a computer player still active; a negative draw means
        // there is none, and the script moves on in silence.
        const int whiner = DrawActiveComputer();
        if (whiner >= 0) return g.GetPlayer(whiner)->SaySituation1204(this);
    }
    SetTicks(0);
}

void PokerStudPlayScript::ShowHandTexts(PokerPlayer* human) {
    PokerGame& g = *pokerGame;
    const PokerHand hand = human->GetPokerHand();
    human->ShowHandCategory(High(hand).GetCategory().ucCategory);
    if (g.GetHighlowType() == PokerGame::HIGH) return;
    POKER_ASSERT(g.GetHighlowType() == PokerGame::HIGHLOW, "pokerGame->GetHighlowType() == HIGHLOW");
    PokerHandValue low;
    EvaluateStudLow(hand, low);
    human->ShowLowHandValue(low);
}

// Answers false when the comment code stands for no words.
bool PokerStudPlayScript::SayWords(PokerPlayer* p) {
    PokerGame& g = *pokerGame;
    PokerStudHandVariables& v = Vars();
    const bool bLast = v.nStreet == 7;
    switch (v.nCommentCode) {
    case kFold:
        if (IsBigPot())
            p->SayFoldBigPot(this);
        else if (bLast)
            p->SayFoldLastRound(this);
        else
            p->SayFold(this);
        return true;
    case kCheck:
        p->SayCheck(this);
        return true;
    // In the high-low game an unpaired board such as 7-5-2 gets its own calling words from fourth
    // street on; a pair or a nine on top does not.
    case kCall:
        if (bLast)
            p->SayCallLastRound(this);
        else if (g.GetHighlowType() == PokerGame::HIGHLOW && v.nStreet >= 4 &&
                 High(p->GetLogicalStudHandShowing()) <= PokerHandValue(NoPair, EightValue))
            p->SayStudCall(this);
        else
            p->SayCall(this);
        return true;
    case kBet:
        bLast ? p->SayBetLastRound(this) : p->SayBet(this);
        return true;
    case kRaise:
        return SayRaiseWords(p);
    case kAllIn:
        p->SayAllIn(this);
        return true;
    default:
        return false;
    }
}

bool PokerStudPlayScript::SayRaiseWords(PokerPlayer* p) {
    PokerGame& g = *pokerGame;
    const int32_t street = Vars().nStreet;
    const PokerHand showing = p->GetLogicalStudHandShowing();
    const PokerHandValue high = High(showing);
    const bool bHigh = g.GetHighlowType() == PokerGame::HIGH;
    const bool bHighLow = g.GetHighlowType() == PokerGame::HIGHLOW;
    // The first board that matches decides the words, so strong boards are tested before weak
    // ones. A pair of queens showing counts as strong on fifth street, but on sixth it takes two
    // pair.
    if ((street <= 5 && high >= PokerHandValue(OnePair, JackValue)) ||
        (street >= 6 && high.GetCategory() >= TwoPair) ||
        (street >= 5 && g.GetVariant() == kStudHighLowVariant && high.GetCategory() == NoPair &&
         ShowingLow(showing).GetStrength() <= SevenValue) ||
        showing.GetMostOfOneSuit() >= 4)
        p->SaySituation1205(this);
    else if (bHigh && street >= 4 && high <= PokerHandValue(NoPair, TenValue))
        p->SaySituation1206(this);
    else if (bHighLow && street >= 4 && ShowingLow(showing) <= PokerHandValue(NoPair, EightValue))
        p->SaySituation1196(this);
    else if (street == 7)
        p->SayRaiseLastRound(this);
    else
        p->SayRaise(this);
    return true;
}

void PokerStudPlayScript::ShowDownHand(int16_t potIndex, int seat, PokerPlayer* p) {
    PokerGame& g = *pokerGame;
    PokerStudHandVariables& v = Vars();
    v.shShowdownPlayer = potIndex;
    CountShowdownAtEverySeat(seat, 1);
    PokerHandValue high, low;
    ValuePokerShowdownHand(g, p, &high, &low);
    p->ShowHandCategory(high.GetCategory().ucCategory);
    if (g.GetHighlowType() == PokerGame::HIGHLOW) {
        p->ShowLowHandValue(low);
        // Both values are registered for the same player without asking for a declaration.
        g.thePot.SetShowdownHighLowHands(v.shShowdownPlayer, high, low, PokerPot::CARDSSPEAK);
    } else {
        g.thePot.SetShowdownHand(v.shShowdownPlayer, high);
    }
    p->LayOutCards();
    p->TagCards(p->GetLogicalStudHandHidden(), kHoleCardTags);
}
