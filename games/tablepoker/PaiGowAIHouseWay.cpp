// The house way of PaiGowAI: the 28 categories and their setting procedures.
#include "games/tablepoker/PaiGowAI.h"

#include "games/tablepoker/PaiGowState.h"
#include "zellib/platform/Assert.h"

#include <algorithm>
#include <utility>

namespace {

// The step to the next base is the number of rules a category may return. Category 4 starts at 5
// and category 5 at 9, so category 4 has rules 0 to 3; a higher number would name another
// category's hint.
const int kHintBase[28] = {0,  1,  2,  4,  5,  9,  10, 11, 14, 17, 22, 27, 32, 34,
                           38, 42, 46, 50, 51, 53, 60, 62, 64, 65, 67, 69, 71, 72};

// The two single cards that keep two pairs together in the high hand: the
// first single above T1, or at T1 with the second at least T2. False: always split.
bool TwoPairThreshold(int h, int l, int* t1, int* t2) {
    auto set = [&](int a, int b) {
        *t1 = a, *t2 = b;
        return true;
    };
    // h is the higher pair and l the lower. Kings over twos give 14 and 12, so they stay together
    // only beside an ace and a queen or better. Aces reach the default and are split.
    switch (h) {
    case 3:
        return set(11, 10);
    case 4:
        return set(12, 5);
    case 5:
        return l == 2 ? set(12, 9) : l == 3 ? set(12, 10) : set(13, 3);
    case 6:
        return l == 2 ? set(12, 11) : l == 3 ? set(13, 4) : set(13, 3);
    case 7:
        return l <= 3 ? set(13, 4) : l == 4 ? set(13, 3) : l == 5 ? set(13, 10) : set(13, 11);
    case 8:
        return l == 2   ? set(13, 4)
               : l == 3 ? set(13, 5)
               : l == 4 ? set(13, 11)
               : l == 5 ? set(13, 12)
                        : set(14, 3);
    case 9:
        return l == 2 ? set(13, 10) : l == 3 ? set(13, 11) : l == 4 ? set(13, 12) : set(14, 3);
    case 10:
        if (l == 2) return set(13, 12);
        if (l == 3) return set(14, 4);
        if (l <= 6) return set(14, 3);
        return l == 7 ? set(14, 5) : l == 8 ? set(14, 11) : set(14, 12);
    case 11:
        if (l <= 3) return set(14, 4);
        if (l == 4) return set(14, 3);
        if (l == 5) return set(14, 9);
        if (l == 6) return set(14, 10);
        if (l == 7) return set(14, 12);
        return l <= 9 ? set(14, 13) : false;
    case 12:
        if (l == 2) return set(14, 8);
        if (l == 3) return set(14, 10);
        if (l == 4) return set(14, 11);
        return l <= 6 ? set(14, 13) : false;
    case 13:
        return l == 2 ? set(14, 12) : false;
    default:
        return false;
    }
}

// The full house stays whole, the two single cards low, by the trips' rank T,
// the pair's rank P and the second single s2 (the first is an ace).
bool KeepFullHouse(int t, int p, int s2) {
    // Lower trips tolerate a higher pair, and a higher pair asks for a better second single. Nines
    // with a pair of fours need a king beside the ace, with threes a queen is enough.
    switch (t) {
    case 13:
        return p <= 4 && ((p >= 3 && s2 >= 12) || (p == 2 && s2 >= 11));
    case 12:
        return p <= 5 && ((p >= 3 && s2 >= 13) || (p == 2 && s2 >= 11));
    case 11:
        return p <= 5 && ((p >= 3 && s2 >= 13) || (p == 2 && s2 >= 12));
    case 10:
        return p <= 5 && ((p >= 4 && s2 >= 13) || (p <= 3 && s2 >= 12));
    case 7:
    case 8:
    case 9:
        return p <= 6 && ((p >= 4 && s2 >= 13) || (p <= 3 && s2 >= 12));
    case 5:
    case 6:
        return p <= 7 && ((p >= 5 && s2 >= 13) || (p >= 3 && p <= 4 && s2 >= 12) || (p == 2 && s2 >= 11));
    case 4:
        return (p >= 6 && s2 >= 13) || (p >= 3 && p <= 5 && s2 >= 12) || (p == 2 && s2 >= 11);
    case 3:
        return (p >= 7 && s2 >= 13) || (p >= 5 && p <= 6 && s2 >= 12) || (p == 4 && s2 >= 11) ||
               (p == 2 && s2 >= 10);
    case 2:
        return (p >= 7 && s2 >= 13) || (p >= 4 && p <= 6 && s2 >= 12) || (p == 3 && s2 >= 11);
    default:
        return false;
    }
}

// Four of a kind stays whole, the two single cards low.
bool KeepFour(int f, int s1, int s2) {
    // Sixes and lower stay whole whatever the singles are, and aces fall to the default and are
    // split. Eights need an ace or king, or a queen with a jack.
    if (f <= 6) return true;
    switch (f) {
    case 7:
        return s1 >= 12;
    case 8:
        return s1 >= 13 || (s1 == 12 && s2 >= 11);
    case 9:
        return s1 == 14 || (s1 == 13 && s2 >= 3);
    case 10:
        return s1 == 14 || (s1 == 13 && s2 >= 12);
    case 11:
        return s1 == 14 && s2 >= 3;
    case 12:
        return s1 == 14 && s2 >= 10;
    case 13:
        return s1 == 14 && s2 >= 12;
    default:
        return false;
    }
}

// A flush with a pair whose odd card x goes low beside y: the ace and the
// next flush card go low instead, by x's rank.
bool FlushAceGoesLow(int x, int f2, int y) {
    // The caller has already made sure of a flush ace, f2 above ten and y below a queen. For x = 9
    // and f2 = 12, y = 10 sends the ace low and y = 11 does not.
    switch (x) {
    case 7:
        return f2 == 13 && y < 11;
    case 8:
        return (f2 == 12 && y < 10) || (f2 == 13 && y < 11);
    case 9:
        return (f2 == 11 && y < 8) || (f2 == 12 && y < 11) || (f2 == 13 && y < 12);
    case 10:
        return (f2 < 13 && y < 10) || (f2 == 13 && y < 12);
    case 11:
        return y < 11;
    case 12:
        return f2 == 13;
    default:
        return false;
    }
}

} // namespace

int PaiGowHintBase(int category) {
    return category >= 0 && category < 28 ? kHintBase[category] : -1;
}

// Finds the n-th card from the top whose rank occurs once. The joker alone is a single, but beside
// an ace neither is. When there are too few, the result is 0 and the index -1; index may be null.
int PaiGowAI::FindSingleton(int n, int* index) const {
    for (int i = 0; i < 7; ++i)
        if (!IsPaired(RankAt(i)) && --n == 0) {
            if (index) *index = i;
            return RankAt(i);
        }
    if (index) *index = -1;
    return 0;
}

// Mode 0 finds the highest pair, any other mode the lowest. Sorting puts the partner next to it.
// Trips match too and give two of their cards.
int PaiGowAI::FindPair(int mode, int* index1, int* index2) const {
    if (mode == 0) {
        for (int i = 0; i <= 5; ++i)
            if (IsPaired(RankAt(i))) {
                *index1 = i, *index2 = i + 1;
                return RankAt(i);
            }
    } else {
        for (int i = 6; i >= 1; --i)
            if (IsPaired(RankAt(i))) {
                *index1 = i - 1, *index2 = i;
                return RankAt(i);
            }
    }
    *index1 = *index2 = -1;
    return 0;
}

// For a joker and an ace, index1 is the real ace. Callers rely on this when they send index1 low
// and keep the joker for the straight or flush.
int PaiGowAI::FindFirstPair(int* index1, int* index2) const {
    for (int i = 0; i <= 5; ++i)
        if (IsPaired(RankAt(i))) {
            *index1 = i, *index2 = i + 1;
            // The ace first, the joker second.
            if (IsJokerAt(i)) *index1 = i + 1, *index2 = i;
            return RankAt(i);
        }
    *index1 = *index2 = -1;
    return 0;
}

// For rank 14 this may be the joker, which sorts first.
int PaiGowAI::FirstCardOfRank(int rank, int skip) const {
    if (rank == 1) rank = 14;
    for (int i = 0; i < 7; ++i)
        if (i != skip && RankAt(i) == rank) return i;
    return -1;
}

// Equal ranks are ordered by their place in the hand, so the result does not depend on which index
// a procedure filled first.
void PaiGowAI::OrderLowCards(int index1, int index2, CardValue* low1, CardValue* low2) const {
    ZEL_ASSERT(index1 > -1 && index1 < 7);
    ZEL_ASSERT(index2 > -1 && index2 < 7);
    CardValue a = index1 >= 0 && index1 < 7 ? cards[index1] : 0;
    CardValue b = index2 >= 0 && index2 < 7 ? cards[index2] : 0;
    bool swap = GetRank(b) > GetRank(a) || (GetRank(b) == GetRank(a) && index2 < index1);
    *low1 = swap ? b : a;
    *low2 = swap ? a : b;
}

// The first match decides, so narrower cases must come first. Trips with two pairs also satisfy
// the test for trips with a pair and would become category 20 if that line stood higher.
int PaiGowAI::GetHandCategory() const {
    bool straightOrFlush = hasStraight || hasFlush;
    if (CountRank(14) == 5) return 26;
    if (hasFourOfAKind && hasTrips) return 25;
    if (hasFourOfAKind && hasPair) return 24;
    // Only three aces with the joker get this far; another four of a kind leaves too few cards for
    // a straight or flush.
    if (hasFourOfAKind && straightOrFlush) return 27;
    if (hasFourOfAKind) return 23;
    if (hasTwoTrips) return 22;
    if (hasTrips && hasTwoPairs) return 21;
    if (hasJoker && hasRealAce && straightOrFlush && hasTrips && hasPair) return 19;
    if (hasTrips && hasPair) return 20;
    if (straightOrFlush && hasTrips) return 18;
    if (straightOrFlush && hasThreePairs) return 17;
    if (hasStraightFlush && hasTwoPairs) return 16;
    if (hasFlush && hasTwoPairs) return 15;
    if (hasStraight && hasTwoPairs) return 14;
    if (hasJoker && hasStraightFlush && hasPair) return 11;
    if (hasStraight && hasFlush && hasPair) return 13;
    if (hasStraight && hasFlush) return 12;
    if (hasJoker && hasFlush && hasPair) return 10;
    if (hasJoker && hasStraight && hasPair) return 9;
    if (!hasJoker && hasFlush && hasPair) return 8;
    if (!hasJoker && hasStraight && hasPair) return 7;
    if (hasFlush) return 6;
    if (hasStraight) return 5;
    if (hasTrips) return 4;
    if (hasThreePairs) return 3;
    if (hasTwoPairs) return 2;
    if (hasPair) return 1;
    return 0;
}

// Returns the rule's number within the category, not yet the hint number.
int PaiGowAI::RunCategory(int category, int* a, int* b) {
    *a = *b = -1;
    switch (category) {
    case 0:
        return SetNoPair(a, b);
    case 1:
        return SetOnePair(a, b);
    case 2:
        return SetTwoPairs(a, b);
    case 3:
        return SetThreePairs(a, b);
    case 4:
        return SetTrips(a, b);
    case 5:
        return SetStraight(a, b);
    case 6:
        return SetFlush(a, b);
    case 7:
        return SetStraightWithPair(a, b);
    case 8:
        return SetFlushWithPair(a, b);
    case 9:
        return SetJokerStraightWithPair(a, b);
    case 10:
        return SetJokerFlushWithPair(a, b);
    case 11:
        return SetJokerStraightFlushWithPair(a, b);
    case 12:
        return SetStraightAndFlush(a, b);
    case 13:
        return SetStraightAndFlushWithPair(a, b);
    case 14:
        return SetStraightWithTwoPairs(a, b);
    case 15:
        return SetFlushWithTwoPairs(a, b);
    case 16:
        return SetStraightFlushWithTwoPairs(a, b);
    case 17:
        return SetStraightOrFlushWithThreePairs(a, b);
    case 18:
        return SetStraightOrFlushWithTrips(a, b);
    case 19:
        return SetJokerFullHouseWithStraightOrFlush(a, b);
    case 20:
        return SetFullHouse(a, b);
    case 21:
        return SetTripsWithTwoPairs(a, b);
    case 22:
        return SetTwoTrips(a, b);
    case 23:
        return SetFourOfAKind(a, b);
    case 24:
        return SetFourOfAKindWithPair(a, b);
    case 25:
        return SetFourOfAKindWithTrips(a, b);
    case 26:
        return SetFiveAces(a, b);
    default:
        return SetFourOfAKindWithStraightOrFlush(a, b);
    }
}

// Analyses the cards, finds the category, lets its procedure choose two indexes and turns them
// into ordered cards. If the joker allows a second straight, the same procedure runs on that too
// and the better setting is kept. The hint returned belongs to the setting chosen.
int PaiGowAI::SetHouseWayCards(const CardValue* seven, CardValue* lowCard1, CardValue* lowCard2) {
    AnalyzeCards(seven);
    int category = GetHandCategory();
    houseWayCategory = category;
    int a, b;
    int rule = RunCategory(category, &a, &b);
    OrderLowCards(a, b, lowCard1, lowCard2);
    ZEL_ASSERT(GetRank(*lowCard1) >= GetRank(*lowCard2));
    if (secondStraight.length >= 5) {
        CardValue temp1 = *lowCard1, temp2 = *lowCard2;
        // The procedures read straight and not secondStraight, so the alternative is moved there.
        // The flags and the category stay as they were.
        straight = secondStraight;
        int second = RunCategory(category, &a, &b);
        OrderLowCards(a, b, lowCard1, lowCard2);
        ZEL_ASSERT(GetRank(temp1) >= GetRank(temp2));
        if (PreferSecondSetting(*lowCard1, *lowCard2, temp1, temp2))
            rule = second;
        else
            *lowCard1 = temp1, *lowCard2 = temp2;
    }
    return PaiGowHintBase(category) + rule;
}

void PaiGowAI::SetHouseWay(int seatNumber, CardValue* lowCard1, CardValue* lowCard2) {
    CardValue seven[7] = {};
    if (m_poState)
        for (int i = 0; i < 7; ++i)
            seven[i] = m_poState->GetCard(seatNumber, i);
    SetHouseWayCards(seven, lowCard1, lowCard2);
    // Must follow SetHouseWayCards, whose analysis resets the seat.
    seat = seatNumber;
}

int PaiGowAI::GetHouseWayHandType(int seatNumber) {
    CardValue seven[7] = {}, l1, l2;
    if (m_poState)
        for (int i = 0; i < 7; ++i)
            seven[i] = m_poState->GetCard(seatNumber, i);
    int handType = SetHouseWayCards(seven, &l1, &l2);
    seat = seatNumber;
    return handType;
}

// A low pair wins, then the higher pair. If both low hands top out below a jack, the better high
// category decides; otherwise the higher low card does. Q 5 low thus beats 10 9 low whatever the
// high hands are. A tie goes to the second setting.
bool PaiGowAI::PreferSecondSetting(int s1, int s2, int f1, int f2) const {
    PaiGowHandValue highS, highF, lowS, lowF;
    GetHighHandValueOfCards(CardValue(s1), CardValue(s2), &highS);
    GetHighHandValueOfCards(CardValue(f1), CardValue(f2), &highF);
    GetLowHandValue(CardValue(s1), CardValue(s2), &lowS);
    GetLowHandValue(CardValue(f1), CardValue(f2), &lowF);
    bool pairS = lowS.bytes[0] == 2, pairF = lowF.bytes[0] == 2;
    if (pairS != pairF) return pairS;
    if (pairS) return lowS.bytes[3] >= lowF.bytes[3];
    if (lowS.bytes[3] < 11 && lowF.bytes[3] < 11 && highS.bytes[0] != highF.bytes[0])
        return highS.bytes[0] > highF.bytes[0];
    return lowS.bytes[3] >= lowF.bytes[3];
}

// --- the shared searches ---

void PaiGowAI::FindStraightSpareCards(int* a, int* b) const {
    Fill f;
    auto done = [&] { *a = f.a, *b = f.b; };
    if (!hasStraight) return done();
    int jr = straight.jokerRank, aces = CountRank(14);
    bool realAceInStraight = (StartsAtOne() && jr != 1) || (TopsAtAce() && jr != 14);
    // One real ace has to stay in the straight. With the joker held, aces includes it, so a count
    // of 3 leaves a single spare.
    if (realAceInStraight) {
        if (!hasJoker) {
            if (aces == 2)
                f.a = 0;
            else if (aces == 3)
                f.a = 0, f.b = 1;
        } else if (aces >= 3) {
            for (int i = 0; i <= 2; ++i)
                if (!IsJokerAt(i)) {
                    if (aces == 3) {
                        f.a = i;
                        break;
                    }
                    if (f.Add(i)) return done();
                }
        }
    } else {
        for (int i = 0; i < 7; ++i)
            if (RankAt(i) == 14 && !IsJokerAt(i) && f.Add(i)) return done();
    }
    for (int i = 0; i < 7; ++i)
        if (RankAt(i) != 14 && RankAt(i) > straight.Top() && f.Add(i)) return done();
    for (int i = 0; i < 7; ++i) {
        int r = RankAt(i);
        if (r == 14 || r < straight.low || r > straight.Top()) continue;
        // Stops the second card of a pair from following the first, which would leave a hole in
        // the run.
        if (f.a != -1 && RankAt(f.a) == r) continue;
        int n = CountRank(r);
        if (n == 2 && f.Add(i)) return done();
        if (n == 3) {
            if (f.a == -1)
                f.a = i, f.b = i + 1;
            else
                f.b = i;
            return done();
        }
    }
    for (int i = 0; i < 7; ++i)
        if (RankAt(i) != 14 && RankAt(i) < straight.low && f.Add(i)) return done();
    done();
}

// Chooses two low cards that leave five in a row. A run of five gives up both spares, a run of six
// one spare and an end card, and a run of seven two of its own cards.
void PaiGowAI::GetStraightLowCards(int* a, int* b) const {
    int x, y;
    FindStraightSpareCards(&x, &y);
    int jr = straight.jokerRank;
    switch (straight.length) {
    case 7:
        // With the ace playing low as card 1, card 1 is the straight's bottom:
        // beside a joker at the second-highest rank, the top card goes instead.
        if (hasJoker && jr == R(5) && StartsAtOne() && RankAt(1) == 14 && !IsJokerAt(1))
            *a = 0, *b = FirstCardOfRank(R(6));
        else if (!hasJoker || jr == R(6) || jr == R(5))
            *a = 0, *b = 1;
        else if (jr == R(4) || jr == R(3) || jr == R(2))
            *a = 1, *b = 2;
        else {
            // The joker is second from the bottom. With 4 6 7 8 9 10 it plays 5; it goes low with
            // the 4, and 6 to 10 stays.
            if (jr != R(1)) ZEL_ASSERT_EXPR("jokerRankInStraight == straight[1]");
            if (StartsAtOne())
                *a = 0, *b = 1;
            else if (TopsAtAce())
                *a = 1, *b = 2;
            else
                *a = 0, *b = 6;
        }
        return;
    case 6:
        *a = x;
        if (StartsAtOne()) {
            // The card that plays the ace low leaves the run: the joker only
            // when it is that ace, never a joker that fills a gap higher up.
            *b = -1;
            for (int i = 0; i < 7 && *b == -1; ++i)
                if (i != x && RankAt(i) == 14 && IsJokerAt(i) == (jr == 1)) *b = i;
        } else if (jr == R(5))
            *b = IsJokerAt(0) ? 0 : -1;
        else {
            // A card of the top rank, not the joker, which plays a lower rank here.
            *b = -1;
            for (int i = 0; i < 7 && *b == -1; ++i)
                if (i != x && RankAt(i) == (R(5) == 1 ? 14 : R(5)) && !IsJokerAt(i)) *b = i;
        }
        return;
    default:
        *a = x, *b = y;
    }
}

void PaiGowAI::FindNonFlushCards(int* a, int* b) const {
    Fill f;
    for (int i = 0; i < 7 && !f.done; ++i)
        if (!IsJokerAt(i) && !IsFlushSuitAt(i)) f.Add(i);
    *a = f.a, *b = f.b;
}

void PaiGowAI::FindFlushCards(int* a, int* b) const {
    Fill f;
    for (int i = 0; i < 7 && !f.done; ++i)
        if (IsJokerAt(i) || IsFlushSuitAt(i)) f.Add(i);
    *a = f.a, *b = f.b;
}

// Seven flush cards give up their two highest, six give up the highest beside the one outside
// card, and five give up none. The joker, if held, is the highest.
void PaiGowAI::GetFlushLowCards(int* a, int* b) const {
    int n = flushCount + (hasJoker ? 1 : 0);
    int x, y;
    if (n >= 7) {
        FindFlushCards(a, b);
    } else if (n == 6) {
        FindNonFlushCards(a, &y);
        FindFlushCards(b, &x);
    } else {
        FindNonFlushCards(a, b);
    }
}

// Tells whether both cards of the pair can leave and a straight still remain. The outputs are
// written only on success.
bool PaiGowAI::CanPairGoLowWithStraight(int pair, int index1, int index2, int* a, int* b) const {
    if (!hasPair || !hasStraight) return false;
    int len = straight.length, jr = straight.jokerRank;
    bool ok = false;
    if (!hasJoker) {
        bool outside = (pair > R(4) || pair < R(0)) && !(pair == 14 && StartsAtOne());
        // A run of six can lose an end: 4 to 9 with two nines leaves 4 to 8.
        bool end = len == 6 && (pair == R(0) || pair == R(5) || (pair == 14 && R(0) == 1));
        ok = outside || end;
    } else if (len == 5) {
        // A pair of aces here includes the joker, which a run of five needs.
        ok = pair != 14 && (pair > R(4) || pair < R(0));
    } else if (len == 6) {
        if (pair == 14) {
            if (StartsAtOne() || TopsAtAce()) return false;
            if (jr == R(0) || jr == R(5)) ok = true;
        }
        // With the joker at an end, a pair from the middle can go too, as the joker takes its
        // place: 4 5 6 6 7 8 and the joker lose both sixes and leave 4 5 joker 7 8.
        ok = ok || pair == R(0) || pair == R(5) || ((jr == R(0) || jr == R(5)) && pair > R(0) && pair < R(5));
    } else if (len == 7) {
        // Seven different ranks make joker and ace the only pair. From 1 to 7 with the joker as 2,
        // dropping both leaves 3 to 7; with the joker as 7, 2 to 6.
        ok = (StartsAtOne() && (jr == 2 || jr == 7)) || (TopsAtAce() && (jr == 8 || jr == 13));
    }
    if (ok) *a = index1, *b = index2;
    return ok;
}

// At most one card of a pair is in the flush suit, so six suited cards can spare it. With exactly
// five flush cards, both halves must lie outside. Five suited cards and the joker can spare any
// pair except the joker with the suited ace, which would leave four.
bool PaiGowAI::CanPairGoLowWithFlush(int pair, int index1, int index2, int* a, int* b) const {
    if (!hasPair || !hasFlush) return false;
    bool ok;
    if (flushCount == 6)
        ok = true;
    else if (!hasJoker || flushCount == 4)
        ok = !(IsFlushSuitAt(index1) || IsJokerAt(index1) || IsFlushSuitAt(index2) || IsJokerAt(index2));
    else
        ok = pair != 14 || !(IsFlushSuitAt(index1) || IsFlushSuitAt(index2));
    if (ok) *a = index1, *b = index2;
    return ok;
}

// Sends low the highest pair that leaves a straight, or else the usual low cards. Callers tell
// which happened by comparing the ranks of a and b.
void PaiGowAI::GetStraightPairLowCards(int* a, int* b) const {
    for (int i = 0; i <= 5; ++i)
        if (RankAt(i) == RankAt(i + 1) && CanPairGoLowWithStraight(RankAt(i), i, i + 1, a, b)) return;
    GetStraightLowCards(a, b);
}

void PaiGowAI::GetFlushPairLowCards(int* a, int* b) const {
    for (int i = 0; i <= 5; ++i)
        if (RankAt(i) == RankAt(i + 1) && CanPairGoLowWithFlush(RankAt(i), i, i + 1, a, b)) return;
    GetFlushLowCards(a, b);
}

// --- the categories without a straight or a flush ---

int PaiGowAI::SetNoPair(int* a, int* b) const {
    *a = 1, *b = 2;
    return 0;
}

int PaiGowAI::SetOnePair(int* a, int* b) const {
    FindSingleton(1, a);
    FindSingleton(2, b);
    return 0;
}

// Nines over fours have the threshold 13 and 12: king and queen go low and keep both pairs (rule
// 1), while king and jack do not, so the fours go low (rule 0).
int PaiGowAI::SetTwoPairs(int* a, int* b) const {
    int h1, h2, l1, l2;
    int hi = FindPair(0, &h1, &h2), lo = FindPair(1, &l1, &l2);
    if (hi == 0 || lo == 0) ZEL_ASSERT_EXPR("hiPairRank != 0 && loPairRank != 0");
    int x, y;
    int s1 = FindSingleton(1, &x), s2 = FindSingleton(2, &y);
    int t1 = 0, t2 = 0;
    if (TwoPairThreshold(hi, lo, &t1, &t2) && (s1 > t1 || (s1 == t1 && s2 >= t2))) {
        *a = x, *b = y;
        return 1;
    }
    *a = l1, *b = l2;
    return 0;
}

// The highest pair may go low because the two pairs left outrank it.
int PaiGowAI::SetThreePairs(int* a, int* b) const {
    FindPair(0, a, b);
    return 0;
}

int PaiGowAI::SetStraightOrFlushWithThreePairs(int* a, int* b) const {
    return SetThreePairs(a, b);
}

// Three aces are split, leaving a pair of them high. Kings are split only when the singles are
// below a jack and below a ten. Other trips stay whole.
int PaiGowAI::SetTrips(int* a, int* b) const {
    int t = -1;
    for (int i = 0; i < 7 && t == -1; ++i)
        if (IsPaired(RankAt(i))) t = i;
    int x, y;
    int s1 = FindSingleton(1, &x), s2 = FindSingleton(2, &y);
    if (CountRank(14) == 3) {
        *a = t, *b = x;
        return 0;
    }
    if (CountRank(13) == 3 && s1 < 11 && s2 < 10) {
        *a = t, *b = x;
        return 1;
    }
    *a = x, *b = y;
    return CountRank(13) == 3 ? 2 : 3;
}

// The pair normally goes low. Three nines and two fours stay together with ace and king as
// singles, but not with ace and queen.
int PaiGowAI::SetFullHouse(int* a, int* b) const {
    int trips = 0, pair = 0, p1 = -1, singles[2] = {-1, -1}, n = 0;
    for (int i = 0; i < 7; ++i) {
        int c = CountRank(RankAt(i));
        if (c == 3 && !trips) trips = RankAt(i);
        if (c == 2 && !pair) pair = RankAt(i), p1 = i;
        if (c == 1 && n < 2) singles[n++] = i;
    }
    int s1 = RankAt(singles[0]), s2 = RankAt(singles[1]);
    if (pair < 9 && s1 == 14 && s2 >= 10 && KeepFullHouse(trips, pair, s2)) {
        *a = singles[0], *b = singles[1];
        return 1;
    }
    *a = p1, *b = p1 + 1;
    return 0;
}

// The higher pair goes low and leaves a full house. Three aces with threes and twos instead send
// two aces low and keep both pairs high.
int PaiGowAI::SetTripsWithTwoPairs(int* a, int* b) const {
    if (CountRank(14) == 3 && CountRank(3) == 2 && CountRank(2) == 2) {
        *a = 0, *b = 1;
        return 1;
    }
    for (int i = 0; i <= 5; ++i)
        if (CountRank(RankAt(i)) == 2) {
            *a = i, *b = i + 1;
            break;
        }
    return 0;
}

// Splits the higher trips, as the scan starts at the top; the lower ones stay whole.
int PaiGowAI::SetTwoTrips(int* a, int* b) const {
    for (int i = 0; i <= 5; ++i)
        if (CountRank(RankAt(i)) == 3) {
            *a = i, *b = i + 1;
            break;
        }
    return 0;
}

int PaiGowAI::SetFourOfAKind(int* a, int* b) const {
    int four = FindRankWithCount(4, 1), first = FirstCardOfRank(four);
    int x, y;
    int s1 = FindSingleton(1, &x), s2 = FindSingleton(2, &y);
    if (KeepFour(four, s1, s2)) {
        *a = x, *b = y;
        return 0;
    }
    *a = first, *b = first + 1;
    return 1;
}

// High fours are split when the pair is small. Four queens with fours put two queens low; with
// fives, the fives go low and the queens stay whole.
int PaiGowAI::SetFourOfAKindWithPair(int* a, int* b) const {
    int f = FindRankWithCount(4, 1), p = FindRankWithCount(2, 1);
    if ((f == 14 && p <= 5) || (f == 13 && p <= 4) || (f == 12 && p <= 4) || (f == 11 && p <= 3)) {
        *a = FirstCardOfRank(f), *b = *a + 1;
        return 1;
    }
    *a = FirstCardOfRank(p), *b = *a + 1;
    return 0;
}

// For neighbouring ranks the trips give the low pair. Otherwise the higher rank does: four nines
// and three fives put two nines low and leave a full house.
int PaiGowAI::SetFourOfAKindWithTrips(int* a, int* b) const {
    int f = FindRankWithCount(4, 1), t = FindRankWithCount(3, 1);
    if (f - t == 1 || t - f == 1) {
        *a = FirstCardOfRank(t), *b = *a + 1;
        return 0;
    }
    *a = FirstCardOfRank(f > t ? f : t), *b = *a + 1;
    return 1;
}

int PaiGowAI::SetFiveAces(int* a, int* b) const {
    *a = 0, *b = 1;
    return 0;
}

// The hand is three aces and the joker with three other cards. With a flush, the two aces outside
// it go low. Without one, the straight is given up for the joker and an ace low, leaving two aces
// high.
int PaiGowAI::SetFourOfAKindWithStraightOrFlush(int* a, int* b) const {
    if (!hasFlush) {
        *a = 0, *b = 1;
        return 0;
    }
    Fill f;
    for (int i = 0; i <= 3 && !f.done; ++i)
        if (!IsFlushSuitAt(i) && !IsJokerAt(i)) f.Add(i);
    *a = f.a, *b = f.b;
    return 0;
}

// --- the categories with a straight or a flush ---

int PaiGowAI::SetStraight(int* a, int* b) const {
    GetStraightLowCards(a, b);
    return 0;
}

int PaiGowAI::SetFlush(int* a, int* b) const {
    GetFlushLowCards(a, b);
    return 0;
}

// A pair of tens to queens can break an ace-high straight: A K Q Q J 10 4 puts ace and king low
// and keeps the queens. Other pairs that cannot go low leave the straight whole.
int PaiGowAI::SetStraightWithPair(int* a, int* b) const {
    int i1, i2;
    int pair = FindFirstPair(&i1, &i2);
    if (CanPairGoLowWithStraight(pair, i1, i2, a, b)) return 0;
    if (TopsAtAce() && pair >= 10 && pair <= 12) {
        *a = 0;
        *b = -1;
        for (int i = 1; i < 7 && *b == -1; ++i)
            if (!IsPaired(RankAt(i))) *b = i;
        return 2;
    }
    GetStraightLowCards(a, b);
    return 1;
}

int PaiGowAI::SetFlushWithPair(int* a, int* b) const {
    int i1, i2;
    int pair = FindFirstPair(&i1, &i2);
    if (CanPairGoLowWithFlush(pair, i1, i2, a, b)) return 0;
    int na, nb;
    FindNonFlushCards(&na, &nb);
    // x is the outside card whose partner is in the flush, y the other outside card.
    int x = IsPaired(RankAt(na)) ? na : nb, y = x == na ? nb : na;
    *a = x, *b = y;
    int f[2] = {0, 0}, n = 0;
    for (int i = 0; i < 7 && n < 2; ++i)
        if ((IsFlushSuitAt(i) || IsJokerAt(i)) && !IsPaired(RankAt(i))) f[n++] = RankAt(i);
    int xr = RankAt(x), yr = RankAt(y);
    // With a flush of A K 9 5 3 and an outside 10 and 9, xr is 9, f[1] is 13 and yr is 10. Ace and
    // king, at indexes 0 and 1, go low and the nines stay high.
    if (f[0] == 14 && f[1] > 10 && yr < 12 && xr > 6 && FlushAceGoesLow(xr, f[1], yr)) {
        *a = 0, *b = 1;
        return 2;
    }
    return 1;
}

int PaiGowAI::SetJokerStraightWithPair(int* a, int* b) const {
    int i1, i2;
    int pair = FindFirstPair(&i1, &i2);
    if (CanPairGoLowWithStraight(pair, i1, i2, a, b)) return 0;
    int len = straight.length, jr = straight.jokerRank;
    auto outside = [&](int from, int hi) {
        for (int i = from; i < 7; ++i)
            if (RankAt(i) > hi || RankAt(i) < R(0)) return i;
        return -1;
    };
    // The pair is the joker and an ace. In the next two cases the ace goes low and the joker stays
    // to complete the straight.
    if (pair == 14) {
        if ((len == 5 && !StartsAtOne() && !TopsAtAce()) || len == 6) {
            *a = i1, *b = outside(2, R(4));
            return 3;
        }
        if (len == 7) {
            *a = i1, *b = 2;
            return 3;
        }
        *a = 2, *b = 3;
        // In A-2-3-4-5, indexes 2 and 3 are the cards above the run, so the straight survives. In
        // an ace-high one they belong to it, and the hand keeps a pair of aces instead.
        return StartsAtOne() ? 1 : 4;
    }
    int t = 0;
    for (int i = 0; i < 7 && !t; ++i) {
        int r = IsJokerAt(i) ? jr : RankAt(i);
        if (r > R(4) || r < R(0)) t = RankAt(i);
    }
    int top = R(4);
    bool listed = (top == 10 && (pair == 9 || pair == 10)) || (top == 11 && pair >= 7 && pair <= 12) ||
                  (top == 12 && pair >= 8 && pair <= 12) ||
                  (top == 13 && jr == 12 && pair >= 9 && pair <= 12) ||
                  (top == 13 && jr != 12 && pair >= 9 && pair <= 13);
    // Joker Q J 10 10 8 3 has the joker as 9, top 12 and t 3, and passes each test. The joker and
    // queen go low and the tens stay high.
    if (top + 1 < t || pair < 7 || top < 10 || top == jr || !listed) {
        GetStraightPairLowCards(a, b);
        return 1;
    }
    *a = 0, *b = -1;
    for (int i = 1; i < 7 && *b == -1; ++i)
        if (RankAt(i) != pair) *b = i;
    return 2;
}

int PaiGowAI::SetJokerFlushWithPair(int* a, int* b) const {
    int i1, i2;
    int pair = FindFirstPair(&i1, &i2);
    if (CanPairGoLowWithFlush(pair, i1, i2, a, b)) return 0;
    // Only the joker with the suited ace gets here; other pairs went low above. The joker can
    // leave because five suited cards remain.
    if (flushCount == 5) {
        Fill f;
        for (int i = 0; i < 7 && !f.done; ++i)
            if (IsJokerAt(i) || !IsFlushSuitAt(i)) f.Add(i);
        *a = f.a, *b = f.b;
        return 1;
    }
    // Joker and suited ace hold indexes 0 and 1. A suited king, or a suited queen with a suited
    // jack or ten, goes low with the next card and leaves the aces. Otherwise the two outside
    // cards go low and the flush stays.
    if (flushCount == 4 && HasCard(14, flushSuit)) {
        int r = RankAt(2);
        if (r == 13) {
            if (IsFlushSuitAt(2)) {
                *a = 2, *b = 3;
                return 4;
            }
            *a = 2, *b = -1;
            for (int i = 3; i < 7 && *b == -1; ++i)
                if (!IsFlushSuitAt(i)) *b = i;
            return 3;
        }
        if (r == 12 && IsFlushSuitAt(2) && (HasCard(11, flushSuit) || HasCard(10, flushSuit))) {
            *a = 2, *b = 3;
            return 4;
        }
        Fill f;
        for (int i = 1; i < 7 && !f.done; ++i)
            if (!IsFlushSuitAt(i) && !IsJokerAt(i)) f.Add(i);
        *a = f.a, *b = f.b;
        return 3;
    }
    return SetFlushWithPair(a, b);
}

int PaiGowAI::SetJokerStraightFlushWithPair(int* a, int* b) const {
    int i1, i2;
    int pair = FindFirstPair(&i1, &i2);
    if (CanPairGoLowWithFlush(pair, i1, i2, a, b) || CanPairGoLowWithStraight(pair, i1, i2, a, b)) return 0;
    int len = straight.length;
    int s = -1;
    for (int i = 0; i < 7 && s == -1; ++i)
        if (!IsJokerAt(i) && !IsFlushSuitAt(i) && !IsPaired(RankAt(i))) s = i;
    auto outside = [&](int from, int hi) {
        for (int i = from; i < 7; ++i)
            if (RankAt(i) > hi || RankAt(i) < R(0)) return i;
        return -1;
    };
    if (pair == 14) {
        // f means the flush needs the ace, st that a run of five does. If both do, the aces stay
        // high as a pair. If only one does, the ace goes low and the joker completes the other
        // hand.
        bool f = HasCard(14, flushSuit) && flushCount <= 4;
        bool st = len == 5 && (StartsAtOne() || TopsAtAce());
        if (f && st) {
            *a = 2, *b = 3;
            return StartsAtOne() ? 3 : 2;
        }
        if (st) {
            if (s == -1) ZEL_ASSERT_EXPR("singletonCardNotInFlush != -1");
            *a = i1, *b = s;
            return 1;
        }
        if (f) {
            *a = i1;
            if (len == 5)
                *b = outside(2, R(4));
            else if (len == 6 && (StartsAtOne() || TopsAtAce()))
                *b = outside(2, R(5));
            else if (len == 6)
                *b = FirstCardOfRank(R(5));
            else
                *b = FirstCardOfRank(StartsAtOne() ? R(6) : R(5));
            return 1;
        }
        SetStraightAndFlush(a, b);
        return 1;
    }
    if (s == -1) {
        if (len == 5)
            s = outside(1, R(4));
        else if (StartsAtOne())
            s = 0;
        else
            s = FirstCardOfRank(R(5));
    }
    // The half outside the flush suit goes low, so the suited one stays.
    int x = IsFlushSuitAt(i1) ? i2 : i1;
    *a = x, *b = s;
    // Takes the two highest ranks of the straight flush not played by the joker. With king and
    // queen and a pair of nines to kings, for instance, the two highest singles go low and the
    // pair stays high.
    if (pair > 7 && straightFlush.Top() > 10) {
        int top[2] = {0, 0}, n = 0;
        for (int i = straightFlush.length - 1; i >= 0 && i >= straightFlush.length - 4 && n < 2; --i)
            if (straightFlush.ranks[i] != straight.jokerRank) top[n++] = straightFlush.ranks[i];
        int sr = RankAt(s);
        if ((top[0] == 13 && top[1] == 12 && pair >= 9 && pair <= 13) ||
            (top[0] == 13 && top[1] == 11 && pair >= 9 && pair <= 12) ||
            (top[0] == 12 && top[1] >= 10 && sr < 13) || (top[0] == 11 && pair >= 9 && sr < 12)) {
            FindSingleton(1, a);
            FindSingleton(2, b);
            return 4;
        }
    }
    return 3;
}

int PaiGowAI::SetStraightAndFlush(int* a, int* b) const {
    int f1, f2, s1, s2;
    GetFlushLowCards(&f1, &f2);
    GetStraightLowCards(&s1, &s2);
    if (f1 == -1 || f2 == -1 || s1 == -1 || s2 == -1)
        ZEL_ASSERT_EXPR(
            "highFlushTwoCard != -1 && nextHighFlushTwoCard != -1 && highStraightTwoCard != -1 && "
            "nextHighStraightTwoCard != -1");
    if (RankAt(f2) > RankAt(f1)) std::swap(f1, f2);
    if (RankAt(s2) > RankAt(s1)) std::swap(s1, s2);
    int hf = RankAt(f1), hs = RankAt(s1), ns = RankAt(s2);
    // At equal top cards, the straight's second card must pass a fixed limit. Ace and jack from
    // the straight beat ace and 9 from the flush; ace and 10 would not.
    bool straightBetter =
        (hs > 10 && hs > hf) || (hs == hf && ((hs == 14 && ns > 10) || (hs < 14 && ns > 8)));
    if (straightBetter) {
        *a = s1, *b = s2;
        return 1;
    }
    *a = f1, *b = f2;
    return 0;
}

int PaiGowAI::SetStraightAndFlushWithPair(int* a, int* b) const {
    int i1, i2;
    int pair = FindFirstPair(&i1, &i2);
    if (CanPairGoLowWithFlush(pair, i1, i2, a, b)) return 0;
    if (CanPairGoLowWithStraight(pair, i1, i2, a, b)) return 1;
    // Rules 0 and 1 are taken by the two pair cases above, so these become 2 and 3.
    return SetStraightAndFlush(a, b) + 2;
}

int PaiGowAI::SetStraightWithTwoPairs(int* a, int* b) const {
    int o1, o2;
    GetStraightPairLowCards(&o1, &o2);
    if (RankAt(o1) == RankAt(o2)) {
        *a = o1, *b = o2;
        return 0;
    }
    // Twos with threes or fours are too small to give up the straight for; other pairs go on to
    // the two pair rules, shifted by one.
    if ((CountRank(4) == 2 || CountRank(3) == 2) && CountRank(2) == 2) {
        *a = o1, *b = o2;
        return 3;
    }
    return SetTwoPairs(a, b) + 1;
}

int PaiGowAI::SetFlushWithTwoPairs(int* a, int* b) const {
    int o1, o2;
    GetFlushPairLowCards(&o1, &o2);
    if (RankAt(o1) == RankAt(o2)) {
        *a = o1, *b = o2;
        return 0;
    }
    int h1, h2, l1, l2, x, y;
    int p1 = FindPair(0, &h1, &h2), p2 = FindPair(1, &l1, &l2);
    int s1 = FindSingleton(1, &x), s2 = FindSingleton(2, &y);
    // Fives over twos add up to 7 and keep the flush beside weak singles. Sixes over twos make 8
    // and are set as two pairs.
    if (p1 + p2 < 8 && s1 < 12 && s2 < 11) {
        *a = o1, *b = o2;
        return 3;
    }
    return SetTwoPairs(a, b) + 1;
}

int PaiGowAI::SetStraightFlushWithTwoPairs(int* a, int* b) const {
    int o1, o2;
    GetFlushPairLowCards(&o1, &o2);
    if (RankAt(o1) != RankAt(o2)) GetStraightPairLowCards(&o1, &o2);
    if (RankAt(o1) == RankAt(o2)) {
        *a = o1, *b = o2;
        return 0;
    }
    int h1, h2, l1, l2;
    int p1 = FindPair(0, &h1, &h2), p2 = FindPair(1, &l1, &l2);
    // Fives over fours make 9 and keep the straight flush. Sixes over fours make 10 and keep it
    // only if its fifth rank is 6.
    if (p1 + p2 < 10 || (straightFlush.ranks[4] == 6 && p1 < 7 && p2 < 6)) {
        Fill f;
        for (int i = 0; i < 7 && !f.done; ++i)
            if (!IsFlushSuitAt(i) && !IsJokerAt(i)) f.Add(i);
        if (f.b == -1) {
            if (straightFlush.length == 6) {
                f.b = !IsFlushSuitAt(0) ? 1 : 0;
            } else {
                for (int i = 0; i < 7 && f.b == -1; ++i) {
                    int r = RankAt(i);
                    if (IsFlushSuitAt(i) && r != 14 && (r > straightFlush.ranks[4] || r < straightFlush.low))
                        f.b = i;
                }
            }
        }
        *a = f.a, *b = f.b;
        return 3;
    }
    return SetTwoPairs(a, b) + 1;
}

int PaiGowAI::SetStraightOrFlushWithTrips(int* a, int* b) const {
    if (hasFlush)
        GetFlushLowCards(a, b);
    else
        GetStraightLowCards(a, b);
    // Equal ranks are two spare cards of the trips. Three aces that include the joker may free
    // only one, which goes low beside another card.
    if (RankAt(*a) == RankAt(*b)) return 0;
    if (std::max(RankAt(*a), RankAt(*b)) != 14) ZEL_ASSERT_EXPR("GetRank(*low1) == 14");
    return 1;
}

int PaiGowAI::SetJokerFullHouseWithStraightOrFlush(int* a, int* b) const {
    int pairIndex = -1, trips = 0;
    for (int i = 0; i < 7; ++i) {
        int c = CountRank(RankAt(i));
        if (c == 2 && pairIndex == -1) pairIndex = i;
        if (c == 3 && !trips) trips = RankAt(i);
    }
    auto twoOfTrips = [&](bool notFlush) {
        Fill f;
        for (int i = 0; i < 7 && !f.done; ++i)
            if (RankAt(i) == trips && !(notFlush && IsFlushSuitAt(i))) f.Add(i);
        *a = f.a, *b = f.b;
    };
    // Three aces here include the joker, and the other pair goes low. In the cases below, the
    // joker and an ace are the pair, at indexes 0 and 1.
    if (trips == 14) {
        *a = pairIndex, *b = pairIndex + 1;
        return 0;
    }
    if (!hasStraightFlush && !hasFlush) {
        // Tens or lower send the aces low. Higher trips give the low pair themselves, and the
        // joker, the ace, the third card and the two singles make the straight.
        if (trips < 11) {
            *a = 0, *b = 1;
            return 3;
        }
        twoOfTrips(false);
        return 4;
    }
    if (!hasStraightFlush) {
        if (trips < 10) {
            *a = 0, *b = 1;
            return 5;
        }
        // Only trips cards outside the flush suit may go, so the suited one stays in the flush.
        twoOfTrips(true);
        return 6;
    }
    // A straight starting at 1 gives way to the aces going low; a higher one is kept, and two of
    // the trips go low.
    if (StartsAtOne()) {
        *a = 0, *b = 1;
        return 1;
    }
    twoOfTrips(true);
    return 2;
}
