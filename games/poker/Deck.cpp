/*
 * Makes the 52 cards, numbers them, shuffles their order and turns a number into a picture cel or
 * an engine card. InitCards numbers cards by their present position, so calling it after a shuffle
 * renumbers them where they lie.
 */
#include "games/poker/Deck.h"

#include "games/poker/CardView.h"
#include "games/poker/PokerGame.h"

#include <ctime>

Card::~Card() {
    delete m_pView;
}

void Card::CreateView() {
    if (!m_pView) m_pView = new CardView;
    m_pView->Hide();
    m_pView->SetView(kPicture);
    m_pView->SetCel(0);
    m_pView->Init();
}

void Card::ShowFace() {
    // A card shown before it was dealt still gets its view rather than nothing.
    if (!m_pView) CreateView();
    m_pView->SetView(kPicture);
    m_pView->SetCel(m_lNumber);
    m_pView->SetPriority(kFrontPriority);
    m_pView->Show();
}

void Card::ShowBack(bool bFront) {
    if (!m_pView) CreateView();
    m_pView->SetView(kPicture);
    m_pView->SetCel(kBackCel);
    m_pView->SetPriority(bFront ? kFrontPriority : kBelowPriority);
    m_pView->Show();
}

PokerCard Card::ToPokerCard(int32_t lNumber) {
    if (lNumber < 0 || lNumber > 51) return PokerCard();
    static constexpr PokerSuit suits[4] = {SpadesSuit, ClubsSuit, DiamondsSuit, HeartsSuit};
    // Rank index 0 is the ace, and 1 to 12 become engine ranks 0 to 11. Card 14 has rank index 1,
    // so engine rank 0, and suit index 1, clubs.
    int32_t lRankIndex = lNumber % 13;
    PokerRank pcr = lRankIndex == 0 ? AceRank : PokerRank{uint8_t(lRankIndex - 1)};
    return PokerCard(pcr, suits[lNumber / 13]);
}

Deck::Deck(int32_t lVariant)
    : m_lVariant(lVariant), m_pRandom(std::make_unique<Random>(0)),
      m_pSecondList(std::make_unique<zelList>()) {
    m_pRandom->SetSeed(uint32_t(std::time(nullptr)));
    for (int i = 0; i < 52; ++i)
        AddToFront(new Card);
    InitCards();
}

Deck::~Deck() {
    // Each card leaves the list before it is deleted, so the list never holds a dead pointer.
    while (Card* pCard = At(0)) {
        Remove(pCard);
        delete pCard;
    }
}

void Deck::InitCards() {
    const bool bAceLow = m_lVariant == 6 || m_lVariant == 13;
    for (int32_t s = 0; s < 4; ++s)
        for (int32_t i = 0; i < 13; ++i) {
            Card* pCard = At(s * 13 + i);
            if (!pCard) continue;
            pCard->SetNumber(s * 13 + i);
            pCard->SetSortRank(i == 0 ? (bAceLow ? 0 : 13) : i);
        }
}

void Deck::Shuffle() {
    const int32_t n = Size();
    for (int pass = 0; pass < 5; ++pass)
        for (int32_t i = n - 1; i >= 1; --i) {
            // The bound i + 1 counts position i itself, so a card may stay put, as a uniform
            // shuffle needs.
            int32_t j = int32_t(m_pRandom->Get(uint32_t(i + 1)));
            Card* pI = At(i);
            SetAt(i, At(j));
            SetAt(j, pI);
        }
    // Shuffling some other deck must not reset the game's count.
    if (pokerGame && pokerGame->GetDeck() == this) pokerGame->ResetDeckPosition();
}
