/*
 * Computes exact hold values for one deck and one pay table. The constructors sort the deck and
 * fill the binomials, offsets and draw counts that turn a set of cards into an array index. Build
 * must run next: it classifies the final hands, then spreads each pay over the hand's subsets.
 * After that HoldTotals turns those sums into 32 totals for a deal, and ScaledTotal and BestHold
 * compare them.
 */
#include "games/videopoker/VideoPokerOdds.h"

#include "games/videopoker/VideoPokerAI.h"
#include "games/videopoker/VideoPokerPayTable.h"

#include <bit>
#include <numeric>

VideoPokerOdds::VideoPokerOdds(int variant, int coins) : VideoPokerOdds(variant, coins, -1) {}

VideoPokerOdds::VideoPokerOdds(int variant, int coins, int deckType) : m_iVariant(variant), m_iCoins(coins) {
    LogicalDeck deck;
    deck.BuildDeck(deckType >= 0 ? deckType : VideoPokerPayTable::GetDeckType(variant));
    m_iCards = deck.GetCount() < 64 ? deck.GetCount() : 64;
    for (int i = 0; i < m_iCards; ++i)
        m_aDeck[i] = deck.GetCard(i);
    SortCardsByRank(m_aDeck, m_iCards);

    for (int n = 0; n <= 64; ++n) {
        m_aBinomial[n][0] = 1;
        for (int k = 1; k <= 5; ++k)
            m_aBinomial[n][k] = n == 0 ? 0 : m_aBinomial[n - 1][k - 1] + m_aBinomial[n - 1][k];
    }
    // m_aOffset[k] is where the subsets of k cards start in m_aSums: with 52 cards the empty set
    // is at 0, single cards start at 1 and pairs at 53. m_aOffset[6] is the total size.
    for (int k = 1; k <= 6; ++k)
        m_aOffset[k] = m_aOffset[k - 1] + Choose(m_iCards, k - 1);
    // With 52 cards the draw counts run from C(47, 5) = 1533939 for no card held down to 1 for
    // five, and their least common multiple is 7669695.
    for (int held = 0; held <= 5; ++held) {
        m_aDraws[held] = Choose(m_iCards - 5, 5 - held);
        m_iCases = std::lcm(m_iCases, m_aDraws[held]);
    }
    m_iHands = Choose(m_iCards, 5);
    // Pays are shifted up by one so that category -1, a losing hand, finds the 0 at index 0.
    for (int c = 0; c < VP_MAX_CATEGORIES; ++c)
        m_aPays[c + 1] = VideoPokerPayTable::GetPayout(variant, c, coins);
}

VideoPokerOdds::VideoPokerOdds(int variant, const int* categoryPays, int count, int deckType)
    : VideoPokerOdds(variant, 1, deckType) {
    for (int c = 0; c < VP_ODDS_MAX_CATEGORIES; ++c)
        m_aPays[c + 1] = c < count ? categoryPays[c] : 0;
}

int VideoPokerOdds::GetCardIndex(CardValue card) const {
    for (int i = 0; i < m_iCards; ++i)
        if (m_aDeck[i] == card) return i;
    return -1;
}

// Colex rank within the subsets of size k, after that size's offset. The indexes must ascend: {0,
// 1, 2, 3, 4} adds 0 and {0, 1, 2, 3, 5} adds C(5, 5) = 1.
int64_t VideoPokerOdds::SubsetIndex(const int* sorted, int k) const {
    int64_t rank = m_aOffset[k];
    for (int i = 0; i < k; ++i)
        rank += Choose(sorted[i], i + 1);
    return rank;
}

// Part 9 gives e = 4 and d = 3, hence the single deal {0, 1, 2, 3, 4}; parts with d below 3 have
// no deals. The same array is reused for each call of body.
void VideoPokerOdds::ForEachDealOfPart(int64_t part, const std::function<void(const int* deal)>& body) const {
    // Pairs in colex order: part = C(e, 2) + d.
    int e = 1;
    while (Choose(e + 1, 2) <= part)
        ++e;
    int d = int(part - Choose(e, 2));
    int deal[5] = {0, 0, 0, d, e};
    for (int c = 2; c < d; ++c)
        for (int b = 1; b < c; ++b)
            for (int a = 0; a < b; ++a) {
                deal[0] = a, deal[1] = b, deal[2] = c;
                body(deal);
            }
}

void VideoPokerOdds::Build(const PartRunner& run) {
    m_aCategory.assign(size_t(m_iHands), int8_t(-1));
    // Parts may run on several threads because each has its own AI and writes categories no other
    // part touches. The runner must return only when all parts are done, as the summing below
    // reads them.
    auto classify = [this](int64_t part) {
        VideoPokerAI ai;
        ForEachDealOfPart(part, [&](const int* deal) {
            CardValue cards[5];
            for (int i = 0; i < 5; ++i)
                cards[i] = m_aDeck[deal[i]];
            m_aCategory[size_t(SubsetIndex(deal, 5) - m_aOffset[5])] = int8_t(ai.Classify(m_iVariant, cards));
        });
    };
    if (run)
        run(GetPartCount(), classify);
    else
        for (int64_t p = 0; p < GetPartCount(); ++p)
            classify(p);

    const int* pays = m_aPays;
    m_aSums.assign(size_t(m_aOffset[6]), 0);
    int64_t* sums = m_aSums.data();
    // This pass stays on one thread, since hands from different parts add to the same subset sums.
    for (int64_t part = 0; part < GetPartCount(); ++part) {
        ForEachDealOfPart(part, [&](const int* hand) {
            int pay = pays[m_aCategory[size_t(SubsetIndex(hand, 5) - m_aOffset[5])] + 1];
            if (pay == 0) return;
            for (unsigned mask = 0; mask < 32; ++mask) {
                int64_t rank = m_aOffset[std::popcount(mask)];
                int j = 1;
                for (int i = 0; i < 5; ++i)
                    if (mask & (1u << i)) rank += Choose(hand[i], j++);
                sums[rank] += pay;
            }
        });
    }
}

void VideoPokerOdds::HoldTotals(const int* deal, int64_t totals[32]) const {
    for (unsigned mask = 0; mask < 32; ++mask) {
        int64_t rank = m_aOffset[std::popcount(mask)];
        int j = 1;
        for (int i = 0; i < 5; ++i)
            if (mask & (1u << i)) rank += Choose(deal[i], j++);
        totals[mask] = m_aSums[size_t(rank)];
    }
    // The sum over final hands that contain the hold is turned into the sum
    // over those that contain nothing else of the deal.
    for (int bit = 0; bit < 5; ++bit)
        for (unsigned mask = 0; mask < 32; ++mask)
            if (!(mask & (1u << bit))) totals[mask] -= totals[mask | (1u << bit)];
}

int64_t VideoPokerOdds::ScaledTotal(const int64_t totals[32], int mask) const {
    // The division is exact, so holds with different draw counts compare without rounding: with 52
    // cards, a four-card hold is multiplied by 7669695 / 47 = 163185.
    return totals[mask] * (m_iCases / m_aDraws[std::popcount(unsigned(mask))]);
}

int VideoPokerOdds::BestHold(const int64_t totals[32]) const {
    int best = 0;
    int64_t bestValue = ScaledTotal(totals, 0);
    for (int mask = 1; mask < 32; ++mask) {
        int64_t v = ScaledTotal(totals, mask);
        if (v > bestValue) best = mask, bestValue = v;
    }
    return best;
}
