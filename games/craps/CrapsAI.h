// The computer characters' bets at the craps table: each of the casino's
// eight characters has its betting style (the don't bettors, the place and
// buy bettors, the field player...), every other computer player plays the
// pass line and come bets. Stakes follow the table limits, the bankroll and
// the character's betting profile.
#pragma once
#include "zellib/zelObject.h"

#include <cstdint>

class CrapsState;

class CrapsAI : public zelObject {
public:
    explicit CrapsAI(CrapsState* state) : m_poState(state) {}

    // Every bet of the seat for this roll; the seat is the state's current seat.
    void PlaceBets(int seat);
    // One bet of a type on its first spot; odds with fullOdds take the full odds when affordable.
    void PlaceBet(int seat, int type, bool fullOdds);
    // The stake in whole dollars, 0 when the seat cannot meet the table minimum.
    int32_t GetBetSize(int seat);
    void TakeComeOdds(int seat);
    void TakeDontComeOdds(int seat);

private:
    CrapsState* m_poState;
};
