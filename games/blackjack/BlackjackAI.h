// The computer characters' decisions at the blackjack table and the coach's
// advice: one fixed basic-strategy table of 31 hand classes by the dealer's
// ten up cards, followed only as far as the table's rules and the bankroll
// allow; bets by the true count, or in a casino tournament by the race for
// the lead; and the few characters who ever insure.
#pragma once
#include "zellib/zelObject.h"

#include <cstdint>

class BlackjackState;

constexpr int BJ_STRATEGY_ROWS = 31;
constexpr int BJ_STRATEGY_COLUMNS = 10;

class BlackjackAI : public zelObject {
public:
    explicit BlackjackAI(BlackjackState* state) : m_poState(state) {}

    // The recommended action for the seat's current hand (BlackjackAction).
    int GetAdvice(int seat) const;
    // A computer seat's whole-dollar bet for the coming round; 0 no bet.
    int32_t ChooseBet(int seat) const;
    bool WantsInsurance(int seat) const;
    // The table's row for the seat's current hand, and the column of the dealer's up card.
    int GetStrategyRow(int seat) const;
    int GetStrategyColumn() const;
    // The bet the true count suggests.
    int32_t GetCountBet(int seat) const;
    // 'H' hit, 'S' stand, 'D' double, 'P' split, 'R' surrender; 0 outside the table.
    static char GetStrategyEntry(int row, int column);

private:
    int32_t ChooseTournamentBet(int seat) const;
    BlackjackState* m_poState;
};
