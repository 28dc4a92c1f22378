/*
 * Stores a hand as a heap array of one-byte cards and answers questions about the ranks and suits
 * in it. Joining and subtracting go through AddCard and RemoveCard, which keep the size within the
 * capacity; removal fills the hole from the end, so positions aren't stable. The counting methods
 * read the rank from a byte's low four bits and the suit from its high four. Evaluate and
 * GetBestFiveCards hand the same bytes to PokerEvaluator, and its keys are compared upward for a
 * high hand and downward for a low one.
 */
#include "games/poker/PokerHand.h"

#include "games/poker/PokerAssert.h"
#include "games/poker/PokerCombinations.h"
#include "games/poker/PokerEvaluator.h"

#include <algorithm>
#include <cstring>
#include <new>

// Rounds up to a multiple of 7: 1 card gives room for 7, 8 cards for 14. It overwrites the pointer
// without freeing the old array, so callers release or save that first. On failure the pointer is
// null and the capacity 0, and shSize is left for the caller to correct.
bool PokerHand::Allocate(short shCards) {
    short shCap = short((shCards + 6) / 7 * 7);
    ppcCardsInHand = new (std::nothrow) PokerCard[size_t(shCap)];
    if (!ZEL_ASSERT(ppcCardsInHand)) {
        shCapacity = 0;
        return false;
    }
    shCapacity = shCap;
    return true;
}

// Capacity follows the other hand's size, not its capacity. If storage can't be had, the copy is
// an empty hand.
PokerHand::PokerHand(const PokerHand& phOther) : shSize(phOther.shSize) {
    if (shSize > 0 && Allocate(shSize)) {
        // The card count serves as the byte count, which holds only while a PokerCard is one byte.
        std::memcpy(ppcCardsInHand, phOther.ppcCardsInHand, size_t(shSize));
    } else {
        shSize = 0;
    }
}

PokerHand& PokerHand::operator=(const PokerHand& phOther) {
    // Without this test FreeCards would destroy the source before it is copied.
    if (this == &phOther) return *this;
    FreeCards();
    shSize = phOther.shSize;
    if (shSize > 0 && Allocate(shSize)) {
        std::memcpy(ppcCardsInHand, phOther.ppcCardsInHand, size_t(shSize));
    } else {
        shSize = 0;
    }
    return *this;
}

PokerHand::~PokerHand() {
    FreeCards();
}

// Can be called repeatedly, since deleting a null pointer does nothing.
void PokerHand::FreeCards() {
    delete[] ppcCardsInHand;
    ppcCardsInHand = nullptr;
    shSize = 0;
    shCapacity = 0;
}

PokerCard PokerHand::GetCard(short shIndex) const {
    if (!ZEL_ASSERT(shIndex >= 0 && shIndex < shSize)) return PokerCard();
    return ppcCardsInHand[shIndex];
}

bool PokerHand::ContainsCard(PokerCard pc) const {
    for (short i = 0; i < shSize; ++i)
        if (ppcCardsInHand[i] == pc) return true;
    return false;
}

// A card may be in a hand once; only the bug and the wild card may repeat.
void PokerHand::AddCard(PokerCard pcAdd) {
    POKER_ASSERT(!ContainsCard(pcAdd) || (pcAdd == PokerCard(BugRank, BugSuit)) ||
                     (pcAdd == PokerCard(WildRank, WildSuit)),
                 "!ContainsCard(pcAdd) || (pcAdd == PokerCard(BugRank,BugSuit)) || (pcAdd == "
                 "PokerCard(WildRank,WildSuit))");
    if (shSize == shCapacity) {
        // Grow in blocks of 7; an emptied hand keeps its storage for reuse.
        PokerCard* ppcOld = ppcCardsInHand;
        short shOldCap = shCapacity;
        ppcCardsInHand = nullptr;
        // On failure the old array and capacity are put back, and the hand stays whole but without
        // the new card.
        if (!Allocate(short(shSize + 1))) {
            ppcCardsInHand = ppcOld;
            shCapacity = shOldCap;
            ZEL_ASSERT_EXPR("ppcNew");
            return;
        }
        if (ppcOld) std::memcpy(ppcCardsInHand, ppcOld, size_t(shSize));
        delete[] ppcOld;
    }
    ppcCardsInHand[shSize++] = pcAdd;
}

// Takes out the first match and moves the last card into its place: removing B from A B C D leaves
// A D C. A loop that removes by index must look at the same index again.
void PokerHand::RemoveCard(PokerCard pcRemove) {
    short nIndex = 0;
    while (nIndex < shSize && !(ppcCardsInHand[nIndex] == pcRemove))
        ++nIndex;
    if (!POKER_ASSERT(nIndex < shSize, "nIndex<shSize")) return;
    if (nIndex != shSize - 1) ppcCardsInHand[nIndex] = ppcCardsInHand[shSize - 1];
    --shSize;
}

PokerHand PokerHand::operator+(const PokerHand& phRHS) const {
    PokerHand phResult(phRHS);
    phResult += *this;
    return phResult;
}

PokerHand& PokerHand::operator+=(const PokerHand& phOther) {
    // Adding a hand to itself works from a copy, because shSize would otherwise grow with each
    // added card and the loop would never reach its end.
    if (this == &phOther) {
        PokerHand phCopy(phOther);
        return *this += phCopy;
    }
    for (short i = 0; i < phOther.shSize; ++i)
        AddCard(phOther.ppcCardsInHand[i]);
    return *this;
}

PokerHand PokerHand::operator-(const PokerHand& phRHS) const {
    PokerHand phResult(*this);
    phResult -= phRHS;
    return phResult;
}

// Cards that aren't in this hand are skipped, so RemoveCard's assertion isn't raised for them.
// Each listed card takes out one match, which matters for repeated bugs or wild cards.
PokerHand& PokerHand::operator-=(const PokerHand& phOther) {
    if (this == &phOther) {
        Clear();
        return *this;
    }
    for (short i = 0; i < phOther.shSize; ++i)
        if (ContainsCard(phOther.ppcCardsInHand[i])) RemoveCard(phOther.ppcCardsInHand[i]);
    return *this;
}

short PokerHand::GetMostOfOneSuit() const {
    short ash[4] = {0, 0, 0, 0};
    for (short i = 0; i < shSize; ++i) {
        uint8_t uc = Bytes()[i];
        // Counts ranks 0 to 12 with a suit code of 1 to 4 in the high bits; other cards, such as
        // the bug, belong to no suit here.
        if ((uc & 0x0F) <= 12 && uc >= 0x10 && uc < 0x50) ++ash[PokerSuitIndex(uc & 0xF0)];
    }
    short shReturn = *std::max_element(ash, ash + 4);
    POKER_ASSERT((shSize == 0) || (shReturn > 0), "(shSize == 0) || (shReturn > 0)");
    return shReturn;
}

// Counts the missing ranks between the lowest and the highest held, once with the ace high and
// once with it low, and takes the smaller. 5 6 8 9 gives 1, for the seven. Pairs don't count
// twice.
short PokerHand::GetStraightGaps() const {
    if (shSize == 0) return 0;
    bool noted[15] = {};
    bool bAce = false;
    for (short i = 0; i < shSize; ++i) {
        PokerRank r{uint8_t(Bytes()[i] & 0x0F)};
        if (r.ucRank > WildRank.ucRank) continue;
        noted[r.GetHighValue().ucValue] = true;
        if (r == AceRank) {
            noted[1] = true;
            bAce = true;
        }
    }
    auto gaps = [&](int from, int to) {
        int sum = 0, prev = 0;
        for (int v = from; v <= to; ++v) {
            if (!noted[v]) continue;
            // prev is 0 until the first held rank, so ranks missing below it add nothing.
            if (prev) sum += v - 1 - prev;
            prev = v;
        }
        return sum;
    };
    int shResult = std::min(gaps(2, 14), gaps(1, 13));
    // A gapless run with an ace can grow at one end only, so it counts as having one gap: A 2 3 4
    // gives 9 high and 0 low, and the result is 1.
    if (shResult == 0 && bAce) shResult = 1;
    return short(shResult);
}

// The ace is marked at both 1 and 14, but runs don't wrap: Q K A 2 gives 3, not 4.
short PokerHand::GetLongestRun() const {
    bool present[15] = {};
    for (short i = 0; i < shSize; ++i) {
        uint8_t r = Bytes()[i] & 0x0F;
        if (r > AceRank.ucRank) continue;
        present[r + 2] = true;
        if (r == AceRank.ucRank) present[1] = true;
    }
    int longest = 0, run = 0;
    for (int v = 1; v <= 14; ++v) {
        run = present[v] ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return short(longest);
}

// Answers whether at most shAllowed cards lie above the limit. Pairs count twice, and ranks past
// the ace are left out.
bool PokerHand::CountAboveLowValue(short shLimit, short shAllowed) const {
    int n = 0;
    for (short i = 0; i < shSize; ++i) {
        PokerRank r{uint8_t(Bytes()[i] & 0x0F)};
        if (r.ucRank > AceRank.ucRank) continue;
        if (r.GetLowValue().ucValue > shLimit) ++n;
    }
    return n <= shAllowed;
}

PokerHandValue& PokerHand::Evaluate(PokerHandValue& phv, bool bHighValue, bool bAllowAceHigh,
                                    bool bAllowAceLow, bool bAllowStraightsAndFlushes, bool bAllowFourFlush,
                                    bool bAllowTigers, bool bAllowDogs) const {
    // The flags are filled by position and are all bool, so two swapped ones would still compile.
    PokerEvalFlags f{bHighValue,      bAllowAceHigh, bAllowAceLow, bAllowStraightsAndFlushes,
                     bAllowFourFlush, bAllowTigers,  bAllowDogs};
    phv = PokerEvaluator::ToValue(PokerEvaluator::Evaluate(Bytes(), shSize, f));
    return phv;
}

PokerHand& PokerHand::GetBestFiveCards(PokerHand& phOut, bool bHighValue, bool bAllowAceHigh,
                                       bool bAllowAceLow, bool bAllowStraightsAndFlushes,
                                       bool bAllowFourFlush, bool bAllowTigers, bool bAllowDogs) const {
    // Five cards or fewer are copied as they are, without evaluation.
    if (shSize <= 5) {
        phOut = *this;
        return phOut;
    }
    PokerEvalFlags f{bHighValue,      bAllowAceHigh, bAllowAceLow, bAllowStraightsAndFlushes,
                     bAllowFourFlush, bAllowTigers,  bAllowDogs};
    uint32_t best = bHighValue ? PokerEvaluator::kLowestHighKey : PokerEvaluator::kWorstKey;
    int bestIdx[5] = {0, 1, 2, 3, 4};
    PokerCombinations pc(shSize, 5);
    while (pc.Next()) {
        uint8_t sel[5];
        int idx[5];
        for (int i = 0; i < 5; ++i)
            idx[i] = pc.GetIndex(i), sel[i] = Bytes()[idx[i]];
        uint32_t k = PokerEvaluator::Evaluate(sel, 5, f);
        // Strict comparison keeps the first of equal selections. Seven cards mean 21 selections,
        // each evaluated in full.
        if (bHighValue ? k > best : k < best) {
            best = k;
            std::copy(idx, idx + 5, bestIdx);
        }
    }
    // Built apart from phOut, so the caller may pass this same hand as the output.
    PokerHand phBest;
    for (int i = 0; i < 5; ++i)
        phBest.AddCard(ppcCardsInHand[bestIdx[i]]);
    phOut = phBest;
    return phOut;
}
