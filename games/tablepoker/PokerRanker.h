// The five-card ranker of the banked table games: free functions without state
// that rank hands of 1 to 20 shell cards into the ten high-poker categories,
// compare two hands of one size and name a category. An ace is rank 14; it
// plays low only in a straight (A-2-3-4-5 and its shorter forms), which is then
// the lowest straight of its size.
#pragma once
#include "shell/LogicalDeck.h"

#include <cstddef>
#include <cstdint>

enum : int32_t {
    POKER_HIGH_CARD = 1,
    POKER_ONE_PAIR = 2,
    POKER_TWO_PAIR = 3,
    POKER_THREE_OF_A_KIND = 4,
    POKER_STRAIGHT = 5,
    POKER_FLUSH = 6,
    POKER_FULL_HOUSE = 7,
    POKER_FOUR_OF_A_KIND = 8,
    POKER_STRAIGHT_FLUSH = 9,
    POKER_ROYAL_FLUSH = 10,
};

// ComparePokerHands' answers.
enum : uint32_t { POKER_FIRST_WORSE = 0, POKER_FIRST_BETTER = 1, POKER_HANDS_EQUAL = 2 };

constexpr int MAX_RANKER_CARDS = 20;

// The category 1-10. With noShortHands set, a hand of fewer than five cards
// makes no straight or flush (a partly dealt hand on show).
int32_t RankPokerHand(const CardValue* cards, int handSize, bool noShortHands = false);
uint32_t ComparePokerHands(const CardValue* first, const CardValue* second, int handSize);
// Deciding rank number index (0 .. handSize-1) of the hand's category; -1
// where the category has none there.
int32_t GetTieBreakRank(const CardValue* cards, int index, int handSize);
// The category's name (message 3205087-3205101) copied into text.
char* GetPokerHandName(int32_t category, char* text, size_t size);
template <size_t N> char* GetPokerHandName(int32_t category, char (&text)[N]) {
    return GetPokerHandName(category, text, N);
}
int32_t GetPokerHandNameMessage(int32_t category);

// Predicates over a hand sorted by SortCardsByRank.
bool IsRoyalFlush(const CardValue* cards, int handSize);
bool IsStraightFlush(const CardValue* cards, int handSize);
bool IsFourOfAKind(const CardValue* cards, int handSize);
bool IsFullHouse(const CardValue* cards, int handSize);
bool IsFlush(const CardValue* cards, int handSize);
bool IsStraight(const CardValue* cards, int handSize);
bool IsThreeOfAKind(const CardValue* cards, int handSize);
bool IsTwoPair(const CardValue* cards, int handSize);
bool IsOnePair(const CardValue* cards, int handSize);

int CountRank(const CardValue* cards, int rank, int handSize);
int GetMostOfAKind(const CardValue* cards, int handSize);
// 0 unless the five cards' largest group is a pair; else the lowest rank held
// exactly twice (the lower pair of two pair).
int GetPairRank(const CardValue* cards, int handSize);

// Searches over 5 to 9 cards.
int32_t GetBestPokerCategory(const CardValue* cards, int handSize);
// best (5 slots) keeps a hand to beat, or starts empty.
void GetBestFivePokerCards(const CardValue* cards, int handSize, CardValue* best);
// Every hand of handSize cards the deck can still give against hand. Removes
// the hand's cards from the caller's deck first; a first call passes start 0.
void CountHandOutcomes(const CardValue* hand, CardValue* deck, int deckCount, int32_t* wins, int32_t* losses,
                       int32_t* ties, int handSize, int start);

// A hand's category and every deciding rank at once (keys past the rule's
// reach are -1), without the assertions of GetTieBreakRank.
struct PokerRanking {
    int32_t category = POKER_HIGH_CARD;
    int32_t keys[MAX_RANKER_CARDS] = {};
};
PokerRanking EvaluatePokerHand(const CardValue* cards, int handSize, bool noShortHands = false);

// One number per hand of up to five cards that orders hands of one size as
// ComparePokerHands does: category, then the keys, four bits each.
uint32_t GetPokerHandStrength(const CardValue* cards, int handSize);
inline int32_t StrengthCategory(uint32_t strength) {
    return int32_t(strength >> 20);
}
