// The poker room's 52 table cards and the deck that shuffles them with a random
// generator of its own. A card's number is suit index x 13 + rank index (suits
// spades, clubs, diamonds, hearts; ranks ace, two .. king); the poker players
// turn it into a PokerCard with ToPokerCard and sort their cards by sort rank.
// Each card shows itself on the table through a CardView, made on first need.
#pragma once
#include "data/DataIds.h"
#include "games/poker/PokerCard.h"
#include "zellib/platform/Random.h"
#include "zellib/zelList.h"
#include "zellib/zelObject.h"

#include <cstdint>
#include <memory>

class CardView;

class Card : public zelObject {
public:
    // The card pictures: cel n of the picture is the face of card n, cel 52
    // a blank face, cel 53 the back.
    static constexpr int32_t kPicture = PIC_POKER_CARDS;
    static constexpr int32_t kBlankCel = 52;
    static constexpr int32_t kBackCel = 53;
    // Drawing priorities on the table: face-up cards, and backs kept below them.
    static constexpr int32_t kFrontPriority = 100;
    static constexpr int32_t kBelowPriority = 9;

    Card() = default;
    // Deletes the view.
    ~Card() override;
    Card(const Card&) = delete;
    Card& operator=(const Card&) = delete;

    void SetNumber(int32_t lNumber) { m_lNumber = lNumber; }
    int32_t GetNumber() const { return m_lNumber; }
    void SetSortRank(int32_t lSortRank) { m_lSortRank = lSortRank; }
    int32_t GetSortRank() const { return m_lSortRank; }

    // Makes the view when there is none; hidden, on the card picture at cel 0,
    // and placed in the shell's main plane (unless given another plane first).
    // The dealer calls it before the card is first shown.
    void CreateView();
    // The face, drawn with the face-up cards.
    void ShowFace();
    // The back, with the face-up cards when bFront is set, else below them.
    void ShowBack(bool bFront);
    CardView* GetView() const { return m_pView; }

    // The poker engine's card for a table card number 0 .. 51; the empty card outside.
    static PokerCard ToPokerCard(int32_t lNumber);

private:
    CardView* m_pView = nullptr; // owned
    int32_t m_lSortRank = 0;
    int32_t m_lNumber = 0;
};

// The list of the 52 cards in deck order. It owns them, though a list does not:
// the destructor deletes every card.
class Deck : public zelList {
public:
    // The variant decides the aces' sort rank (0 in the lowball variants 6 and 13, else 13).
    explicit Deck(int32_t lVariant);
    ~Deck() override;
    Deck(const Deck&) = delete;
    Deck& operator=(const Deck&) = delete;

    void InitCards();
    // Five passes of a uniform shuffle on the deck's own generator. The game
    // resets its count of dealt cards with it.
    void Shuffle();

    // The card at a deck position, none outside 0 .. Size() - 1.
    Card* At(int32_t lIndex) const { return static_cast<Card*>(zelList::At(lIndex)); }
    Random& GetRandom() { return *m_pRandom; }
    // A second list of cards for the game's use; it owns none of them.
    zelList* GetSecondList() const { return m_pSecondList.get(); }

private:
    int32_t m_lVariant;
    std::unique_ptr<Random> m_pRandom;
    std::unique_ptr<zelList> m_pSecondList;
};
