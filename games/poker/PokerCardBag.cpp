/*
 * Keeps cards as bits, bit r of a suit's mask standing for rank r, and bugs and wild cards as
 * plain counts. Adding, removing and looking up all split on the rank nibble first, so the special
 * cards never reach the suit masks. The bag must be filled or cleared before use, because 0xFFFF
 * in the spades mask marks a bag nobody has set, and most methods check for it. The taking methods
 * empty the bag as they go, while GetCardsInOrder lists the same sequence and leaves it untouched.
 */
#include "games/poker/PokerCardBag.h"

#include "games/poker/PokerHand.h"
#include "zellib/platform/Assert.h"

#include <bit>

void PokerCardBag::SetFullDeck() {
    // Thirteen set bits, two (bit 0) to ace (bit 12), in each suit; the deck starts without bugs
    // and wild cards.
    usSpades = usHearts = usDiamonds = usClubs = 0x1FFFu;
    ucBugs = ucWilds = 0;
}

void PokerCardBag::Clear() {
    usSpades = usHearts = usDiamonds = usClubs = 0;
    ucBugs = ucWilds = 0;
}

uint16_t& PokerCardBag::GetSuitMask(PokerCard pc) {
    switch (pc.ucSuitAndRank & 0xF0u) {
    case 0x40:
        return usSpades;
    case 0x30:
        return usHearts;
    case 0x20:
        return usDiamonds;
    case 0x10:
        return usClubs;
    }
    ZEL_ASSERT_EXPR("(pc.GetSuit() == SpadesSuit) || (pc.GetSuit() == HeartsSuit) || (pc.GetSuit() == "
                    "DiamondsSuit) || (pc.GetSuit() == ClubsSuit)");
    // A reference has to be returned even for a byte without an ordinary suit, such as the empty
    // card 0xFF, so clubs stands in after the report.
    return usClubs;
}

const uint16_t& PokerCardBag::GetSuitMask(PokerCard pc) const {
    return const_cast<PokerCardBag*>(this)->GetSuitMask(pc);
}

void PokerCardBag::AddCard(PokerCard pc) {
    ZEL_ASSERT(usSpades != 0xFFFFu);
    uint8_t r = pc.ucSuitAndRank & 0x0Fu;
    if (r == WildRank.ucRank) {
        ++ucWilds;
    } else if (r == BugRank.ucRank) {
        ZEL_ASSERT(ucBugs <= 0x1u);
        ++ucBugs;
    } else if (r <= AceRank.ucRank) {
        // The ace of spades 0x4C sets bit 12, 0x1000. A card already present changes nothing,
        // whereas each further bug or wild card raises its count.
        GetSuitMask(pc) |= uint16_t(1u << r);
    } else {
        GetSuitMask(pc); // reports the card that belongs to no suit
    }
}

void PokerCardBag::AddHand(const PokerHand& ph) {
    ZEL_ASSERT(usSpades != 0xFFFFu);
    for (short i = 0; i < ph.Size(); ++i)
        AddCard(ph.GetCard(i));
}

void PokerCardBag::RemoveCard(PokerCard pc) {
    ZEL_ASSERT(usSpades != 0xFFFFu);
    uint8_t r = pc.ucSuitAndRank & 0x0Fu;
    if (r == WildRank.ucRank) {
        // The check doubles as the guard: an empty count is reported and left at 0 instead of
        // wrapping to 255.
        if (ZEL_ASSERT(ucWilds)) --ucWilds;
    } else if (r == BugRank.ucRank) {
        if (ZEL_ASSERT(ucBugs)) --ucBugs;
    } else if (r <= AceRank.ucRank) {
        GetSuitMask(pc) &= uint16_t(~(1u << r));
    } else {
        GetSuitMask(pc); // reports the card that belongs to no suit
    }
}

void PokerCardBag::RemoveHand(const PokerHand& ph) {
    ZEL_ASSERT(usSpades != 0xFFFFu);
    for (short i = 0; i < ph.Size(); ++i)
        RemoveCard(ph.GetCard(i));
}

bool PokerCardBag::ContainsCard(PokerCard pc) const {
    ZEL_ASSERT(usSpades != 0xFFFFu);
    uint8_t r = pc.ucSuitAndRank & 0x0Fu;
    if (r == WildRank.ucRank) return ucWilds != 0;
    if (r == BugRank.ucRank) return ucBugs != 0;
    // An empty card is simply not in the bag; leaving here keeps GetSuitMask from reporting it.
    if (r > AceRank.ucRank) return false;
    return (GetSuitMask(pc) >> r & 1u) != 0;
}

bool PokerCardBag::TakeNextCard(PokerCard& pcOut) {
    ZEL_ASSERT(usSpades != 0xFFFFu);
    uint16_t* masks[4] = {&usSpades, &usHearts, &usDiamonds, &usClubs};
    for (int s = 0; s < 4; ++s) {
        uint16_t m = *masks[s] & 0x1FFFu;
        if (m) {
            // The lowest set bit is the lowest rank left: a mask of 0x1004 gives bit 2, a four,
            // and leaves 0x1000, the ace.
            int r = std::countr_zero(m);
            *masks[s] &= uint16_t(~(1u << r));
            pcOut.SetSuit(PokerSuitsInOrder[s]);
            pcOut.SetRank(PokerRank{uint8_t(r)});
            return true;
        }
    }
    if (ucBugs) {
        --ucBugs;
        pcOut = PokerCard(BugRank, BugSuit);
        return true;
    }
    if (ucWilds) {
        --ucWilds;
        pcOut = PokerCard(WildRank, WildSuit);
        return true;
    }
    return false;
}

// Sets only the rank of pcOut, so the caller provides its suit. With no card left in the mask,
// pcOut keeps what it held.
void PokerCardBag::TakeLowestOfSuit(uint16_t& usSuitBag, PokerCard& pcOut) {
    ZEL_ASSERT(usSpades != 0xFFFFu);
    ZEL_ASSERT(usSuitBag != 0x0000u);
    uint16_t m = usSuitBag & 0x1FFFu;
    if (!ZEL_ASSERT(m != 0)) return;
    int r = std::countr_zero(m);
    pcOut.SetRank(PokerRank{uint8_t(r)});
    usSuitBag &= uint16_t(~(1u << r));
}

int PokerCardBag::GetCardsInOrder(uint8_t* pucOut, int nMax) const {
    const uint16_t masks[4] = {usSpades, usHearts, usDiamonds, usClubs};
    int n = 0;
    for (int s = 0; s < 4; ++s) {
        uint8_t suit = PokerSuitsInOrder[s].ucSuit;
        // m & (m - 1) drops the lowest set bit, so each pass yields the next rank up. Spades
        // 0x1001 come out as 0x40 and 0x4C, the two and the ace.
        for (uint16_t m = masks[s] & 0x1FFFu; m && n < nMax; m &= uint16_t(m - 1))
            pucOut[n++] = uint8_t(suit | std::countr_zero(m));
    }
    for (int i = 0; i < ucBugs && n < nMax; ++i)
        pucOut[n++] = PokerBugByte;
    for (int i = 0; i < ucWilds && n < nMax; ++i)
        pucOut[n++] = PokerWildByte;
    return n;
}

int PokerCardBag::CountCards() const {
    return std::popcount(unsigned(usSpades & 0x1FFFu)) + std::popcount(unsigned(usHearts & 0x1FFFu)) +
           std::popcount(unsigned(usDiamonds & 0x1FFFu)) + std::popcount(unsigned(usClubs & 0x1FFFu)) +
           ucBugs + ucWilds;
}
