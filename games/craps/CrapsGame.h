// One roll of the craps table as the round plays it: the computer seats bet,
// the dice are thrown, every seat is settled spot by spot, the table is
// cleared (lost and paid spots, come bets moved to their numbers) and the
// point and shooter are brought up to date. The table screen runs these
// pieces between its animations and talk; a headless run runs them in a row.
#pragma once
#include "zellib/zelObject.h"

class CrapsAI;
class CrapsState;

class CrapsGame : public zelObject {
public:
    CrapsGame(CrapsState* state, CrapsAI* ai) : m_poState(state), m_poAI(ai) {}

    // The betting turn of a computer seat after its thinking pause.
    void LetComputerSeatBet(int seat);
    // Every computer seat bets in turn; human seats are done with what they placed.
    void BetAllSeats();
    // Every spot the seat holds, from the last to the first, settled with its outcome.
    void SettleSeat(int seat);
    // The dice, then every seat settled in its order.
    void ThrowAndSettle();
    // The roll's clean-up: lost and paid spots cleared, come bets moved.
    void ClearTable();
    // The point, the shooter's streak and the kind of the roll.
    void EndRoll();
    // A whole roll without a screen: shooter, bets, throw, settlement, clean-up.
    void PlayRoll();

private:
    CrapsState* m_poState;
    CrapsAI* m_poAI;
};
