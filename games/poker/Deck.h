// The poker room's 52 table cards and the deck that shuffles them with a random
// generator of its own. A card's number is suit index x 13 + rank index (suits
// spades, clubs, diamonds, hearts; ranks ace, two .. king); the poker players
// turn it into a PokerCard with ToPokerCard and sort their cards by sort rank.
#pragma once
#include "games/poker/PokerCard.h"
#include "zellib/platform/Random.h"

#include <cstdint>
#include <memory>
#include <vector>

class Card {
public:
    Card() = default;
    virtual ~Card() = default;

    void SetNumber(int32_t lNumber) { m_lNumber = lNumber; }
    int32_t GetNumber() const { return m_lNumber; }
    void SetSortRank(int32_t lSortRank) { m_lSortRank = lSortRank; }
    int32_t GetSortRank() const { return m_lSortRank; }

    // The poker engine's card for a table card number 0 .. 51; the empty card outside.
    static PokerCard ToPokerCard(int32_t lNumber);

private:
    int32_t m_lSortRank = 0;
    int32_t m_lNumber = 0;
};

class Deck {
public:
    // The variant decides the aces' sort rank (0 in the lowball variants 6 and 13, else 13).
    explicit Deck(int32_t lVariant);
    virtual ~Deck();
    Deck(const Deck&) = delete;
    Deck& operator=(const Deck&) = delete;

    void InitCards();
    // Five passes of a uniform shuffle on the deck's own generator. The game
    // resets its count of dealt cards with it.
    void Shuffle();

    int32_t Size() const { return int32_t(m_cards.size()); }
    // The card at a deck position, none outside 0 .. Size() - 1.
    Card* At(int32_t lIndex) const;
    Random& GetRandom() { return *m_pRandom; }

private:
    int32_t m_lVariant;
    std::unique_ptr<Random> m_pRandom;
    std::vector<Card*> m_cards; // owned
};
