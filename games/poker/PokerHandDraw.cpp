// Draw and lowball: the class index of a five-card hand, the cards to throw
// away for an index, and the class of a partial hand of up to four cards.
#include "games/poker/PokerAssert.h"
#include "games/poker/PokerEvaluator.h"
#include "games/poker/PokerHand.h"

#include <algorithm>

using namespace PokerEvaluator;

namespace {

// Maps a hand to a small class number for draw poker or lowball, and turns such a number back into
// cards to throw away. The index methods take category, strength and kickers from the evaluator
// and place them in fixed ranges: 0 to 31 for draw, 0 to 68 for lowball, 1 to 27 for a partial
// hand. The two discard methods evaluate the hand again and read the number by range, so it must
// come from a matching index method for the same cards. Several index methods answer -1 when their
// draw does not fit.
int HighValueOf(uint8_t uc) {
    int r = uc & 0x0F;
    return r < 12 ? r + 2 : 14;
}

// Values held, the ace at 1 and at 14.
void ValuesBothAceWays(const uint8_t* puc, int n, int* count) {
    // An ace (low nibble 12) is counted at 14 and again at 1, so A-2-3-4-5 and 10-J-Q-K-A both
    // show five values in a row. Slot 0 stays empty.
    std::fill(count, count + 15, 0);
    for (int i = 0; i < n; ++i) {
        int r = puc[i] & 0x0F;
        // A nibble above 12 would be written past slot 14, the last of the fifteen.
        if (r > 12) continue;
        ++count[r + 2];
        if (r == 12) ++count[1];
    }
}

// The longest run of consecutive values (ace at 1 and 14), with its top.
int LongestRun(const int* count, int& top) {
    int run = 0, longest = 0;
    top = 0;
    for (int v = 1; v <= 14; ++v) {
        if (count[v] > 0) {
            // The strict comparison keeps the first of equally long runs: 2-3 with 9-10 gives top
            // 3. The scan does not wrap, so Q-K-A-2-3 counts as two runs of three, not one of
            // five.
            if (++run > longest) longest = run, top = v;
        } else {
            run = 0;
        }
    }
    return longest;
}

int CountDiscards(const bool* b) {
    return int(b[0]) + int(b[1]) + int(b[2]) + int(b[3]) + int(b[4]);
}

} // namespace

// Ranks a complete hand, a higher index being a better hand: 0 to 4 no pair, 5 to 17 a pair, 18 to
// 20 two pair, 21 to 23 three of a kind, 24 to 28 a straight or better. ChooseDrawDiscards tests
// for these same ranges, so the two must change together.
short PokerHand::GetDrawHandIndex() const {
    PokerHandValue phv;
    Evaluate(phv, true, true, true, true, false, false, false);
    PokerCategory cat = phv.GetCategory();
    int s = phv.GetStrength().ucValue;
    if (cat == StraightFlush) return 28;
    if (cat == FourOfAKind) return 27;
    if (cat == FullHouse) return 26;
    if (cat == Flush) return 25;
    if (cat == Straight) return 24;
    // Trips, and two pair below by the higher pair, split three ways: aces, jack to king, and ten
    // or lower. Three queens (12) give 22.
    if (cat == ThreeOfAKind) return s == 14 ? 23 : s >= 11 ? 22 : 21;
    if (cat == TwoPair) return s == 14 ? 20 : s >= 11 ? 19 : 18;
    // One index for each pair value: twos give 5, aces give 17.
    if (cat == OnePair) return short(s + 3);
    POKER_ASSERT(phv.GetCategory() == NoPair, "phv.GetCategory() == NoPair");
    return s == 14 ? 4 : s == 13 ? 3 : s == 12 ? 2 : s == 11 ? 1 : 0;
}

// Looks for a hand one card short of a flush or straight: 29 has four of a suit, 30 a run of four
// open at both ends, 31 a straight that one value fills, -1 none of these. The flush is tested
// first, so a hand with both draws gets 29.
short PokerHand::GetDrawingHandIndex() const {
    if (GetMostOfOneSuit() == 4) return 29;
    int count[15];
    ValuesBothAceWays(Bytes(), shSize, count);
    int top;
    int longest = LongestRun(count, top);
    int different = 0;
    // Starts at 2 so that an ace, held in slots 1 and 14, counts as one value.
    for (int v = 2; v <= 14; ++v)
        different += count[v] > 0;
    if (longest >= 5) return -1;
    // A run of four that touches an end of the scale can grow on one side: A-2-3-4 has top 4 and
    // needs a five, J-Q-K-A has top 14 and needs a ten. 5-6-7-8 has top 8 and gives 30.
    if (longest == 4) return (top == 4 || top == 14) ? 31 : 30;
    if (different < 4) return -1;
    int shMostHave = 0;
    // Slides a window of five values from A-5 up to 10-A. With 5-6-8-9-K the window from 5 to 9
    // holds four values, which makes 31. No window can hold five, as runs of five have returned
    // above.
    for (int b = 1; b <= 10; ++b) {
        int have = 0;
        for (int v = b; v < b + 5; ++v)
            have += count[v] > 0;
        shMostHave = std::max(shMostHave, have);
    }
    POKER_ASSERT(shMostHave != 5, "shMostHave != 5");
    return shMostHave == 4 ? 31 : -1;
}

// Marks the cards to throw in bDiscard, by position in the hand. shBluffIndex -1 asks for the
// plain draw; 0, 1 or 2 is the number of cards to throw instead, so that a pair can pose as a
// stronger hand. Most branches fill keep, and the last loop throws whatever was not kept.
void PokerHand::ChooseDrawDiscards(short shHandIndex, bool bDiscard[5], short shBluffIndex) const {
    POKER_ASSERT(shHandIndex >= 0, "shHandIndex>=0");
    POKER_ASSERT(shHandIndex < DRAWNUMBEROFINDICES, "shHandIndex<DRAWNUMBEROFINDICES");
    for (int i = 0; i < 5; ++i)
        bDiscard[i] = false;
    // Stands pat: the flags were cleared first, so nothing is thrown.
    if (shBluffIndex == 0) return;
    const int n = std::min<int>(shSize, 5);
    const uint8_t* b = Bytes();
    bool keep[5] = {false, false, false, false, false};
    // Keeps every card of the value, so one call holds a whole pair, three or four of a kind.
    auto keepValue = [&](int v) {
        for (int i = 0; i < n; ++i)
            if (HighValueOf(b[i]) == v) keep[i] = true;
    };
    auto throwFirstOfValue = [&](int v) {
        for (int i = 0; i < n; ++i)
            if (HighValueOf(b[i]) == v) {
                bDiscard[i] = true;
                return;
            }
    };
    // Finds the suit held exactly count times. With five cards and a count of 3 or 4 at most one
    // suit can match, so stopping at the first is enough.
    auto keepSuitWith = [&](int count) {
        int shSuitIndex = 0;
        for (; shSuitIndex < 4; ++shSuitIndex) {
            int have = 0;
            for (int i = 0; i < n; ++i)
                if ((b[i] & 0x0F) <= 12 && PokerSuitIndex(b[i] & 0xF0) == shSuitIndex) ++have;
            if (have == count) break;
        }
        if (!POKER_ASSERT(shSuitIndex < 4, "shSuitIndex<4")) return;
        for (int i = 0; i < n; ++i)
            if ((b[i] & 0x0F) <= 12 && PokerSuitIndex(b[i] & 0xF0) == shSuitIndex) keep[i] = true;
    };
    PokerHandValue phvTemp;
    Evaluate(phvTemp, true, true, true, true, false, false, false);
    const int strength = phvTemp.GetStrength().ucValue;

    if (shHandIndex == 29) {
        POKER_ASSERT(shBluffIndex == -1, "shBluffIndex == -1");
        keepSuitWith(4);
    } else if (shHandIndex == 30 || shHandIndex == 31) {
        POKER_ASSERT(shBluffIndex == -1, "shBluffIndex == -1");
        // A pair inside a four-card straight draw leaves four different values once one of its
        // cards goes: 5-5-6-7-8 throws the first 5. This writes bDiscard directly and must return,
        // because the last loop would overwrite it.
        if (phvTemp.GetCategory() == OnePair) {
            throwFirstOfValue(strength);
            return;
        }
        int count[15];
        ValuesBothAceWays(b, n, count);
        if (shHandIndex == 30) {
            int top;
            int shMostInARowSoFar = LongestRun(count, top);
            POKER_ASSERT(shMostInARowSoFar == 4, "shMostInARowSoFar == 4");
            for (int i = 0; i < n; ++i) {
                int hv = HighValueOf(b[i]), lv = LowValueOf(b[i]);
                // Index 30 means top lies between 5 and 13, so the four values are top - 3 to top.
                // For 6-7-8-9 with a king, top is 9 and the king is thrown.
                if (lv == top || (hv >= top - 3 && hv < top)) keep[i] = true;
            }
        } else {
            int ucLastOneBaseIndex = 0;
            for (int base = 1; base <= 10; ++base) {
                int shHaveIt = 0;
                for (int v = base; v < base + 5; ++v)
                    shHaveIt += count[v] > 0;
                POKER_ASSERT(shHaveIt != 5, "shHaveIt != 5");
                // There is no break, so the highest window with four values wins: 2-3-5-6-7 fits
                // from 2 and from 3, and base 3 keeps 3-5-6-7.
                if (shHaveIt == 4) ucLastOneBaseIndex = base;
            }
            POKER_ASSERT(ucLastOneBaseIndex != 0, "ucLastOneBaseIndex != 0");
            const int base = ucLastOneBaseIndex;
            for (int i = 0; base && i < n; ++i) {
                int hv = HighValueOf(b[i]), lv = LowValueOf(b[i]);
                // The low value is compared with base and the high value with the other four, so
                // an ace can serve as the 1 of A-2-3-4 or the 14 of J-Q-K-A.
                if (lv == base || (hv > base && hv <= base + 4)) keep[i] = true;
            }
        }
    } else if (shHandIndex == 27) {
        POKER_ASSERT(shBluffIndex == -1, "shBluffIndex == -1");
        keepValue(strength);
    } else if (shHandIndex == 24 || shHandIndex == 25 || shHandIndex == 26 || shHandIndex == 28) {
        POKER_ASSERT(shBluffIndex == -1, "shBluffIndex == -1");
        return;
    } else if (shHandIndex >= 21 && shHandIndex <= 23) {
        POKER_ASSERT(phvTemp.GetCategory() == ThreeOfAKind, "phvTemp.GetCategory() == ThreeOfAKind");
        keepValue(strength);
        // The plain draw holds the first kicker as well and throws one card; 2 throws both side
        // cards.
        if (shBluffIndex != 2) keepValue(phvTemp.GetKicker1().ucValue);
    } else if (shHandIndex >= 18 && shHandIndex <= 20) {
        POKER_ASSERT(shBluffIndex == -1, "shBluffIndex == -1");
        POKER_ASSERT(phvTemp.GetCategory() == TwoPair, "phvTemp.GetCategory() == TwoPair");
        keepValue(strength);
        keepValue(phvTemp.GetKicker1().ucValue);
    } else if (shHandIndex >= 5 && shHandIndex <= 17) {
        POKER_ASSERT(phvTemp.GetCategory() == OnePair, "phvTemp.GetCategory() == OnePair");
        keepValue(strength);
        // The plain draw throws three cards. A bluff of 2 holds one kicker beside the pair, a
        // bluff of 1 holds two.
        if (shBluffIndex != -1) keepValue(phvTemp.GetKicker1().ucValue);
        if (shBluffIndex != -1 && shBluffIndex != 2) keepValue(phvTemp.GetKicker2().ucValue);
    } else if (shHandIndex >= 0 && shHandIndex <= 4) {
        // A two-card bluff without a pair prefers three cards of one suit to the three highest.
        if (shBluffIndex == 2 && GetMostOfOneSuit() == 3) {
            keepSuitWith(3);
        } else {
            POKER_ASSERT(phvTemp.GetCategory() == NoPair, "phvTemp.GetCategory() == NoPair");
            keepValue(strength);
            keepValue(phvTemp.GetKicker1().ucValue);
            if (shBluffIndex != -1) keepValue(phvTemp.GetKicker2().ucValue);
            if (shBluffIndex != -1 && shBluffIndex != 2) keepValue(phvTemp.GetKicker3().ucValue);
        }
    } else {
        ZEL_ASSERT_EXPR("0");
        return;
    }
    for (int i = 0; i < n; ++i)
        bDiscard[i] = !keep[i];
}

// Ranks a hand to stand pat on in lowball, where a higher index is a lower and better hand.
// No-pair hands take 12 to 41, pairs 1 to 11, and anything worse is 0, which relies on the
// category order. The evaluator is asked to ignore straights, so A-2-3-4-5 arrives as no pair with
// strength 5 and gives 41.
short PokerHand::GetLowballHandIndex() const {
    PokerHandValue phv;
    Evaluate(phv, false, false, true, false, false, false, false);
    PokerCategory cat = phv.GetCategory();
    int s = phv.GetStrength().ucValue, k1 = phv.GetKicker1().ucValue;
    if (cat >= TwoPair) return 0;
    // A pair of aces (1) gives 11 and a pair of tens 2; jacks to kings share 1.
    if (cat == OnePair) return short(s <= 10 ? 12 - s : 1);
    POKER_ASSERT(phv.GetCategory() == NoPair, "phv.GetCategory() == NoPair");
    switch (s) {
    case 5:
        return 41;
    case 6:
        // Five different values cannot have a second highest below 4, hence the lower bound. Index
        // 40 is a 6 with a 4 next, 39 a 6 with a 5; the 7, 8, 9 and 10 blocks continue downward
        // without a gap.
        if (k1 >= 4 && k1 <= 5) return short(40 - (k1 - 4));
        break;
    case 7:
        if (k1 >= 4 && k1 <= 6) return short(38 - (k1 - 4));
        break;
    case 8:
        if (k1 >= 4 && k1 <= 7) return short(35 - (k1 - 4));
        break;
    case 9:
        if (k1 >= 4 && k1 <= 8) return short(31 - (k1 - 4));
        break;
    case 10:
        if (k1 >= 4 && k1 <= 9) return short(26 - (k1 - 4));
        break;
    case 11:
        return k1 <= 6 ? 20 : k1 <= 8 ? 19 : 18;
    case 12:
        return k1 <= 6 ? 17 : k1 <= 8 ? 16 : 15;
    case 13:
        return k1 <= 6 ? 14 : k1 <= 9 ? 13 : 12;
    }
    ZEL_ASSERT_EXPR("0");
    return 0;
}

// Classes the hand by the top of the four cards left after one throw, as 42 to 49. One throw
// cannot leave four different values when more than a single pair is held, so those hands get -1.
short PokerHand::GetLowballHandIndex2() const {
    PokerHandValue phv;
    Evaluate(phv, false, false, true, false, false, false, false);
    PokerCategory cat = phv.GetCategory();
    int t;
    if (cat == NoPair)
        t = phv.GetKicker1().ucValue;
    else if (cat == OnePair)
        t = std::max(phv.GetStrength().ucValue, phv.GetKicker1().ucValue);
    else
        return -1;
    // A top of 4 gives 42, a top of 10 gives 48, and anything higher shares 49.
    return short(t > 10 ? 49 : 38 + std::max(t, 4));
}

// Does the same for two throws: t is the top of the three cards left, giving 50 to 58.
short PokerHand::GetLowballHandIndex3() const {
    PokerHandValue phv;
    Evaluate(phv, false, false, true, false, false, false, false);
    PokerCategory cat = phv.GetCategory();
    int s = phv.GetStrength().ucValue, k1 = phv.GetKicker1().ucValue, k2 = phv.GetKicker2().ucValue;
    int t;
    if (cat == NoPair)
        t = k2;
    else if (cat == OnePair)
        t = s > k1 ? k1 : s > k2 ? s : k2;
    else if (cat == TwoPair)
        t = std::max(s, k2);
    else if (cat == ThreeOfAKind)
        t = std::max(s, k1);
    else
        return -1;
    return short(t > 10 ? 58 : 47 + std::max(t, 3));
}

// Three throws leave two cards, and t is the higher of them, giving 59 to 68. These choices of
// cards must agree with the last part of ChooseLowballDiscards, or the index would describe other
// cards than those kept.
short PokerHand::GetLowballHandIndex4() const {
    PokerHandValue phv;
    Evaluate(phv, false, false, true, false, false, false, false);
    PokerCategory cat = phv.GetCategory();
    int s = phv.GetStrength().ucValue, k1 = phv.GetKicker1().ucValue, k2 = phv.GetKicker2().ucValue,
        k3 = phv.GetKicker3().ucValue;
    int t;
    if (cat == NoPair) {
        t = k3;
    } else if (cat == OnePair) {
        t = s > k2 ? k2 : s > k3 ? s : k3;
    } else if (cat == TwoPair) {
        // Strength the higher pair, kicker 1 the lower pair, kicker 2 the fifth card.
        t = k2 > s ? s : std::max(k1, k2);
    } else if (cat == ThreeOfAKind) {
        t = s > k1 ? k1 : s > k2 ? s : k2;
    } else if (cat == FullHouse || cat == FourOfAKind) {
        t = std::max(s, k1);
    } else {
        ZEL_ASSERT_EXPR("0");
        return -1;
    }
    return short(t > 10 ? 68 : 57 + std::max(t, 2));
}

// Reads the number of throws from the index range: none up to 41, one up to 49, two up to 58,
// three above. Which cards go is worked out afresh from the category, so that the cards kept have
// different values.
void PokerHand::ChooseLowballDiscards(short shHandIndex, bool bDiscard[5]) const {
    POKER_ASSERT(shHandIndex >= 0, "shHandIndex>=0");
    POKER_ASSERT(shHandIndex < LOWBALLNUMBEROFINDICES, "shHandIndex<LOWBALLNUMBEROFINDICES");
    for (int i = 0; i < 5; ++i)
        bDiscard[i] = false;
    if (shHandIndex <= 41) return;
    PokerHandValue phv;
    Evaluate(phv, false, false, true, false, false, false, false);
    const int n = std::min<int>(shSize, 5);
    const uint8_t* b = Bytes();
    // Throws away the first card of a value not yet thrown (the k-th of the value with skip).
    auto discard = [&](int v, int skip = 0) {
        short shTemp = 0;
        for (; shTemp < n; ++shTemp) {
            if (LowValueOf(b[shTemp]) != v) continue;
            // The skip counts matching cards from the left and ignores what is already marked. A
            // second throw of the same value must therefore pass 1, or it would mark the same card
            // twice.
            if (skip-- > 0) continue;
            break;
        }
        if (!POKER_ASSERT(shTemp < 5 && shTemp < n, "shTemp < 5")) return;
        bDiscard[shTemp] = true;
    };
    PokerCategory cat = phv.GetCategory();
    int s = phv.GetStrength().ucValue, k1 = phv.GetKicker1().ucValue, k2 = phv.GetKicker2().ucValue;
    if (shHandIndex <= 49) {
        discard(s); // the top card, or the first card of the pair
        POKER_ASSERT(
            CountDiscards(bDiscard) == 1,
            "((bDiscard[0] ? 1 : 0) + (bDiscard[1] ? 1 : 0) + (bDiscard[2] ? 1 : 0) + (bDiscard[3] ? 1 : 0) "
            "+ (bDiscard[4] ? 1 : 0) ) == 1");
        return;
    }
    if (shHandIndex <= 58) {
        if (cat == NoPair) {
            discard(s), discard(k1);
        } else if (cat == OnePair) {
            if (s > k1)
                discard(s), discard(s, 1);
            else
                discard(s), discard(k1);
        } else if (cat == TwoPair) {
            discard(s), discard(k1);
        } else if (cat == ThreeOfAKind) {
            discard(s), discard(s, 1);
        }
        POKER_ASSERT(
            CountDiscards(bDiscard) == 2,
            "((bDiscard[0] ? 1 : 0) + (bDiscard[1] ? 1 : 0) + (bDiscard[2] ? 1 : 0) + (bDiscard[3] ? 1 : 0) "
            "+ (bDiscard[4] ? 1 : 0) ) == 2");
        return;
    }
    if (cat == NoPair) {
        discard(s), discard(k1), discard(k2);
    } else if (cat == OnePair) {
        if (s > k2)
            discard(s), discard(s, 1), discard(k1);
        else
            discard(k1), discard(k2), discard(s);
    } else if (cat == TwoPair) {
        // k1 is the lower pair, k2 the fifth card.
        if (k2 < s)
            discard(s), discard(s, 1), discard(k1);
        else
            discard(k2), discard(s), discard(k1);
    } else if (cat == ThreeOfAKind) {
        if (s < k1)
            discard(s, 1), discard(s, 2), discard(k1);
        else
            discard(s), discard(s, 1), discard(s, 2);
    } else if (cat == FullHouse) {
        // Leaves one card of the three and one of the pair, as a full house has just two values.
        discard(s, 1), discard(s, 2), discard(k1);
    } else if (cat == FourOfAKind) {
        discard(s, 1), discard(s, 2), discard(s, 3);
    } else {
        ZEL_ASSERT_EXPR("0");
    }
    POKER_ASSERT(
        CountDiscards(bDiscard) == 3,
        "((bDiscard[0] ? 1 : 0) + (bDiscard[1] ? 1 : 0) + (bDiscard[2] ? 1 : 0) + (bDiscard[3] ? 1 : 0) + "
        "(bDiscard[4] ? 1 : 0) ) == 3");
}

// Numbers a hand of up to four cards by pairs and suits: 1 for none, 2 for one card, 3 to 5 for
// two, 6 to 11 for three, 12 to 27 for four.
short PokerHand::GetPartialHandIndex() const {
    POKER_ASSERT(shSize >= 0, "shSize>=0");
    POKER_ASSERT(shSize <= 4, "shSize<=4");
    if (shSize == 0) return 1;
    if (shSize == 1) return 2;
    PokerHandValue phv;
    Evaluate(phv, true, true, true, true, false, false, false);
    const short most = GetMostOfOneSuit();
    const PokerCategory cat = phv.GetCategory();
    if (shSize == 2) {
        if (cat == NoPair) return most == 2 ? 4 : 3;
        POKER_ASSERT(phv.GetCategory() == OnePair, "phv.GetCategory() == OnePair");
        return 5;
    }
    if (shSize == 3) {
        if (cat == NoPair) return most == 3 ? 8 : most == 2 ? 7 : 6;
        if (cat == OnePair) return most == 2 ? 10 : 9;
        POKER_ASSERT(phv.GetCategory() == ThreeOfAKind, "phv.GetCategory() == ThreeOfAKind");
        return 11;
    }
    POKER_ASSERT(shSize == 4, "shSize == 4");
    bool suitSeen[4] = {false, false, false, false};
    short shDifferentSuits = 0;
    for (short i = 0; i < shSize; ++i) {
        uint8_t uc = Bytes()[i];
        // Bytes outside these bounds are not counted as a suit of the hand.
        if ((uc & 0x0F) > 12 || uc < 0x10 || uc >= 0x50) continue;
        int si = PokerSuitIndex(uc & 0xF0);
        if (!suitSeen[si]) suitSeen[si] = true, ++shDifferentSuits;
    }
    if (cat == NoPair) {
        if (most == 4) return 16;
        if (most == 3) return 15;
        if (most == 2) {
            // Two cards of a suit can mean 2+2 or 2+1+1, which GetMostOfOneSuit cannot tell apart;
            // the number of suits does.
            if (shDifferentSuits == 2) return 14;
            POKER_ASSERT(shDifferentSuits == 3, "shDifferentSuits == 3");
            return 13;
        }
        return 12;
    }
    if (cat == OnePair) {
        if (most == 3) return 21;
        if (most == 2) {
            if (shDifferentSuits == 2) return 20;
            // With suits split 2+1+1, it matters whether the two side cards share the suit. The
            // chain finds the pair and leaves the positions of the others in o1 and o2: 8 of
            // hearts, 8 of diamonds, king and 4 of clubs compare positions 2 and 3 and give 19.
            const PokerCard* c = ppcCardsInHand;
            int o1, o2;
            if (c[0].GetRank() == c[1].GetRank())
                o1 = 2, o2 = 3;
            else if (c[0].GetRank() == c[2].GetRank())
                o1 = 1, o2 = 3;
            else if (c[0].GetRank() == c[3].GetRank())
                o1 = 1, o2 = 2;
            else if (c[1].GetRank() == c[2].GetRank())
                o1 = 0, o2 = 3;
            else if (c[1].GetRank() == c[3].GetRank())
                o1 = 0, o2 = 2;
            else {
                POKER_ASSERT(ppcCardsInHand[2].GetRank() == ppcCardsInHand[3].GetRank(),
                             "ppcCardsInHand[2].GetRank() == ppcCardsInHand[3].GetRank()");
                o1 = 0, o2 = 1;
            }
            return (c[o1].GetByte() & 0xF0) == (c[o2].GetByte() & 0xF0) ? 19 : 18;
        }
        return 17;
    }
    if (cat == TwoPair) {
        if (most == 2) return shDifferentSuits == 2 ? 24 : 23;
        return 22;
    }
    if (cat == ThreeOfAKind) return most == 2 ? 26 : 25;
    POKER_ASSERT(phv.GetCategory() == FourOfAKind, "phv.GetCategory() == FourOfAKind");
    return 27;
}

// Accepts at most three cards, so the result stays within 1 to 11.
short PokerHand::GetPartialHandIndex3() const {
    POKER_ASSERT(shSize >= 0, "shSize>=0");
    POKER_ASSERT(shSize <= 3, "shSize<=3");
    return GetPartialHandIndex();
}
