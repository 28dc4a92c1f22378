// Every five-card and three-card hand's value in one table, indexed by the
// hand's combination number, so that exact enumerations look a hand up instead
// of ranking it. The values come from the ranker and the games' own rules.
#pragma once
#include "shell/LogicalDeck.h"

#include <cstdint>
#include <functional>

// 0-51 for the 52 cards of the ace-high deck.
inline int CardIndex(CardValue card) {
    return (GetSuit(card) - 1) * 13 + GetRank(card) - 2;
}
inline CardValue CardFromIndex(int index) {
    return MakeCard(index % 13 + 2, index / 13 + 1);
}

// C(n, k) for n 0-52 and k 0-5, made at compile time.
struct ChooseTable {
    uint32_t c[53][6] = {};
    constexpr ChooseTable() {
        for (int n = 0; n <= 52; ++n) {
            c[n][0] = 1;
            for (int k = 1; k <= 5; ++k)
                c[n][k] = n == 0 ? 0 : c[n - 1][k - 1] + c[n - 1][k];
        }
    }
};
inline constexpr ChooseTable kChoose{};
inline uint32_t Choose(int n, int k) {
    return n >= 0 && n <= 52 && k >= 0 && k <= 5 ? kChoose.c[n][k] : 0;
}
// The combination number of card indexes sorted ascending (colex order).
inline uint32_t HandIndex5(const int* sorted) {
    return kChoose.c[sorted[0]][1] + kChoose.c[sorted[1]][2] + kChoose.c[sorted[2]][3] +
           kChoose.c[sorted[3]][4] + kChoose.c[sorted[4]][5];
}
inline uint32_t HandIndex3(const int* sorted) {
    return kChoose.c[sorted[0]][1] + kChoose.c[sorted[1]][2] + kChoose.c[sorted[2]][3];
}

// Every five-card hand once, its card indexes ascending and its combination number.
void ForEachFiveCardHand(const std::function<void(const int* ids, uint32_t index)>& visit);

// Five cards: bits 0-23 the strength (GetPokerHandStrength), bits 24-27 the
// let it ride settlement category, bit 31 set when the hand is a Caribbean
// stud dealer's that does not qualify. 2,598,960 entries, built once.
enum : uint32_t { RANK_TABLE_STRENGTH = 0xFFFFFF, RANK_TABLE_NO_QUALIFY = 0x80000000u };
const uint32_t* GetFiveCardTable();
inline uint32_t FiveCardEntry(const CardValue* five) {
    int ids[5];
    for (int i = 0; i < 5; ++i) {
        int id = CardIndex(five[i]), j = i;
        while (j > 0 && ids[j - 1] > id)
            ids[j] = ids[j - 1], --j;
        ids[j] = id;
    }
    return GetFiveCardTable()[HandIndex5(ids)];
}
inline int32_t LetItRideCategoryOf(uint32_t entry) {
    return int32_t((entry >> 24) & 15);
}

// Three cards: the three card poker order (straight flush, three of a kind,
// straight, flush, pair, high card, then the deciding ranks) as one number,
// bit 31 set when a dealer's hand does not qualify. 22,100 entries.
const uint32_t* GetThreeCardTable();
uint32_t ThreeCardStrength(const CardValue* three);
