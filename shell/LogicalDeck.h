// The shell's card: a 16-bit value with the rank in the low byte and the suit in
// the high byte, the operations on plain arrays of them, and LogicalDeck, which
// builds any of the table games' decks and shoes, shuffles and deals them.
#pragma once
#include "zellib/zelObject.h"

#include <cstdint>

class Random;

using CardValue = uint16_t;

enum : uint8_t {
    SUIT_NONE = 0,
    SUIT_CLUBS = 1,
    SUIT_DIAMONDS = 2,
    SUIT_HEARTS = 3,
    SUIT_SPADES = 4,
    SUIT_TRUMPS = 5, // tarot only
    SUIT_EXCUSE = 6, // tarot only
};

enum : uint8_t {
    RANK_ACE_LOW = 1,
    RANK_JACK = 11,
    RANK_QUEEN = 12,
    RANK_KING = 13,
    RANK_ACE = 14,
    RANK_JOKER = 15,
};

// A card display with this value shows the card back.
constexpr CardValue NO_CARD = 0xFFFF;

constexpr CardValue MakeCard(int rank, int suit) {
    return CardValue((rank & 0xFF) | ((suit & 0xFF) << 8));
}
constexpr int GetRank(CardValue card) {
    return card & 0xFF;
}
constexpr int GetSuit(CardValue card) {
    return card >> 8;
}

// Arrays of cards: size is the array's capacity; a 0 ends the cards in it.
void SortCardsByRank(CardValue* cards, int size);
void SortCardsByRankDescending(CardValue* cards, int size);
bool CardRanksAfter(CardValue a, CardValue b);
void InsertCardAt(CardValue* cards, int size, CardValue card, int index);
void RemoveCardFromArray(CardValue* cards, int size, CardValue card);
// rank or suit 0 matches any.
int FindCardIndex(const CardValue* cards, int size, int rank, int suit);
bool ArrayContainsCard(const CardValue* cards, int size, int rank, int suit);
int CountCardsInRange(const CardValue* cards, int size, int suit, int low, int high);
// Suit 0 also counts the jokers.
int CountSuitCards(const CardValue* cards, int size, int suit);

constexpr int MAX_DECK_SIZE = 1024;

// The kinds of deck BuildDeck knows (the values the games pass).
enum : int32_t {
    DECK_ONE_ACE_HIGH = 0,
    DECK_TWO_ACE_HIGH = 1,
    DECK_FOUR_ACE_LOW = 2,
    DECK_SIX_ACE_LOW = 3,
    DECK_EIGHT_ACE_LOW = 4,
    DECK_ONE_ACE_LOW = 5,
    DECK_TWO_ACE_LOW = 6,
    DECK_ONE_JOKER = 7,
    DECK_TWO_JOKERS = 8,
    DECK_TEN_LOW_ONE_JOKER = 12,
    DECK_DOUBLE_TWO_JOKERS = 13,
    DECK_TAROT = 14,
    DECK_SEVEN_UP = 15,
    DECK_SEVEN_UP_B = 16,
    DECK_NINE_UP_DOUBLED = 17,
    NUM_DECK_TYPES = 18,
};

class LogicalDeck : public zelObject {
public:
    LogicalDeck() = default;
    ~LogicalDeck() override = default;

    void BuildDeck(int type);
    // Five passes of a uniform shuffle over every card built, dealt or not.
    // Without a generator the shell's RandomNumber draws.
    void Shuffle(bool resetTop, Random* generator = nullptr);
    // The top card, or 0 (after an assertion) when the deck is empty.
    CardValue DealCard();
    void SetTopCard(int index) { m_iTop = index; }

    int GetTopCard() const { return m_iTop; }
    int GetCount() const { return m_iCount; }
    int GetDeckType() const { return m_iDeckType; }
    bool IsEmpty() const { return m_iTop < 0; }
    CardValue GetCard(int index) const { return index >= 0 && index < m_iCount ? m_aCards[index] : 0; }
    // Puts a card at a position of the cards built (a shoe stacked or reordered by a game).
    void SetCard(int index, CardValue card) {
        if (index >= 0 && index < m_iCount) m_aCards[index] = card;
    }
    const CardValue* GetCards() const { return m_aCards; }

private:
    void AddSuitRange(int suit, int low, int high);
    void AddStandardDeck(bool aceHigh);

    CardValue m_aCards[MAX_DECK_SIZE] = {};
    int32_t m_iDeckType = 0;
    int32_t m_iTop = 0;
    int32_t m_iCount = 0;
};
