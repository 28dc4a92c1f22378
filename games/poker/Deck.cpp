#include "games/poker/Deck.h"

#include <ctime>
#include <utility>

PokerCard Card::ToPokerCard(int32_t lNumber) {
    if (lNumber < 0 || lNumber > 51) return PokerCard();
    static constexpr PokerSuit suits[4] = {SpadesSuit, ClubsSuit, DiamondsSuit, HeartsSuit};
    int32_t lRankIndex = lNumber % 13;
    PokerRank pcr = lRankIndex == 0 ? AceRank : PokerRank{uint8_t(lRankIndex - 1)};
    return PokerCard(pcr, suits[lNumber / 13]);
}

Deck::Deck(int32_t lVariant) : m_lVariant(lVariant), m_pRandom(std::make_unique<Random>(0)) {
    m_pRandom->SetSeed(uint32_t(std::time(nullptr)));
    m_cards.reserve(52);
    for (int i = 0; i < 52; ++i) m_cards.insert(m_cards.begin(), new Card);
    InitCards();
}

Deck::~Deck() {
    for (Card* pCard : m_cards) delete pCard;
    m_cards.clear();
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
            int32_t j = int32_t(m_pRandom->Get(uint32_t(i + 1)));
            std::swap(m_cards[size_t(i)], m_cards[size_t(j)]);
        }
}

Card* Deck::At(int32_t lIndex) const {
    if (lIndex < 0 || lIndex >= Size()) return nullptr;
    return m_cards[size_t(lIndex)];
}
