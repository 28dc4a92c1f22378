// A set of poker cards held as one 13-bit mask per suit and counts of bugs and
// wild cards; stands for the cards not yet seen. Cards come out in a fixed
// order: spades two to ace, then hearts, diamonds, clubs, then bugs, wild cards.
#pragma once
#include "games/poker/PokerCard.h"

#include <cstdint>

class PokerHand;

class PokerCardBag {
public:
    PokerCardBag() = default;

    void SetFullDeck();
    void Clear();
    void AddCard(PokerCard pc);
    void AddHand(const PokerHand& ph);
    void RemoveCard(PokerCard pc);
    void RemoveHand(const PokerHand& ph);
    bool ContainsCard(PokerCard pc) const;
    bool TakeNextCard(PokerCard& pcOut);
    void TakeLowestOfSuit(uint16_t& usSuitBag, PokerCard& pcOut);
    uint16_t& GetSuitMask(PokerCard pc);
    const uint16_t& GetSuitMask(PokerCard pc) const;

    // The bag's cards as bytes in taking order (at most 52 + bugs + wilds);
    // answers the count. Lets enumerations walk the bag without copying it.
    int GetCardsInOrder(uint8_t* pucOut, int nMax) const;
    int CountCards() const;

    // A never-set bag has 0xFFFF spades.
    uint16_t usSpades = 0xFFFFu;
    uint16_t usHearts = 0;
    uint16_t usDiamonds = 0;
    uint16_t usClubs = 0;
    uint8_t ucBugs = 0;
    uint8_t ucWilds = 0;
};
