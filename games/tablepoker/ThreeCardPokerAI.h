// The three card poker computer players: the size of their ante and pair plus
// bet (by the character's betting level, its streak and chance, chasing the
// leader in a tournament's last rounds), and the play-or-fold rule, which is
// also the advice of the tutorial, the coaching and the action dialog's hint.
#pragma once
#include "casino/Money.h"
#include "shell/LogicalDeck.h"
#include "zellib/zelObject.h"

#include <cstddef>
#include <cstdint>
#include <functional>

class ThreeCardPokerState;

class ThreeCardPokerAI : public zelObject {
public:
    explicit ThreeCardPokerAI(ThreeCardPokerState* state) : m_poState(state) {}
    // The seat's ante and pair plus bet; an amount left at zero is no bet
    // (the caller zeroes both first).
    void ChooseBets(int seat, Money* ante, Money* pairPlus) const;
    void ChooseRegularBets(int seat, Money* ante, Money* pairPlus) const;
    void ChooseTournamentBets(int seat, Money* ante, Money* pairPlus) const;
    Money ChooseAnte(int seat) const;
    Money ChooseTournamentAnte(int seat) const;
    // Seven times in ten with an ante, always without; the output is left
    // untouched when there is none.
    void ChoosePairPlus(int seat, const Money& ante, Money* pairPlus) const;
    bool CanAffordAnte(int seat, int64_t x) const;
    bool CanAffordPairPlus(int seat, int64_t x, int64_t ante) const;
    bool IsFarBehindLeader(int seat) const;

    // The formula both bets start from, with its three draws given:
    // (a + 1) x min x (level / (b + 1)) + (level / (c + 1)) x streak x min.
    static int64_t BaseBet(int32_t min, int32_t level, int32_t streak, int a, int b, int c);
    // Rounded up to a multiple of 5, held to the limits, lowered by 5 until
    // affordable; 0 (no bet) when that leaves it below the minimum.
    static int32_t FitBet(int64_t x, int32_t min, int32_t max,
                          const std::function<bool(int64_t)>& affordable);
    static int64_t RoundUpToFive(int64_t x);

    bool ShouldFold(int seat) const;
    // Plays queen-6-4 or better.
    static bool ShouldFoldHand(const CardValue* three);
    static char* GetAdviceReason(int seat, int32_t category, bool fold, char* text, size_t size);
    static int32_t GetAdviceMessage(int32_t category, bool fold);

private:
    Money ChooseAnteWithStreak(int seat, int32_t streak) const;
    // The streak the ante sizes by: below -4 it becomes -1 to -5 (one draw).
    static int32_t AnteStreak(int32_t streak);
    ThreeCardPokerState* m_poState;
};
