// Values for a second winner of a split pot (highest spade, queen of spades,
// highest or lowest card of a suit) and the best eight-or-better low a board
// allows. All are NoPair values where the smaller wins; 0xFE does not qualify.
#include "games/poker/PokerAssert.h"
#include "games/poker/PokerEvaluator.h"
#include "games/poker/PokerHand.h"

using namespace PokerEvaluator;

namespace {

// SuitCard passes over a card of another suit without a word, so the valuations run this check
// first to catch a wild card or bug.
void CheckNoSpecialSuits(const PokerCard* ppcCardsInHand, short shSize) {
    for (short shCardIndex = 0; shCardIndex < shSize; ++shCardIndex) {
        POKER_ASSERT(ppcCardsInHand[shCardIndex].GetSuit() != WildSuit,
                     "ppcCardsInHand[shCardIndex].GetSuit() != WildSuit");
        POKER_ASSERT(ppcCardsInHand[shCardIndex].GetSuit() != BugSuit,
                     "ppcCardsInHand[shCardIndex].GetSuit() != BugSuit");
    }
}

// Greatest high value (lowest low value with !bHigh) among the cards of a suit; 0 for none.
int SuitCard(const uint8_t* puc, int n, uint8_t ucSuit, bool bHigh) {
    // Zero can stand for "none yet" because the lowest real value is 1, the low ace.
    int best = 0;
    for (int i = 0; i < n; ++i) {
        if ((puc[i] & 0xF0) != ucSuit || (puc[i] & 0x0F) > 12) continue;
        int r = puc[i] & 0x0F;
        // Ranks run from 0 for the two to 12 for the ace, so r + 2 is the card's value and only
        // the ace needs a choice, 14 or 1.
        int v = bHigh ? (r < 12 ? r + 2 : 14) : (r < 12 ? r + 2 : 1);
        if (best == 0 || (bHigh ? v > best : v < best)) best = v;
    }
    return best;
}

} // namespace

PokerHandValue& PokerHand::GetHighSpadeValue(PokerHandValue& phv) const {
    CheckNoSpecialSuits(ppcCardsInHand, shSize);
    int h = SuitCard(Bytes(), shSize, SpadesSuit.ucSuit, true);
    // Taking the value from 15 turns the order round: the ace (14) gives 1, the two gives 13, and
    // the smaller wins.
    phv = h ? PokerHandValue(NoPair, PokerValue{uint8_t(15 - h)}) : WorstValue;
    return phv;
}

PokerHandValue& PokerHand::GetQueenOfSpadesValue(PokerHandValue& phv) const {
    CheckNoSpecialSuits(ppcCardsInHand, shSize);
    phv = ContainsCard(PokerCard(QueenRank, SpadesSuit)) ? PokerHandValue(NoPair, AceLowValue) : WorstValue;
    return phv;
}

// Only the high case is turned round: a king gives 15 - 13 = 2, while a low three stays 3.
PokerHandValue& PokerHand::GetSuitCardValue(PokerHandValue& phv, PokerSuit pcs, bool bHigh) const {
    CheckNoSpecialSuits(ppcCardsInHand, shSize);
    int v = SuitCard(Bytes(), shSize, pcs.ucSuit, bHigh);
    if (!v)
        phv = WorstValue;
    else
        phv = PokerHandValue(NoPair, PokerValue{uint8_t(bHigh ? 15 - v : v)});
    return phv;
}

short PokerHand::GetDifferentEightsOrBetterCount() const {
    bool seen[16] = {};
    short n = 0;
    for (short i = 0; i < shSize; ++i) {
        int v = LowValueOf(Bytes()[i]);
        if (v <= 8 && !seen[v]) seen[v] = true, ++n;
    }
    return n;
}

// Walks up from the ace and takes the five lowest values that two own cards and three board cards
// can supply. A board of 6, 7, 8 takes ace and two from the hand, passes 3 to 5 and gives
// 8-7-6-2-A.
PokerHandValue& PokerHand::GetEightOrBetterLowValue(PokerHandValue& phv) const {
    POKER_ASSERT(GetDifferentEightsOrBetterCount() >= 3, "GetDifferentEightsOrBetterCount() >= 3");
    POKER_ASSERT(shSize <= 5, "shSize <= 5");
    int widowCount[16] = {};
    for (short i = 0; i < shSize; ++i)
        ++widowCount[LowValueOf(Bytes()[i])];
    int taken[5] = {0, 0, 0, 0, 0}, nTaken = 0;
    int shOwnUsed = 0, shWidowUsed = 0, shFree = 0;
    for (int ucCurrent = 1; ucCurrent <= 13 && nTaken < 5; ++ucCurrent) {
        int held = widowCount[ucCurrent];
        // The board or the hand could supply this value, so its source stays open until a later
        // pick settles it.
        if (held >= 1 && held <= 3) {
            taken[nTaken++] = ucCurrent;
            ++shFree;
        } else if (shOwnUsed < 2 && held < 4) {
            taken[nTaken++] = ucCurrent;
            ++shOwnUsed;
            // Open values beyond the two own cards must come from the board. On A, 2, 7 the 3
            // makes 1 + 2 = 3, so one open value moves to the widow.
            while (shOwnUsed + shFree > 2) {
                --shFree;
                ++shWidowUsed;
                POKER_ASSERT(shWidowUsed <= 3, "shWidowUsed <= 3");
            }
        } else if (held > 0 && shWidowUsed < 3) {
            taken[nTaken++] = ucCurrent;
            ++shWidowUsed;
            while (shWidowUsed + shFree > 3) {
                --shFree;
                ++shOwnUsed;
                POKER_ASSERT(shOwnUsed <= 2, "shOwnUsed <= 2");
            }
        } else {
            POKER_ASSERT(ucCurrent <= EightValue.ucValue, "ucCurrent <= EightValue.ucValue");
        }
    }
    // The values were taken in rising order and go in backwards, so that the highest card decides
    // first.
    phv = ToValue(MakeKey(NoPair, taken[4], taken[3], taken[2], taken[1], taken[0]));
    return phv;
}
