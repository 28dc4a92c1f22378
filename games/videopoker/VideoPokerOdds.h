// Exact expected pays of video poker holds. Every final hand's pay is added to
// each of its 32 subsets once; the total over all draws of a hold is then an
// inclusion-exclusion sum over the discarded cards, so one deal's 32 holds cost
// 32 look-ups and 80 subtractions instead of a walk over the draws.
#pragma once
#include "shell/LogicalDeck.h"

#include <cstdint>
#include <functional>
#include <vector>

constexpr int VP_ODDS_MAX_CATEGORIES = 16;

class VideoPokerOdds {
public:
    // Runs body(part) for parts 0 .. count - 1, on as many threads as the caller likes.
    using PartRunner = std::function<void(int64_t count, const std::function<void(int64_t)>& body)>;

    VideoPokerOdds(int variant, int coins);
    // The variant's cards and categories paid by another table (credits for
    // the coins, by category), to compare with published figures.
    VideoPokerOdds(int variant, const int* categoryPays, int count, int deckType = -1);

    // Classifies every five-card hand of the variant's deck and adds the pays
    // up. Without a runner everything runs on the calling thread.
    void Build(const PartRunner& run = {});

    int GetVariant() const { return m_iVariant; }
    int GetCoins() const { return m_iCoins; }
    // The deck in hand order (rank, then suit): ascending indexes are a hand as the machine keeps it.
    int GetCardCount() const { return m_iCards; }
    CardValue GetCard(int index) const { return m_aDeck[index]; }
    int GetCardIndex(CardValue card) const;

    // Totals of the pays over every draw, for each hold of the deal (bit i
    // holds the deal's card i); the deal is five ascending card indexes.
    void HoldTotals(const int* deal, int64_t totals[32]) const;
    // Number of draws after holding `held` cards.
    int64_t DrawCount(int held) const { return m_aDraws[held]; }
    // The least common multiple of the draw counts: one deal split into this
    // many equally likely cases makes every hold's cases whole.
    int64_t GetCaseCount() const { return m_iCases; }
    // The hold with the highest expected pay (the first such in mask order).
    int BestHold(const int64_t totals[32]) const;
    // totals[mask] scaled to GetCaseCount() cases.
    int64_t ScaledTotal(const int64_t totals[32], int mask) const;

    // The number of five-card hands of the deck and the deal of a colex rank.
    int64_t GetHandCount() const { return m_iHands; }
    // The category of a hand by its colex rank.
    int GetCategory(int64_t rank) const { return m_aCategory[size_t(rank)]; }
    // Deals with largest two cards (d, e) form one part: the part's number
    // and its deals, for splitting a walk over every deal.
    int64_t GetPartCount() const { return int64_t(m_iCards) * (m_iCards - 1) / 2; }
    void ForEachDealOfPart(int64_t part, const std::function<void(const int* deal)>& body) const;

private:
    VideoPokerOdds(int variant, int coins, int deckType);
    int64_t SubsetIndex(const int* sorted, int k) const;
    int64_t Choose(int n, int k) const { return n < 0 || k < 0 || k > n ? 0 : m_aBinomial[n][k]; }

    int m_iVariant, m_iCoins;
    int m_aPays[VP_ODDS_MAX_CATEGORIES + 1] = {};
    int m_iCards = 0;
    CardValue m_aDeck[64] = {};
    int64_t m_aBinomial[65][6] = {};
    int64_t m_aOffset[7] = {};
    int64_t m_aDraws[6] = {};
    int64_t m_iCases = 1;
    int64_t m_iHands = 0;
    std::vector<int8_t> m_aCategory;
    std::vector<int64_t> m_aSums;
};
