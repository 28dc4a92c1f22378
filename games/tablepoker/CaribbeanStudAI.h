// The Caribbean stud computer players: the size of their ante (by the
// character's betting level, its streak and chance, chasing the leader in a
// tournament's last rounds), and the raise-or-fold rule, which is also the
// advice the tutorial and the coaching give a human.
#pragma once
#include "shell/LogicalDeck.h"
#include "zellib/zelObject.h"

#include <cstddef>
#include <cstdint>

class CaribbeanStudState;

class CaribbeanStudAI : public zelObject {
public:
    explicit CaribbeanStudAI(CaribbeanStudState* state) : m_poState(state) {}

    // The ante in whole dollars; asked only while the bankroll covers three
    // table minimums.
    int32_t GetAnteAmount(int seat) const;
    int32_t GetCasinoAnte(int seat) const;
    int32_t GetTournamentAnte(int seat) const;
    // The bankroll covers the ante and a raise of twice the ante.
    bool CanCoverAnte(int seat, int64_t ante) const;
    // The formula with its draws a, b, c (1 to 5) given:
    // (level / b) x (min x a) + (level / c) x (streak x min), whole divisions.
    static int64_t AnteFormula(int32_t min, int32_t level, int32_t streak, int a, int b, int c);

    // The seat's five cards against the dealer's up card (its fifth slot).
    bool ShouldRaise(int seat) const;
    static bool ShouldRaiseHand(const CardValue* five, CardValue upCard);
    static char* GetAdviceText(int seat, int32_t category, bool raise, char* text, size_t size);
    static int32_t GetAdviceMessage(int32_t category, bool raise);

private:
    // Below -4 the streak counts as -1 to -5 (one draw).
    static int32_t AnteStreak(int32_t streak);
    // Lowered by fives until the bankroll covers it, the limits checked.
    int64_t Covered(int seat, int64_t ante) const;
    CaribbeanStudState* m_poState;
};
