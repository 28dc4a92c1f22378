/*
 * Walks through every way to choose k of n objects, as ascending index lists in dictionary order.
 * Next must be called once before the first subset can be read with GetIndex, and again for each
 * later one until it answers false. For 2 of 4 the subsets are 01, 02, 03, 12, 13, 23.
 */
#include "games/poker/PokerCombinations.h"

#include "games/poker/PokerAssert.h"

#include <cstddef>
#include <new>

PokerCombinations::PokerCombinations(int32_t lObjectsAvailableIn, int32_t lGetHowManyIn)
    : lObjectsAvailable(lObjectsAvailableIn), lGetHowMany(lGetHowManyIn), plIndices(nullptr) {
    ZEL_ASSERT(lObjectsAvailableIn > 0);
    ZEL_ASSERT(lGetHowManyIn > 0);
    ZEL_ASSERT(lObjectsAvailableIn >= lGetHowManyIn);
    // A k outside 1 .. n would produce subsets the callers cannot index.
    if (lGetHowMany < 1 || lGetHowMany > lObjectsAvailable) lGetHowMany = 0;
    if (lGetHowMany > 0) {
        plIndices = new (std::nothrow) int32_t[size_t(lGetHowMany)];
        ZEL_ASSERT(plIndices);
    }
    if (plIndices) {
        for (int32_t i = 0; i < lGetHowMany; ++i)
            plIndices[i] = 0;
        // -1 in the first place means not started; Next turns it into 0, 1, 2 and so on.
        plIndices[0] = -1;
    }
}

PokerCombinations::~PokerCombinations() {
    delete[] plIndices;
}

bool PokerCombinations::Next() {
    // A bad k or a failed allocation leaves no array, so the walk is empty.
    if (!plIndices) return false;
    if (plIndices[0] == -1) {
        for (int32_t i = 0; i < lGetHowMany; ++i)
            plIndices[i] = i;
        return true;
    }
    int32_t lPos = lGetHowMany - 1;
    while (lPos >= 0) {
        // Finds the rightmost index that can still grow without hitting its neighbour or n. For 3
        // of 5 at 0 3 4, the 4 and the 3 are stuck, so 0 becomes 1 and the rest restart as 2 3.
        int32_t lLimit = lPos == lGetHowMany - 1 ? lObjectsAvailable : plIndices[lPos + 1];
        if (plIndices[lPos] + 1 != lLimit) break;
        --lPos;
    }
    // The last subset stays in place, so further calls keep answering false.
    if (lPos < 0) return false;
    ++plIndices[lPos];
    for (int32_t lIndex = lPos + 1; lIndex < lGetHowMany; ++lIndex) {
        plIndices[lIndex] = plIndices[lIndex - 1] + 1;
        POKER_ASSERT(plIndices[lIndex] < lObjectsAvailable, "plIndices[lIndex]<lObjectsAvailable");
    }
    return true;
}

int32_t PokerCombinations::GetIndex(int32_t lIndex) const {
    if (!plIndices) {
        ZEL_ASSERT_EXPR("plIndices");
        return 0;
    }
    ZEL_ASSERT(plIndices[0] != -1L);
    if (!POKER_ASSERT(lIndex >= 0, "lIndex>=0") || !POKER_ASSERT(lIndex < lGetHowMany, "lIndex<lGetHowMany"))
        return 0;
    return plIndices[lIndex];
}
