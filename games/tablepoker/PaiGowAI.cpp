/*
 * Analyses seven cards, values and compares high and low hands, and picks the computer seats'
 * bets. Analysis sorts the cards, fills per-rank and per-suit tables, then derives flush,
 * straight, straight flush and group flags in that order, because later steps read what earlier
 * ones stored. Valuing a high hand reads the stored analysis, so a setting can be judged only
 * against the hand analysed last. Betting uses none of this; it combines bankroll, streak and
 * character with the table limits and the tournament standing.
 */
#include "games/tablepoker/PaiGowAI.h"

#include "games/tablepoker/PaiGowState.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Assert.h"

#include <algorithm>

namespace {

constexpr CardValue kJoker = MakeCard(RANK_JOKER, 0);

} // namespace

// The joker ranks as 14, so beside an ace it counts as a pair of aces. Straight searches take it
// out again through RealCount.
int PaiGowAI::GetRank(CardValue card) {
    int r = ::GetRank(card);
    return r == RANK_JOKER ? RANK_ACE : r;
}

// Real suits come out as 0 to 3 so that they index suitCounts. The joker gives -1 and must not be
// used as an index.
int PaiGowAI::GetSuit(CardValue card) {
    return ::GetRank(card) == RANK_JOKER ? -1 : ::GetSuit(card) - 1;
}

bool PaiGowAI::IsJokerAt(int index) const {
    return index >= 0 && index < 7 && cards[index] == kJoker;
}

bool PaiGowAI::IsFlushSuitAt(int index) const {
    return index >= 0 && index < 7 && flushSuit >= 0 && !IsJokerAt(index) &&
           GetSuit(cards[index]) == flushSuit;
}

int PaiGowAI::CountRank(int rank) const {
    ZEL_ASSERT(rank > 0 && rank < 15);
    if (rank == 1) rank = 14;
    return rank >= 0 && rank < 15 ? rankTable[rank].count : 0;
}

// Suit entry 4 stands for the joker. Aces are entered under both 1 and 14, so the straight flush
// searches need no special case for a low ace.
bool PaiGowAI::HasCard(int rank, int suitEntry) const {
    ZEL_ASSERT(rank > 0 && rank < 15);
    ZEL_ASSERT(suitEntry > -1 && suitEntry < 5);
    if (rank < 0 || rank > 14 || suitEntry < 0 || suitEntry > 4) return false;
    return rankTable[rank].count > 0 && rankTable[rank].suits[suitEntry];
}

int PaiGowAI::GetCardIndex(int rank, int n) const {
    if (rank == 1) rank = 14;
    if (rank < 1 || rank > 14 || n < 0 || n > 4) return -1;
    return rankTable[rank].indexes[n];
}

// Finds the k-th rank, counting up from 2, with exactly n cards, or 0. Starting at 2 keeps the ace
// from counting twice. With 9 9 9 5 5, n = 2 finds 5 and not 9.
int PaiGowAI::FindRankWithCount(int n, int k) const {
    for (int r = 2; r <= 14; ++r)
        if (rankTable[r].count == n && --k == 0) return r;
    return 0;
}

// Takes the joker out of the ace's count at both of its ranks: joker and one ace give 1, the joker
// alone 0. hasJoker must be set first.
int PaiGowAI::RealCount(int rank) const {
    int c = rank >= 0 && rank < 15 ? rankTable[rank].count : 0;
    if (hasJoker && (rank == 1 || rank == 14)) --c;
    return c;
}

void PaiGowAI::SetRecord(Straight& s, int low, int length, int jokerRank) const {
    s = Straight();
    s.low = low, s.length = std::min(length, 7), s.jokerRank = jokerRank;
    for (int i = 0; i < s.length; ++i)
        s.ranks[i] = low + i;
}

// Without a state, an empty hand is analysed. The seat is stored last because AnalyzeCards resets
// it to -1.
void PaiGowAI::AnalyzeHand(int seatNumber) {
    CardValue seven[7] = {};
    if (m_poState)
        for (int i = 0; i < 7; ++i)
            seven[i] = m_poState->GetCard(seatNumber, i);
    AnalyzeCards(seven);
    seat = seatNumber;
}

void PaiGowAI::AnalyzeCards(const CardValue* seven) {
    seat = -1;
    houseWayCategory = -1;
    for (int16_t& c : suitCounts)
        c = 0;
    flushSuit = -1, flushCount = 0;
    ClearRecord(straight), ClearRecord(secondStraight), ClearRecord(straightFlush);
    for (RankEntry& e : rankTable)
        e = RankEntry();
    for (int i = 0; i < 7; ++i)
        cards[i] = seven[i];
    // Indexes kept in the rank table and returned as low cards refer to this sorted order, in
    // which equal ranks lie side by side.
    SortCardsByRankDescending(cards, 7);
    for (int i = 0; i < 7; ++i) {
        CardValue c = cards[i];
        if (c == 0) continue;
        int r = GetRank(c);
        if (r < 1 || r > 14) continue;
        if (c != kJoker) ++suitCounts[GetSuit(c)];
        ++rankTable[r].count;
        if (r == RANK_ACE) {
            // An ace, and the joker as one, also plays as 1.
            ++rankTable[1].count;
            int entry = c == kJoker ? 4 : GetSuit(c);
            rankTable[1].suits[entry] = rankTable[14].suits[entry] = 1;
        } else {
            rankTable[r].suits[GetSuit(c)] = 1;
        }
    }
    for (int r = 1; r <= 14; ++r) {
        int n = 0;
        for (int i = 0; i < 7 && n < 5; ++i)
            if (cards[i] && GetRank(cards[i]) == (r == 1 ? 14 : r)) rankTable[r].indexes[n++] = i;
    }

    hasJoker = HasCard(14, 4);
    hasRealAce = rankTable[14].count > 0 && (!hasJoker || rankTable[14].count >= 2);
    hasNaturalFlush = hasJokerFlush = false;
    // Seven cards can hold five of one suit only, so there is no tie to settle. flushCount leaves
    // the joker out, so a joker flush has 4.
    for (int s = 0; s < 4; ++s)
        if (suitCounts[s] >= 5) hasNaturalFlush = true, flushSuit = s, flushCount = suitCounts[s];
    if (hasJoker && !hasNaturalFlush)
        for (int s = 0; s < 4; ++s)
            if (suitCounts[s] == 4) hasJokerFlush = true, flushSuit = s, flushCount = 4;
    hasFlush = hasNaturalFlush || hasJokerFlush;
    hasNaturalStraight = hasJokerStraight = false;
    // A natural straight takes the joker in as an extension, so the joker search runs only when
    // there is none. The straight flush searches must follow, as the natural one walks the
    // straight's ranks.
    FindNaturalStraight();
    if (hasJoker && !hasNaturalStraight) FindJokerStraight();
    hasStraight = hasNaturalStraight || hasJokerStraight;
    hasNaturalStraightFlush = hasJokerStraightFlush = false;
    if (hasNaturalStraight && hasNaturalFlush) FindNaturalStraightFlush();
    if (hasJoker && !hasNaturalStraightFlush && hasFlush && hasStraight) FindJokerStraightFlush();
    hasStraightFlush = hasNaturalStraightFlush || hasJokerStraightFlush;
    // The counts are exact, so hasTrips with hasPair means two different ranks, a full house. A
    // joker and one ace set hasPair.
    hasFourOfAKind = FindRankWithCount(4, 1) != 0;
    hasTrips = FindRankWithCount(3, 1) != 0;
    hasTwoTrips = FindRankWithCount(3, 2) != 0;
    hasThreePairs = FindRankWithCount(2, 3) != 0;
    hasTwoPairs = FindRankWithCount(2, 2) != 0;
    hasPair = FindRankWithCount(2, 1) != 0;
}

// Looks for five or more neighbouring ranks held by real cards, the ace standing at both 1 and 14.
// The loop runs to 15, which is never held, to close a run that ends at the ace.
void PaiGowAI::FindNaturalStraight() {
    int low = -1, length = 0, runStart = -1, runLength = 0;
    for (int r = 1; r <= 15; ++r) {
        if (r <= 14 && RealCount(r) > 0) {
            if (runLength++ == 0) runStart = r;
            continue;
        }
        if (runLength >= 5) low = runStart, length = runLength;
        runLength = 0;
    }
    if (length < 5) return;
    hasNaturalStraight = true;
    int jokerRank = 0;
    // The joker lengthens the run. 5 to 9 with a 3 becomes 3 to 9, the joker playing 4. 10 to ace
    // cannot grow upward, so the joker plays 9. Otherwise it goes on top: 5 to 9 with a jack
    // becomes 5 to 11.
    if (hasJoker) {
        if (low >= 3 && RealCount(low - 2) > 0) {
            // The joker fills the gap below and the card under it joins.
            low -= 2;
            jokerRank = low + 1;
            length += 2;
        } else if (low - 1 + length == 14) {
            low -= 1;
            jokerRank = low;
            length += 1;
        } else {
            jokerRank = low + length;
            if (jokerRank < 14 && RealCount(jokerRank + 1) > 0) length += 1;
            length += 1;
        }
    }
    SetRecord(straight, low, length, jokerRank);
}

// Looks for runs of five or more with one rank missing, which the joker fills. Later runs replace
// best, so the highest wins, and the first is kept if it starts elsewhere. With 3 4 5 6 10 Q the
// straight is 3 to 7 with the joker as 7, and the second is 2 to 6 with the joker as 2.
void PaiGowAI::FindJokerStraight() {
    struct Run {
        int start = -1, gap = 0, length = 0;
    };
    Run run, best, first;
    bool gapUsed = false, haveFirst = false;
    for (int r = 1; r <= 14; ++r) {
        if (RealCount(r) > 0) {
            if (run.length++ == 0) run.start = r;
            if (run.length >= 5) best = {run.start, gapUsed ? run.gap : 0, run.length};
        } else if (!gapUsed) {
            // The joker may also open a run, so a gap counts even before the first card.
            gapUsed = true;
            run.gap = r;
            if (run.length++ == 0) run.start = r;
            if (run.length >= 5) best = {run.start, r, run.length};
        } else {
            if (run.length >= 5 && !haveFirst) first = run, haveFirst = true;
            // Resume just past the ended run's gap.
            r = run.gap;
            // Cards beyond the gap are counted again, this time with the joker free to fill
            // another gap.
            run = Run();
            gapUsed = false;
        }
    }
    if (best.length < 5) return;
    hasJokerStraight = true;
    SetRecord(straight, best.start, best.length, best.gap);
    if (haveFirst && first.start != best.start)
        SetRecord(secondStraight, first.start, first.length, first.gap);
}

// Searches the straight's ranks for five or more in the flush suit; the extra step at i == length
// closes a stretch that reaches the top. The joker then goes on top, or below a stretch ending at
// the ace.
void PaiGowAI::FindNaturalStraightFlush() {
    int low = -1, length = 0, runStart = -1, runLength = 0;
    for (int i = 0; i <= straight.length; ++i) {
        if (i < straight.length && HasCard(straight.ranks[i], flushSuit)) {
            if (runLength++ == 0) runStart = straight.ranks[i];
            continue;
        }
        if (runLength >= 5) low = runStart, length = runLength;
        runLength = 0;
    }
    if (length < 5) return;
    hasNaturalStraightFlush = true;
    int jokerRank = 0;
    if (hasJoker) {
        if (low - 1 + length == 14) {
            jokerRank = low - 1;
            low -= 1;
            if (jokerRank - 1 >= 1 && HasCard(jokerRank - 1, flushSuit)) low -= 1, length += 1;
        } else {
            jokerRank = low + length;
            if (jokerRank != 14 && jokerRank + 1 <= 14 && HasCard(jokerRank + 1, flushSuit)) length += 1;
        }
        length += 1;
    }
    SetRecord(straightFlush, low, length, jokerRank);
}

// Tries seven, six, then five ranks, from the highest start down, and takes the first window with
// exactly one rank missing in the suit. The first starts put the top at 14. Suited 5 6 8 9 matches
// at 5 to 9, with the joker as 7.
void PaiGowAI::FindJokerStraightFlush() {
    const int widths[3] = {7, 6, 5}, firstStarts[3] = {8, 9, 10};
    for (int w = 0; w < 3; ++w)
        for (int start = firstStarts[w]; start >= 1; --start) {
            int missing = 0, missingRank = 0;
            for (int r = start; r < start + widths[w]; ++r)
                if (!HasCard(r, flushSuit)) ++missing, missingRank = r;
            if (missing == 1) {
                hasJokerStraightFlush = true;
                SetRecord(straightFlush, start, widths[w], missingRank);
                return;
            }
        }
}

bool PaiGowAI::IsFlushHand(const CardValue* five) const {
    if (!hasFlush) return false;
    for (int i = 0; i < 5; ++i)
        if (five[i] != kJoker && GetSuit(five[i]) != flushSuit) return false;
    return true;
}

// Relies on the five being sorted with the joker first. Returns the top rank, 5 for A-2-3-4-5, or
// 0 when there is no straight.
int PaiGowAI::GetStraightTop(const CardValue* five) const {
    if (!hasStraight) return 0;
    int r[5];
    bool joker = false, realAce = false;
    for (int i = 0; i < 5; ++i) {
        r[i] = GetRank(five[i]);
        if (five[i] == kJoker)
            joker = true;
        else if (r[i] == RANK_ACE)
            realAce = true;
    }
    if (!joker && !realAce) {
        for (int i = 1; i < 5; ++i)
            if (r[i] != r[i - 1] - 1) return 0;
        return r[0];
    }
    if (realAce && !joker) {
        for (int i = 2; i < 5; ++i)
            if (r[i] != r[i - 1] - 1) return 0;
        if (r[4] == 10) return 14;
        if (r[4] == 2) return 5;
        return 0;
    }
    if (joker && !realAce) {
        // The four real cards may have one gap. Joker 9 8 6 5 has steps 1, 2, 1 and tops at 5 + 4
        // = 9; joker 9 8 7 6 has no gap, so the joker plays 10.
        int wide = 0;
        for (int i = 2; i < 5; ++i) {
            int step = r[i - 1] - r[i];
            if (step != 1 && step != 2) return 0;
            wide += step == 2;
        }
        return wide <= 1 ? r[4] + 4 : 0;
    }
    // Joker and ace take the first two places. Three different ranks within 2 to 5 make a
    // five-high straight, within 10 to 13 an ace-high one.
    if (r[2] <= 5 && r[4] >= 2 && r[2] > r[3] && r[3] > r[4]) return 5;
    if (r[2] <= 13 && r[4] >= 10 && r[2] > r[3] && r[3] > r[4]) return 14;
    return 0;
}

void PaiGowAI::GetHighHandValue(int seatNumber, CardValue low1, CardValue low2, PaiGowHandValue* value) {
    AnalyzeHand(seatNumber);
    GetHighHandValueOfCards(low1, low2, value);
}

// Picks the five by card value, then tests categories from the strongest down, so the first match
// is the best. Their ranks in bytes 3 to 7 break ties later.
void PaiGowAI::GetHighHandValueOfCards(CardValue low1, CardValue low2, PaiGowHandValue* value) const {
    *value = PaiGowHandValue();
    CardValue five[5] = {};
    int n = 0;
    for (int i = 0; i < 7 && n < 5; ++i)
        if (cards[i] != low1 && cards[i] != low2) five[n++] = cards[i];
    int counts[15] = {};
    for (int i = 0; i < n; ++i) {
        ++counts[GetRank(five[i])];
        value->bytes[3 + i] = uint8_t(GetRank(five[i]));
    }
    int five5 = 0, four = 0, three = 0, pairHi = 0, pairLo = 0;
    for (int r = 14; r >= 2; --r) {
        if (counts[r] == 5) five5 = r;
        if (counts[r] == 4) four = r;
        if (counts[r] == 3) three = r;
        // Ranks run downward, so the first pair met is the higher one.
        if (counts[r] == 2) (pairHi ? pairLo : pairHi) = r;
    }
    bool flush = n == 5 && IsFlushHand(five);
    int top = n == 5 ? GetStraightTop(five) : 0;
    uint8_t* b = value->bytes;
    if (five5)
        b[0] = 10, b[1] = uint8_t(five5);
    else if (flush && top)
        b[0] = 9, b[1] = uint8_t(top);
    else if (four)
        b[0] = 8, b[1] = uint8_t(four);
    else if (three && pairHi)
        b[0] = 7, b[1] = uint8_t(three);
    else if (flush)
        b[0] = 6;
    else if (top)
        b[0] = 5, b[1] = uint8_t(top);
    else if (three)
        b[0] = 4, b[1] = uint8_t(three);
    else if (pairLo)
        b[0] = 3, b[1] = uint8_t(pairHi), b[2] = uint8_t(pairLo);
    else if (pairHi)
        b[0] = 2, b[1] = uint8_t(pairHi);
    else
        b[0] = 1;
}

void PaiGowAI::GetLowHandValue(CardValue card1, CardValue card2, PaiGowHandValue* value) {
    *value = PaiGowHandValue();
    int a = GetRank(card1), b = GetRank(card2);
    value->bytes[0] = a == b ? 2 : 1;
    value->bytes[3] = uint8_t(std::max(a, b));
    value->bytes[4] = uint8_t(std::min(a, b));
}

bool PaiGowAI::CompareLowHands(const PaiGowHandValue& a, const PaiGowHandValue& b) {
    if (a.bytes[0] != b.bytes[0]) return a.bytes[0] > b.bytes[0];
    if (a.bytes[3] != b.bytes[3]) return a.bytes[3] > b.bytes[3];
    if (a.bytes[0] == 2) return true;
    return a.bytes[4] >= b.bytes[4];
}

bool PaiGowAI::CompareHighHands(const PaiGowHandValue& a, const PaiGowHandValue& b) const {
    const uint8_t* x = a.bytes;
    const uint8_t* y = b.bytes;
    if (x[0] != y[0]) return x[0] > y[0];
    auto cardsFrom3 = [&] {
        for (int i = 3; i < 8; ++i)
            if (x[i] != y[i]) return x[i] > y[i];
        return true;
    };
    switch (x[0]) {
    case 1:
    case 6:
        return cardsFrom3();
    case 2:
        return x[1] != y[1] ? x[1] > y[1] : cardsFrom3();
    case 3:
        if (x[1] != y[1]) return x[1] > y[1];
        if (x[2] != y[2]) return x[2] > y[2];
        return cardsFrom3();
    case 5:
    case 9: {
        if (x[1] == y[1]) return true;
        // With wheelSecond the five-high straight ranks just below the ace-high.
        auto order = [&](int top) { return top == 14 ? 100 : (wheelSecond && top == 5) ? 99 : top; };
        return order(x[1]) > order(y[1]);
    }
    case 10:
        return true;
    default:
        return x[1] >= y[1];
    }
}

// A low hand is at most a pair, so two pairs or better are enough for the high hand. Equal hands
// pass: nines low beside nines high is valid.
bool PaiGowAI::IsSettingValidForCards(CardValue low1, CardValue low2) const {
    PaiGowHandValue high, low;
    GetHighHandValueOfCards(low1, low2, &high);
    GetLowHandValue(low1, low2, &low);
    int h = high.bytes[0], l = low.bytes[0];
    if (h >= 3) return true;
    if (h < l) return false;
    if (h == 1 && l == 1)
        return !(low.bytes[3] > high.bytes[3] ||
                 (low.bytes[3] == high.bytes[3] && low.bytes[4] > high.bytes[4]));
    if (h == 2 && l == 2) return low.bytes[3] <= high.bytes[1];
    return true;
}

bool PaiGowAI::IsSettingValid(int seatNumber, CardValue low1, CardValue low2) {
    AnalyzeHand(seatNumber);
    return IsSettingValidForCards(low1, low2);
}

// Replaces the stored analysis with this seat's hand.
bool PaiGowAI::IsStrongSetting(int seatNumber) {
    if (!m_poState) return false;
    CardValue l1 = m_poState->low1[seatNumber], l2 = m_poState->low2[seatNumber];
    PaiGowHandValue high, low;
    GetHighHandValue(seatNumber, l1, l2, &high);
    GetLowHandValue(l1, l2, &low);
    return low.bytes[0] == 2 && high.bytes[0] >= 3;
}

bool PaiGowAI::IsWeakSetting(int seatNumber) {
    if (!m_poState) return false;
    CardValue l1 = m_poState->low1[seatNumber], l2 = m_poState->low2[seatNumber];
    PaiGowHandValue high, low;
    GetHighHandValue(seatNumber, l1, l2, &high);
    GetLowHandValue(l1, l2, &low);
    bool weakLow = low.bytes[0] == 1 && low.bytes[3] < 13;
    bool weakHigh = high.bytes[0] == 1 || (high.bytes[0] == 2 && high.bytes[1] < 10);
    return weakLow && weakHigh;
}

// ---------------------------------------------------------------- the computer seats' bets

namespace {

// By character (13 the first) at a casino table, safely ahead in a
// tournament, and far behind its leader; the last two entries belong to no
// character.
const int32_t kBetFactors[3][10] = {
    {8, 10, 2, 1, 5, 5, 8, 4, 6, 10},
    {4, 10, 8, 1, 5, 10, 10, 6, 10, 10},
    {8, 10, 5, 5, 5, 2, 8, 4, 4, 10},
};
constexpr int kFirstBettingCharacter = 13;

} // namespace

// The products are made in double, so they cannot overflow int32. With min 10, factors 8, streak 2
// and draws 3, 3, 5, the parts are 2 x 10 x 3 = 60 and 1 x 2 x 10 = 20, so 80. A negative streak
// can take the sum below zero.
int64_t PaiGowAI::BetFormula(int32_t min, int32_t f1, int32_t f2, int32_t streak, int a, int b, int c) {
    if (b <= 0 || c <= 0) return 0;
    const double first = double(f1 / b) * min * a;
    const double second = double(f2 / c) * streak * min;
    return int64_t(first + second);
}

int32_t PaiGowAI::GetBetFactor(int seat) {
    CasinoPlayer* p = m_poState ? m_poState->GetPlayer(seat) : nullptr;
    if (!p) return 1;
    const int index = p->GetCharacterNumber() - kFirstBettingCharacter;
    // A player who is no betting character bets as the framework's others do.
    if (index < 0 || index >= 10) return 1;
    int table = 0;
    // The two tests exclude each other: one needs a bankroll at or above the leader's, the other
    // one below it.
    if (m_poState->GetHost()->InATournament()) {
        if (IsSafelyAhead(seat))
            table = 1;
        else if (IsFarBehindLeader(seat))
            table = 2;
    }
    return kBetFactors[table][index];
}

bool PaiGowAI::IsSafelyAhead(int seat) {
    CasinoPlayer* p = m_poState ? m_poState->GetPlayer(seat) : nullptr;
    if (!p) return false;
    TablePokerHost* host = m_poState->GetHost();
    const double bank = double(p->GetBankroll().ToCents());
    const double highest = double(host->GetTournamentLeaderBankroll().ToCents());
    const double margin = double(host->GetTournamentLeaderMargin().ToCents());
    return bank >= highest && margin >= 0.25 * highest;
}

bool PaiGowAI::IsFarBehindLeader(int seat) {
    CasinoPlayer* p = m_poState ? m_poState->GetPlayer(seat) : nullptr;
    if (!p) return false;
    const double bank = double(p->GetBankroll().ToCents());
    const double highest = double(m_poState->GetHost()->GetTournamentLeaderBankroll().ToCents());
    // Comparing first keeps equal bankrolls, zero included, away from the division. 400 against
    // 1000 is 0.6 behind and counts.
    return bank < highest && (highest - bank) / highest >= 0.5;
}

int32_t PaiGowAI::ChooseBet(int seat) {
    CasinoPlayer* p = m_poState ? m_poState->GetPlayer(seat) : nullptr;
    if (!p) return 0;
    TablePokerHost* host = m_poState->GetHost();
    const int32_t min = host->GetMinimumBet(), max = host->GetMaximumBet();
    const int64_t bank = p->GetBankrollDollars();
    const int32_t factor = GetBetFactor(seat);
    if (bank < min) ZEL_ASSERT_EXPR("bank >= minBet");
    int32_t streak = p->streak;
    // A streak below -4 is replaced by a draw from -1 to -5, so it cannot pull the bet down
    // without limit.
    if (streak < -4) streak = -1 - RandomNumber(5);
    int64_t bet;
    if (host->InATournament()) {
        bet = ChooseTournamentBet(seat);
    } else {
        const int a = RandomNumber(5) + 1, b = RandomNumber(5) + 1, c = RandomNumber(5) + 1;
        bet = BetFormula(min, factor, factor, streak, a, b, c);
    }
    // The order matters: the table maximum and the bankroll cap the bet, and the minimum is
    // applied last and wins. A result of -30 at a minimum of 10 becomes 10.
    bet = std::min<int64_t>(bet, max);
    bet = std::min<int64_t>(bet, bank);
    bet = std::max<int64_t>(bet, min);
    return int32_t(bet);
}

int64_t PaiGowAI::ChooseTournamentBet(int seat) {
    CasinoPlayer* p = m_poState ? m_poState->GetPlayer(seat) : nullptr;
    if (!p) return 0;
    TablePokerHost* host = m_poState->GetHost();
    const int32_t min = host->GetMinimumBet();
    const int64_t bank = p->GetBankrollDollars();
    const int64_t cap = std::min<int64_t>(bank, host->GetMaximumBet());
    const int32_t rounds = host->GetTournamentRounds(), round = host->GetTournamentRound();
    // The last four rounds aim at the leader. A case that leaves bet at 0, such as already
    // leading, falls through to the formula.
    if (rounds - round < 4) {
        const int64_t leader = host->GetTournamentLeaderBankroll().dollars;
        const int64_t gap = leader - bank;
        int64_t bet = 0;
        if (round == rounds) {
            // Winning the gap alone would only draw level, so the minimum is added. ChooseBet
            // still caps the sum.
            if (bank < leader && gap <= cap) bet = gap + min;
        } else if (bank < leader) {
            if (gap <= cap)
                bet = gap / (RandomNumber(5) + 1);
            else if (IsFarBehindLeader(seat))
                bet = cap / (RandomNumber(3) + 1);
        }
        // Rounds up to a multiple of five: a gap of 130 divided by 3 gives 43, then 45. Zero stays
        // zero and still means no decision.
        while (bet % 5 != 0)
            ++bet;
        if (bet != 0) return bet;
    }
    const int a = RandomNumber(5) + 1;
    const int32_t f1 = GetBetFactor(seat);
    const int b = RandomNumber(5) + 1;
    const int32_t f2 = GetBetFactor(seat);
    const int c = RandomNumber(5) + 1;
    return BetFormula(min, f1, f2, p->streak, a, b, c);
}
