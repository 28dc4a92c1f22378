/*
 * Sorts a hand into a local buffer, tallies it into a Shape (rank counts, flush, straight) and
 * derives from that a category and a row of deciding ranks. EvaluatePokerHand joins these steps;
 * the comparison, the packed strength number and the tie-break lookup read its result. The
 * predicates skip the sort and work on the caller's array, so straights need rank order there and
 * empty slots must come last. The searches over more than five cards drop one card at a time and
 * recurse. No state outlives a call.
 */
#include "games/tablepoker/PokerRanker.h"

#include "data/DataIds.h"
#include "shell/MessageTable.h"
#include "zellib/platform/Assert.h"

#include <cstring>

namespace {

// The first handSize cards, sorted as SortCardsByRank sorts (rank, then suit,
// empty slots last); answers how many are cards.
int CopySorted(const CardValue* cards, int handSize, CardValue* out) {
    // Insertion sort that drops empty slots: the cards land in out[0] to out[n - 1] and the rest
    // becomes 0. out needs room for MAX_RANKER_CARDS cards, however small handSize is.
    int n = 0;
    for (int i = 0; i < handSize && i < MAX_RANKER_CARDS; ++i) {
        CardValue c = cards[i];
        if (c == 0) continue;
        int j = n++;
        while (j > 0 && CardRanksAfter(out[j - 1], c)) {
            out[j] = out[j - 1];
            --j;
        }
        out[j] = c;
    }
    for (int i = n; i < MAX_RANKER_CARDS; ++i)
        out[i] = 0;
    return n;
}

int CountCards(const CardValue* cards, int handSize) {
    int n = 0;
    // Stops at the first empty slot, so a card behind a gap is not counted; CopySorted skips gaps
    // instead.
    while (n < handSize && n < MAX_RANKER_CARDS && cards[n] != 0)
        ++n;
    return n;
}

// Tally of one hand, read by both CategoryOf and FillKeys. counts is indexed by rank, with the ace
// at 14. heldTwice counts ranks held exactly twice, so a rank held three times is not in it.
struct Shape {
    int n = 0;
    int counts[16] = {};
    int most = 0;
    int heldTwice = 0;
    bool flush = false;
    bool straight = false;
    bool aceLow = false; // the straight plays its ace as 1
};

// The shape of a sorted hand of n cards.
Shape ShapeOf(const CardValue* sorted, int n) {
    Shape s;
    s.n = n;
    // An empty hand keeps flush and straight false. A single card meets no neighbour to break
    // either, so it counts as both.
    if (n == 0) return s;
    s.flush = true;
    int suit = GetSuit(sorted[0]);
    for (int i = 0; i < n; ++i) {
        int r = GetRank(sorted[i]);
        if (r >= 0 && r < 16) ++s.counts[r];
        if (GetSuit(sorted[i]) != suit) s.flush = false;
    }
    for (int r = 0; r < 16; ++r) {
        if (s.counts[r] > s.most) s.most = s.counts[r];
        if (r >= 2 && r <= 14 && s.counts[r] == 2) ++s.heldTwice;
    }
    s.straight = true;
    for (int i = 1; i < n && s.straight; ++i) {
        int r = GetRank(sorted[i]), prev = GetRank(sorted[i - 1]);
        if (r == prev + 1) continue;
        // 2, 3, ..., n and then an ace: the wheel and its shorter forms.
        if (i == n - 1 && r == RANK_ACE && prev + 1 == n + 1 && GetRank(sorted[0]) == 2) {
            // For 2-3-4-5-A the rank before the ace is 5, and 5 + 1 equals n + 1 = 6. For 2-A it
            // is 2, and 2 + 1 equals 3.
            s.aceLow = true;
            continue;
        }
        s.straight = false;
    }
    if (!s.straight) s.aceLow = false;
    return s;
}

// Tests run from the strongest category down, because a weaker test can also hold for a stronger
// hand: a full house has most == 3 as well. sorted is read just for its lowest card, which tells
// 10-J-Q-K-A from other straight flushes.
int32_t CategoryOf(const Shape& s, const CardValue* sorted, bool shortHandsOff) {
    // With shortHandsOff a suited 7-8-9 falls through to high card; without it the same three
    // cards are a straight flush.
    bool runs = !(shortHandsOff && s.n < 5);
    bool straightFlush = runs && s.straight && s.flush;
    if (straightFlush && s.n == 5 && GetRank(sorted[0]) == 10) return POKER_ROYAL_FLUSH;
    if (straightFlush) return POKER_STRAIGHT_FLUSH;
    if (s.most == 4) return POKER_FOUR_OF_A_KIND;
    bool anyTwice = false;
    for (int r = 0; r < 16; ++r)
        anyTwice |= s.counts[r] == 2;
    if (s.most == 3 && anyTwice) return POKER_FULL_HOUSE;
    if (runs && s.flush) return POKER_FLUSH;
    if (runs && s.straight) return POKER_STRAIGHT;
    if (s.most == 3) return POKER_THREE_OF_A_KIND;
    if (s.heldTwice == 2) return POKER_TWO_PAIR;
    if (s.most == 2) return POKER_ONE_PAIR;
    return POKER_HIGH_CARD;
}

// times is matched exactly, so a rank held three times is no pair here. The answer is -1 when no
// rank fits.
int HighestHeld(const Shape& s, int times, int lo = 2, int hi = 14) {
    for (int r = hi; r >= lo; --r)
        if (s.counts[r] == times) return r;
    return -1;
}
int LowestHeld(const Shape& s, int times, int lo = 2, int hi = 14) {
    for (int r = lo; r <= hi; ++r)
        if (s.counts[r] == times) return r;
    return -1;
}
// The k-th (0-based) highest rank held exactly once.
int NthSingle(const Shape& s, int k) {
    // k-- is reached only at a rank held once, so other ranks use up no place. In 5-5-K-9-2, k = 1
    // passes the king and answers 9.
    for (int r = 14; r >= 2; --r)
        if (s.counts[r] == 1 && k-- == 0) return r;
    return -1;
}

// Fills the keys so that reading them from index 0 settles two hands of one category and size.
// Where five cards give fewer deciding ranks than places, a rank is repeated in the spare places,
// the royal flush excepted.
void FillKeys(const Shape& s, const CardValue* sorted, int32_t category, int32_t* keys) {
    int n = s.n;
    for (int i = 0; i < MAX_RANKER_CARDS; ++i)
        keys[i] = -1;
    switch (category) {
    case POKER_HIGH_CARD:
    case POKER_FLUSH:
        for (int i = 0; i < n; ++i)
            keys[i] = GetRank(sorted[n - 1 - i]);
        break;
    case POKER_ONE_PAIR:
        // 5-5-K-9-2 gives 5, 13, 13, 9, 2: the top kicker takes two places, so three kickers fill
        // four.
        keys[0] = HighestHeld(s, 2);
        for (int i = 1; i < n; ++i)
            keys[i] = NthSingle(s, i < 3 ? 0 : i - 2);
        break;
    case POKER_TWO_PAIR: {
        // 9-9-4-4-K gives 9, 4, 13, 13, 13.
        keys[0] = HighestHeld(s, 2);
        int lower = -1;
        for (int r = keys[0] - 1; r >= 2 && lower < 0; --r)
            if (s.counts[r] == 2) lower = r;
        if (n > 1) keys[1] = lower;
        for (int i = 2; i < n; ++i)
            keys[i] = LowestHeld(s, 1);
        break;
    }
    case POKER_THREE_OF_A_KIND:
        // 7-7-7-A-4 gives 7, 14, 4, 4, 4.
        keys[0] = HighestHeld(s, 3);
        if (n > 1) keys[1] = NthSingle(s, 0);
        // The lowest kicker is looked for among 2 to king only.
        for (int i = 2; i < n; ++i)
            keys[i] = LowestHeld(s, 1, 2, 13);
        break;
    case POKER_STRAIGHT:
    case POKER_STRAIGHT_FLUSH: {
        // An ace-low straight counts by the card below its ace: 2-3-4-5-A gets 5 and loses to
        // 2-3-4-5-6 with 6. aceLow implies at least two cards, so n - 2 is a valid index.
        int top = s.aceLow ? GetRank(sorted[n - 2]) : GetRank(sorted[n - 1]);
        for (int i = 0; i < n; ++i)
            keys[i] = top;
        break;
    }
    case POKER_FULL_HOUSE:
        // The three decide before the pair: 4-4-4-A-A gives 4, 14, 14, 14, 14 and loses to
        // 5-5-5-2-2.
        keys[0] = HighestHeld(s, 3);
        for (int i = 1; i < n; ++i)
            keys[i] = HighestHeld(s, 2);
        break;
    case POKER_FOUR_OF_A_KIND: {
        keys[0] = HighestHeld(s, 4);
        int fifth = -1;
        for (int i = n - 1; i >= 0 && fifth < 0; --i)
            if (GetRank(sorted[i]) != keys[0]) fifth = GetRank(sorted[i]);
        for (int i = 1; i < n; ++i)
            keys[i] = fifth;
        break;
    }
    default: // a royal flush needs no deciding rank
        break;
    }
}

} // namespace

PokerRanking EvaluatePokerHand(const CardValue* cards, int handSize, bool noShortHands) {
    PokerRanking out;
    // Null cards answer high card with keys of 0, whereas a hand of empty slots answers high card
    // with keys of -1.
    if (!cards) return out;
    CardValue sorted[MAX_RANKER_CARDS];
    int n = CopySorted(cards, handSize, sorted);
    Shape s = ShapeOf(sorted, n);
    out.category = CategoryOf(s, sorted, noShortHands);
    // The keys come from the category that admits short straights and flushes, whatever
    // noShortHands says; the flag changes out.category alone.
    FillKeys(s, sorted, CategoryOf(s, sorted, false), out.keys);
    return out;
}

int32_t RankPokerHand(const CardValue* cards, int handSize, bool noShortHands) {
    ZEL_ASSERT(handSize < 21);
    if (!cards) return POKER_HIGH_CARD;
    CardValue sorted[MAX_RANKER_CARDS];
    int n = CopySorted(cards, handSize, sorted);
    return CategoryOf(ShapeOf(sorted, n), sorted, noShortHands);
}

int32_t GetTieBreakRank(const CardValue* cards, int index, int handSize) {
    ZEL_ASSERT(handSize < 21);
    if (index < 0 || index >= MAX_RANKER_CARDS) {
        ZEL_FAIL("no tie-break card has this index");
        return -1;
    }
    int32_t key = EvaluatePokerHand(cards, handSize).keys[index];
    if (key == -1) ZEL_FAIL("the hand has no key at this index");
    return key;
}

uint32_t ComparePokerHands(const CardValue* first, const CardValue* second, int handSize) {
    // Tested first, so an empty second hand loses even to a null first one. GetBestFivePokerCards
    // depends on this to accept its first candidate against an empty best.
    if (!second || second[0] == 0) return POKER_FIRST_BETTER;
    if (!first) return POKER_FIRST_WORSE;
    PokerRanking a = EvaluatePokerHand(first, handSize), b = EvaluatePokerHand(second, handSize);
    if (a.category != b.category) return a.category > b.category ? POKER_FIRST_BETTER : POKER_FIRST_WORSE;
    // Both categories are equal here, so the same index means the same thing in both hands and the
    // first difference decides.
    for (int i = 0; i < handSize && i < MAX_RANKER_CARDS; ++i) {
        if (a.keys[i] == -1) ZEL_FAIL("the first hand has no key at this index");
        if (b.keys[i] == -1) ZEL_FAIL("the second hand has no key at this index");
        if (a.keys[i] != b.keys[i]) return a.keys[i] > b.keys[i] ? POKER_FIRST_BETTER : POKER_FIRST_WORSE;
    }
    return POKER_HANDS_EQUAL;
}

uint32_t GetPokerHandStrength(const CardValue* cards, int handSize) {
    PokerRanking r = EvaluatePokerHand(cards, handSize);
    // Ranks go up to 14 and fit four bits, with key 0 at bits 16-19 and key 4 at bits 0-3.
    // 5-5-K-9-2 gives 0x25DD92. Keys of -1 are left out, since shifting them would overwrite the
    // category; a royal flush is 0xA00000.
    uint32_t v = uint32_t(r.category) << 20;
    for (int i = 0; i < 5 && i < handSize; ++i)
        if (r.keys[i] > 0) v |= uint32_t(r.keys[i]) << (16 - 4 * i);
    return v;
}

int32_t GetPokerHandNameMessage(int32_t category) {
    switch (category) {
    case POKER_ONE_PAIR:
        return STR_HAND_ONE_PAIR;
    case POKER_TWO_PAIR:
        return STR_HAND_TWO_PAIR;
    case POKER_THREE_OF_A_KIND:
        return STR_HAND_THREE_OF_A_KIND;
    case POKER_STRAIGHT:
        return STR_HAND_STRAIGHT;
    case POKER_FLUSH:
        return STR_HAND_FLUSH;
    case POKER_FULL_HOUSE:
        return STR_HAND_FULL_HOUSE;
    case POKER_FOUR_OF_A_KIND:
        return STR_HAND_FOUR_OF_A_KIND;
    case POKER_STRAIGHT_FLUSH:
        return STR_HAND_STRAIGHT_FLUSH;
    case POKER_ROYAL_FLUSH:
        return STR_HAND_ROYAL_FLUSH;
    default:
        // High card, and also any category without a case of its own.
        return STR_HAND_HIGH_CARD;
    }
}

char* GetPokerHandName(int32_t category, char* text, size_t size) {
    // A size of 0 must leave here, because size - 1 below would wrap round to a huge length.
    if (!text || size == 0) return text;
    const char* name = GetString(GetPokerHandNameMessage(category));
    // Keeps one byte for the closing zero, so a longer name is cut. A null name gives an empty
    // string.
    size_t len = name ? strnlen(name, size - 1) : 0;
    if (len) memcpy(text, name, len);
    text[len] = 0;
    return text;
}

bool IsFlush(const CardValue* cards, int handSize) {
    // No card or one card counts as a flush here, unlike in ShapeOf, where an empty hand has none.
    int n = CountCards(cards, handSize);
    for (int i = 1; i < n; ++i)
        if (GetSuit(cards[i]) != GetSuit(cards[0])) return false;
    return true;
}

bool IsStraight(const CardValue* cards, int handSize) {
    // There is no least length: two neighbouring ranks in order already make a straight.
    return ShapeOf(cards, CountCards(cards, handSize)).straight;
}

bool IsStraightFlush(const CardValue* cards, int handSize) {
    return IsStraight(cards, handSize) && IsFlush(cards, handSize);
}

bool IsRoyalFlush(const CardValue* cards, int handSize) {
    // The count is tested first, so cards[0] is read only when five cards are there. In a sorted
    // straight of five, a lowest card of 10 means the highest is an ace.
    return CountCards(cards, handSize) == 5 && IsStraightFlush(cards, handSize) && GetRank(cards[0]) == 10;
}

int CountRank(const CardValue* cards, int rank, int handSize) {
    int n = 0, count = CountCards(cards, handSize);
    for (int i = 0; i < count; ++i)
        n += GetRank(cards[i]) == rank;
    return n;
}

int GetMostOfAKind(const CardValue* cards, int handSize) {
    return ShapeOf(cards, CountCards(cards, handSize)).most;
}

bool IsFourOfAKind(const CardValue* cards, int handSize) {
    return GetMostOfAKind(cards, handSize) == 4;
}
bool IsThreeOfAKind(const CardValue* cards, int handSize) {
    // A full house passes too, since just the largest group is looked at.
    return GetMostOfAKind(cards, handSize) == 3;
}
bool IsOnePair(const CardValue* cards, int handSize) {
    // Two pair passes too, for the same reason.
    return GetMostOfAKind(cards, handSize) == 2;
}

bool IsFullHouse(const CardValue* cards, int handSize) {
    Shape s = ShapeOf(cards, CountCards(cards, handSize));
    if (s.most != 3) return false;
    for (int r = 0; r < 16; ++r)
        if (s.counts[r] == 2) return true;
    return false;
}

bool IsTwoPair(const CardValue* cards, int handSize) {
    return ShapeOf(cards, CountCards(cards, handSize)).heldTwice == 2;
}

int GetPairRank(const CardValue* cards, int handSize) {
    Shape s = ShapeOf(cards, CountCards(cards, handSize));
    if (s.most != 2) return 0;
    for (int r = 1; r <= 14; ++r)
        if (s.counts[r] == 2) return r;
    return 0;
}

int32_t GetBestPokerCategory(const CardValue* cards, int handSize) {
    // The end of the recursion: five or fewer cards are ranked as they stand.
    if (!ZEL_ASSERT(handSize > 4) || handSize <= 5) return RankPokerHand(cards, handSize < 5 ? handSize : 5);
    // rest holds nine cards, so cards past the ninth are ignored.
    if (handSize > 9) handSize = 9;
    int32_t best = 0;
    CardValue rest[9];
    // Each pass leaves one card out. Seven cards lead to 7 * 6 = 42 rankings of 21 different
    // hands, nine to 3,024 rankings of 126, so the cost climbs steeply with handSize.
    for (int skip = 0; skip < handSize; ++skip) {
        int k = 0;
        for (int i = 0; i < handSize; ++i)
            if (i != skip) rest[k++] = cards[i];
        int32_t c = GetBestPokerCategory(rest, handSize - 1);
        if (c > best) best = c;
    }
    return best;
}

void GetBestFivePokerCards(const CardValue* cards, int handSize, CardValue* best) {
    // At this size best is overwritten without a comparison and padded with 0; the recursion uses
    // that to load its candidate.
    if (!ZEL_ASSERT(handSize > 4) || handSize <= 5) {
        for (int i = 0; i < 5; ++i)
            best[i] = i < handSize ? cards[i] : 0;
        return;
    }
    if (handSize > 9) handSize = 9;
    // Not cleared between passes: it carries the best hand found so far into the next call, which
    // does no harm as that hand was already compared with best.
    CardValue candidate[5] = {};
    CardValue rest[9];
    for (int skip = 0; skip < handSize; ++skip) {
        int k = 0;
        for (int i = 0; i < handSize; ++i)
            if (i != skip) rest[k++] = cards[i];
        GetBestFivePokerCards(rest, handSize - 1, candidate);
        // Strictly better is required, so among equal hands the one found first stays. best is
        // read here before it is written, so the caller must have set it.
        if (ComparePokerHands(candidate, best, 5) == POKER_FIRST_BETTER)
            memcpy(best, candidate, sizeof candidate);
    }
}

void CountHandOutcomes(const CardValue* hand, CardValue* deck, int deckCount, int32_t* wins, int32_t* losses,
                       int32_t* ties, int handSize, int start) {
    // Does its work in the first call; deeper calls find the hand's cards already gone. deckCount
    // is the function's own copy, so the caller's count does not change. The three counters are
    // added to, never reset.
    for (int i = 0; i < handSize; ++i) {
        if (hand[i] == 0 || !ArrayContainsCard(deck, deckCount, GetRank(hand[i]), GetSuit(hand[i]))) continue;
        RemoveCardFromArray(deck, deckCount, hand[i]);
        --deckCount;
    }
    // Cards are taken out of the deck until handSize are left, and those are the opposing hand.
    if (deckCount == handSize) {
        switch (ComparePokerHands(hand, deck, handSize)) {
        case POKER_FIRST_BETTER:
            ++*wins;
            break;
        case POKER_FIRST_WORSE:
            ++*losses;
            break;
        default:
            ++*ties;
            break;
        }
        return;
    }
    // Recursing with start at i takes cards out in ascending position, so each set goes out once.
    // A deck a-b-c-d with handSize 2 loses ab, ac, ad, bc, bd and cd, which is 6 comparisons. A
    // deck smaller than the hand counts nothing.
    for (int i = start; i < deckCount && deckCount > handSize; ++i) {
        CardValue card = deck[i];
        RemoveCardFromArray(deck, deckCount, card);
        CountHandOutcomes(hand, deck, deckCount - 1, wins, losses, ties, handSize, i);
        // Goes back to the same place, because the next pass and the calling level index the deck
        // by position.
        InsertCardAt(deck, deckCount, card, i);
    }
}
