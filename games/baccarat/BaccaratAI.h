// The computer characters' bets at the baccarat table: the amount by the
// character's bet unit, the table limits and the seat's streak, and the spot
// (player or banker nine times in ten, evenly, else the tie).
#pragma once
#include "zellib/zelObject.h"

#include <cstdint>

class BaccaratState;

class BaccaratAI : public zelObject {
public:
    explicit BaccaratAI(BaccaratState* state) : m_poState(state) {}

    // The seat's bet in whole dollars, within the limits and the bankroll.
    int32_t GetBetAmount(int seat) const;
    // The unit of the seat's character (13-22); 5 for any other.
    int GetBetUnit(int seat) const;
    // The spot kind the seat bets on (BaccaratSpotKind).
    static int ChooseSpotKind();
    // The bet of unit u and streak s for the draws r1-r3 (1-5) under the
    // limits and the bankroll: (u / r2) m r1 + (u / r3) s m, then held to M,
    // the bankroll and m in that order.
    static int64_t BetFor(int u, int64_t s, int r1, int r2, int r3, int64_t m, int64_t M, int64_t bank);

private:
    BaccaratState* m_poState;
};
