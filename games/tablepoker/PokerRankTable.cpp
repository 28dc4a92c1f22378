/*
 * Precomputes the strength of every five-card and three-card hand from a 52-card deck, so that
 * later ranking is a single array read. Each table is filled on first request and kept; a reader
 * must index it with the same HandIndex function that the builder used.
 */
#include "games/tablepoker/PokerRankTable.h"

#include "games/tablepoker/CaribbeanStudState.h"
#include "games/tablepoker/LetItRideState.h"
#include "games/tablepoker/PokerRanker.h"
#include "games/tablepoker/ThreeCardPokerState.h"

#include <vector>

namespace {

std::vector<uint32_t> BuildFive() {
    std::vector<uint32_t> table(Choose(52, 5));
    ForEachFiveCardHand([&](const int* ids, uint32_t index) {
        CardValue h[5];
        for (int i = 0; i < 5; ++i)
            h[i] = CardFromIndex(ids[i]);
        uint32_t v = GetPokerHandStrength(h, 5);
        // The strength keeps the low 24 bits, the settlement category starts at bit 24, and the
        // qualify flag is added on top.
        v |= uint32_t(LetItRideSettlementCategory(h)) << 24;
        if (!CaribbeanDealerQualifies(h)) v |= RANK_TABLE_NO_QUALIFY;
        table[index] = v;
    });
    return table;
}

std::vector<uint32_t> BuildThree() {
    std::vector<uint32_t> table(Choose(52, 3));
    CardValue h[3];
    int ids[3];
    for (ids[2] = 2; ids[2] < 52; ++ids[2])
        for (ids[1] = 1; ids[1] < ids[2]; ++ids[1])
            for (ids[0] = 0; ids[0] < ids[1]; ++ids[0]) {
                for (int i = 0; i < 3; ++i)
                    h[i] = CardFromIndex(ids[i]);
                uint32_t v = ThreeCardStrength(h);
                if (!ThreeCardDealerQualifies(h)) v |= RANK_TABLE_NO_QUALIFY;
                table[HandIndex3(ids)] = v;
            }
    return table;
}

} // namespace

// Ids rise strictly within a hand, so each combination is visited once, starting with 0, 1, 2, 3,
// 4. The pointer refers to the loop's own array and is good only during the call.
void ForEachFiveCardHand(const std::function<void(const int* ids, uint32_t index)>& visit) {
    int ids[5];
    for (ids[4] = 4; ids[4] < 52; ++ids[4])
        for (ids[3] = 3; ids[3] < ids[4]; ++ids[3])
            for (ids[2] = 2; ids[2] < ids[3]; ++ids[2])
                for (ids[1] = 1; ids[1] < ids[2]; ++ids[1])
                    for (ids[0] = 0; ids[0] < ids[1]; ++ids[0])
                        visit(ids, HandIndex5(ids));
}

const uint32_t* GetFiveCardTable() {
    static const std::vector<uint32_t> table = BuildFive();
    return table.data();
}

const uint32_t* GetThreeCardTable() {
    static const std::vector<uint32_t> table = BuildThree();
    return table.data();
}

uint32_t ThreeCardStrength(const CardValue* three) {
    PokerRanking r = EvaluatePokerHand(three, 3);
    // Reorders the evaluator's categories for three cards; one out of range counts as 0. Category
    // 4 with keys 9, 8, 7 gives 0x5987, so plain integer comparison ranks category first, then
    // keys.
    static const uint32_t order[11] = {0, 1, 2, 0, 5, 4, 3, 0, 0, 6, 0};
    uint32_t v = order[r.category < 0 || r.category > 10 ? 0 : r.category] << 12;
    for (int i = 0; i < 3; ++i)
        if (r.keys[i] > 0) v |= uint32_t(r.keys[i]) << (8 - 4 * i);
    return v;
}
