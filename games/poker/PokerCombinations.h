// Walks all k-element subsets of n objects by index, in lexicographic order:
//     PokerCombinations pc(n, k); while (pc.Next()) { ... pc.GetIndex(i) ... }
#pragma once
#include <cstdint>

class PokerCombinations {
public:
    PokerCombinations(int32_t lObjectsAvailableIn, int32_t lGetHowManyIn);
    ~PokerCombinations();
    PokerCombinations(const PokerCombinations&) = delete;
    PokerCombinations& operator=(const PokerCombinations&) = delete;

    bool Next();
    int32_t GetIndex(int32_t lIndex) const;

private:
    int32_t lObjectsAvailable;
    int32_t lGetHowMany;
    // plIndices[0] == -1 until the first subset has been produced.
    int32_t* plIndices;
};
