// The let it ride computer players: the size of their three equal bets (by
// the character's betting level, its streak and chance, chasing the leader
// in a tournament's last rounds), and whether a bet rides, on three cards or
// on four with the first community card; the same rule is the advice the
// coaching and the tutorial give a human.
#pragma once
#include "shell/LogicalDeck.h"
#include "zellib/zelObject.h"

#include <cstddef>
#include <cstdint>

class LetItRideState;

class LetItRideAI : public zelObject {
public:
    explicit LetItRideAI(LetItRideState* state) : m_poState(state) {}
    // The amount of each of the seat's three bets, within the table's limits;
    // the caller asks only while the bankroll covers three minimum bets.
    int32_t ChooseBet(int seat) const;
    int32_t ChooseRegularBet(int seat) const;
    int32_t ChooseTournamentBet(int seat) const;
    bool CanAffordBet(int seat, int64_t bet) const;
    // All three bets by the formula, with its draws r1-r3 (1 to 5) given:
    // (level / r2) x min x r1 + (level / r3) x streak x min.
    static int64_t RegularTotal(int32_t min, int32_t level, int32_t streak, int r1, int r2, int r3);

    bool ShouldLetItRide(int seat) const;
    // Three or four cards.
    static bool ShouldLetItRideHand(const CardValue* cards, int count);
    char* GetAdviceReason(int seat, int32_t category, bool letItRide, char* text, size_t size) const;
    static int32_t GetAdviceMessage(const CardValue* cards, int count, int32_t category, bool letItRide);

private:
    // The streak the bets size by: below -4 it becomes -1 to -5 (one draw).
    static int32_t BetStreak(int32_t streak);
    int64_t RegularFormula(int seat, int32_t streak) const;
    // Held to the limits, lowered by 5 until three are affordable, the limits
    // checked.
    int32_t Fit(int seat, int64_t bet) const;
    LetItRideState* m_poState;
};
