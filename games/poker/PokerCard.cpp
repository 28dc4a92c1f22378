/*
 * Packs a card into one byte, suit in the high nibble and rank in the low one, and converts ranks
 * to the values they count for and back. Value is rank plus two, so a two is rank 0 and value 2;
 * the ace alone has two values, 14 high and 1 low. A failed check is logged and the work still
 * goes on with the byte as it is.
 */
#include "games/poker/PokerCard.h"

#include "zellib/platform/Assert.h"

PokerValue PokerRank::GetHighValue() const {
    if (ucRank < AceRank.ucRank) return PokerValue{uint8_t(ucRank + 2)};
    return AceHighValue;
}

PokerValue PokerRank::GetLowValue() const {
    // Order matters: rank 14 is the wild card and counts as a king here, while the bug, rank 13,
    // falls through to the low ace.
    if (ucRank == WildRank.ucRank) return KingValue;
    if (ucRank < AceRank.ucRank) return PokerValue{uint8_t(ucRank + 2)};
    return AceLowValue;
}

PokerRank PokerValue::GetRank() const {
    ZEL_ASSERT(*this != EmptyValue);
    if (*this == AceLowValue) return AceRank;
    // The high ace needs no case of its own: 14 - 2 = 12, the ace's rank.
    return PokerRank{uint8_t(ucValue - 2)};
}

void PokerCard::Set(PokerRank pcr, PokerSuit pcs) {
    ZEL_ASSERT(((pcr.ucRank != WildRank.ucRank) && (pcs.ucSuit != WildSuit.ucSuit)) ||
               ((pcr.ucRank == WildRank.ucRank) && (pcs.ucSuit == WildSuit.ucSuit)));
    ZEL_ASSERT(((pcr.ucRank != BugRank.ucRank) && (pcs.ucSuit != BugSuit.ucSuit)) ||
               ((pcr.ucRank == BugRank.ucRank) && (pcs.ucSuit == BugSuit.ucSuit)));
    ucSuitAndRank = uint8_t(pcs.ucSuit + pcr.ucRank);
}

void PokerCard::SetSuit(PokerSuit pcs) {
    ZEL_ASSERT(pcs.ucSuit != WildSuit.ucSuit);
    ZEL_ASSERT(pcs.ucSuit != BugSuit.ucSuit);
    // The rank nibble is kept, so an empty card 0xFF given spades becomes 0x4F and stays invalid
    // until SetRank fills the other half.
    ucSuitAndRank = uint8_t((ucSuitAndRank & 0x0Fu) | (pcs.ucSuit & 0xF0u));
}

void PokerCard::SetRank(PokerRank pcr) {
    ZEL_ASSERT(pcr.ucRank != WildRank.ucRank);
    ZEL_ASSERT(pcr.ucRank != BugRank.ucRank);
    ucSuitAndRank = uint8_t((ucSuitAndRank & 0xF0u) | (pcr.ucRank & 0x0Fu));
}

PokerSuit PokerCard::GetSuit() const {
    ZEL_ASSERT((ucSuitAndRank & 0x0Fu) != 0x0Fu);
    ZEL_ASSERT((ucSuitAndRank & 0xF0u) != 0xF0u);
    return PokerSuit{uint8_t(ucSuitAndRank & 0xF0u)};
}

PokerRank PokerCard::GetRank() const {
    ZEL_ASSERT((ucSuitAndRank & 0x0Fu) != 0x0Fu);
    ZEL_ASSERT((ucSuitAndRank & 0xF0u) != 0xF0u);
    return PokerRank{uint8_t(ucSuitAndRank & 0x0Fu)};
}

bool PokerCard::operator==(const PokerCard& pcRHS) const {
    ZEL_ASSERT((ucSuitAndRank & 0x0Fu) != 0x0Fu);
    ZEL_ASSERT((ucSuitAndRank & 0xF0u) != 0xF0u);
    ZEL_ASSERT((pcRHS.ucSuitAndRank & 0x0Fu) != 0x0Fu);
    ZEL_ASSERT((pcRHS.ucSuitAndRank & 0xF0u) != 0xF0u);
    return ucSuitAndRank == pcRHS.ucSuitAndRank;
}
