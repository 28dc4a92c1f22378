// The machine's hand of five cards kept in ascending rank order (jokers last),
// and one whole hand played headless: the deal, the holds, the draw and the pay,
// as the machine plays it. The simulator and the tests play through these.
#pragma once
#include "games/videopoker/VideoPokerAI.h"

class VideoPokerHand {
public:
    // Into an empty hand at position 0; not above the first card's rank: at
    // position 0; otherwise just after the last card whose rank is not above it.
    void InsertCard(CardValue card);
    // The later cards move down; position 4 becomes empty.
    void RemoveCard(CardValue card);
    void Clear();
    int CountCards() const;
    CardValue GetCard(int position) const { return m_aCards[position]; }
    const CardValue* GetCards() const { return m_aCards; }

    // Deals five cards from the deck (shuffled by the caller).
    void Deal(LogicalDeck& deck);
    // Replaces every card whose position is not in the mask (bit p holds
    // position p), in position order, by the deck's next cards.
    void Draw(LogicalDeck& deck, unsigned heldMask);

private:
    CardValue m_aCards[VP_HAND_SIZE] = {};
};

// Deals a hand from a freshly shuffled deck, holds what the advice says,
// draws and answers the credits paid for that many coins.
int PlayAdvisedHand(int variant, int coins, LogicalDeck& deck, VideoPokerAI& ai,
                    VideoPokerHand* out = nullptr);
