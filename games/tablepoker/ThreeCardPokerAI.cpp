/*
 * Picks the bets of the computer seats and answers whether a hand should fold. ChooseBets asks the
 * host whether a tournament is on, gets the ante from the matching chooser, and then hands that
 * ante to ChoosePairPlus, because what is left for the side bet depends on it. Both amounts
 * normally start from BaseBet and are brought within the table limits and the seat's bankroll by
 * FitBet; a tournament chase sizes its ante from the gap to the leader instead. The fold rule
 * looks only at the three cards.
 */
#include "games/tablepoker/ThreeCardPokerAI.h"
#include "data/DataIds.h"

#include "casino/CasinoPlayer.h"
#include "games/tablepoker/PokerRanker.h"
#include "games/tablepoker/ThreeCardPokerState.h"
#include "shell/MessageTable.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Assert.h"
#include "zellib/platform/Bytes.h"

#include <algorithm>

bool ThreeCardPokerAI::ShouldFold(int seat) const {
    return ShouldFoldHand(m_poState->GetHand(seat));
}

// Keys are compared from the highest card down, and the first one that differs from queen-6-4
// settles it. King-3-2 and queen-7-2 play, queen-5-4 and queen-6-3 fold.
bool ThreeCardPokerAI::ShouldFoldHand(const CardValue* three) {
    PokerRanking r = EvaluatePokerHand(three, 3);
    if (r.category >= POKER_ONE_PAIR) return false;
    if (r.keys[0] > RANK_QUEEN) return false;
    if (r.keys[0] < RANK_QUEEN) return true;
    if (r.keys[1] != 6) return r.keys[1] < 6;
    return r.keys[2] < 4;
}

int32_t ThreeCardPokerAI::GetAdviceMessage(int32_t category, bool fold) {
    if (fold) return STR_TCP_ADVICE_FOLD;
    return category < POKER_ONE_PAIR ? STR_TCP_ADVICE_PLAY_HIGH : STR_TCP_ADVICE_PLAY_PAIR;
}

char* ThreeCardPokerAI::GetAdviceReason(int seat, int32_t category, bool fold, char* text, size_t size) {
    (void)seat;
    CopyTextBounded(text, size, GetString(GetAdviceMessage(category, fold)));
    return text;
}

// ---------------------------------------------------------------- bets

int64_t ThreeCardPokerAI::BaseBet(int32_t min, int32_t level, int32_t streak, int a, int b, int c) {
    // The divisions of level are whole-number ones, so a large draw can wipe out a term. With min
    // 5, level 7, streak 2 and draws 1, 2, 3: 7/3 = 2 times 10 gives 20, 7/4 = 1 times 10 gives
    // 10, together 30. A negative streak can take the sum below zero.
    const double t1 = double(a + 1) * min;
    const double p1 = double(level / (b + 1)) * t1;
    const double p2 = double(level / (c + 1)) * (double(streak) * min);
    return int64_t(p2 + p1);
}

int64_t ThreeCardPokerAI::RoundUpToFive(int64_t x) {
    while (x % 5 != 0)
        ++x;
    return x;
}

int32_t ThreeCardPokerAI::FitBet(int64_t x, int32_t min, int32_t max,
                                 const std::function<bool(int64_t)>& affordable) {
    x = RoundUpToFive(x);
    if (x < min) x = min;
    if (x > max) x = max;
    // The test must come true at some lower amount or this never ends; the callers return early
    // for a seat without a player. With 50 dollars, an ante of 35 needs 70, so it drops to 25.
    while (!affordable(x))
        x -= 5;
    if (x < min) x = 0;
    if (!(x <= max)) ZEL_ASSERT_EXPR("theBet <= maxBet");
    return int32_t(x);
}

int32_t ThreeCardPokerAI::AnteStreak(int32_t streak) {
    return streak < -4 ? -1 - RandomNumber(5) : streak;
}

bool ThreeCardPokerAI::CanAffordAnte(int seat, int64_t x) const {
    CasinoPlayer* p = m_poState->GetPlayer(seat);
    // Twice the ante, so that the seat can still pay a play bet equal to it.
    return p && p->GetBankrollDollars() >= 2 * x;
}

bool ThreeCardPokerAI::CanAffordPairPlus(int seat, int64_t x, int64_t ante) const {
    CasinoPlayer* p = m_poState->GetPlayer(seat);
    return p && p->GetBankrollDollars() >= x + 2 * ante;
}

bool ThreeCardPokerAI::IsFarBehindLeader(int seat) const {
    CasinoPlayer* p = m_poState->GetPlayer(seat);
    if (!p) return false;
    const double bank = double(p->GetBankroll().ToCents());
    const double leader = double(m_poState->GetHost()->GetTournamentLeaderBankroll().ToCents());
    // Exactly half counts: 500 against a leader's 1000 is far behind, 501 is not.
    return bank < leader && (leader - bank) / leader >= 0.5;
}

void ThreeCardPokerAI::ChooseBets(int seat, Money* ante, Money* pairPlus) const {
    if (m_poState->GetHost()->InATournament())
        ChooseTournamentBets(seat, ante, pairPlus);
    else
        ChooseRegularBets(seat, ante, pairPlus);
}

void ThreeCardPokerAI::ChooseRegularBets(int seat, Money* ante, Money* pairPlus) const {
    const Money a = ChooseAnte(seat);
    if (ante) *ante = a;
    ChoosePairPlus(seat, a, pairPlus);
}

void ThreeCardPokerAI::ChooseTournamentBets(int seat, Money* ante, Money* pairPlus) const {
    const Money a = ChooseTournamentAnte(seat);
    if (ante) *ante = a;
    ChoosePairPlus(seat, a, pairPlus);
}

Money ThreeCardPokerAI::ChooseAnte(int seat) const {
    CasinoPlayer* p = m_poState->GetPlayer(seat);
    return ChooseAnteWithStreak(seat, AnteStreak(p ? p->streak : 0));
}

Money ThreeCardPokerAI::ChooseAnteWithStreak(int seat, int32_t streak) const {
    CasinoPlayer* p = m_poState->GetPlayer(seat);
    TablePokerHost* host = m_poState->GetHost();
    if (!p) return {};
    const int32_t min = host->GetMinimumBet(), max = host->GetMaximumBet();
    const int a = RandomNumber(5), b = RandomNumber(5), c = RandomNumber(5);
    const int64_t x = BaseBet(min, p->GetBetAggression(), streak, a, b, c) / 2;
    return {FitBet(x, min, max, [&](int64_t v) { return CanAffordAnte(seat, v); }), 0};
}

void ThreeCardPokerAI::ChoosePairPlus(int seat, const Money& ante, Money* pairPlus) const {
    CasinoPlayer* p = m_poState->GetPlayer(seat);
    TablePokerHost* host = m_poState->GetHost();
    if (!p) return;
    // Draws of 7, 8 and 9 skip the bet, but only beside an ante; a seat that could not ante goes
    // on to try this one.
    if (RandomNumber(10) >= 7 && ante.dollars != 0) return;
    const int32_t min = host->GetMinimumBet(), max = host->GetMaximumBet();
    const int a = RandomNumber(5), b = RandomNumber(5), c = RandomNumber(5);
    int64_t x = BaseBet(min, p->GetBetAggression(), p->streak, a, b, c);
    x = RandomNumber(2) == 1 ? x / 3 : x / 2;
    const int32_t bet =
        FitBet(x, min, max, [&](int64_t v) { return CanAffordPairPlus(seat, v, ante.dollars); });
    if (pairPlus) *pairPlus = Money{bet, 0};
}

Money ThreeCardPokerAI::ChooseTournamentAnte(int seat) const {
    CasinoPlayer* p = m_poState->GetPlayer(seat);
    TablePokerHost* host = m_poState->GetHost();
    if (!p) return {};
    const int64_t bank = p->GetBankrollDollars();
    const int32_t rounds = host->GetTournamentRounds(), round = host->GetTournamentRound();
    const int64_t leader = host->GetTournamentLeaderBankroll().dollars;
    const int32_t min = host->GetMinimumBet(), max = host->GetMaximumBet();
    const int64_t cap = std::min<int64_t>(bank, max);
    // Drawn once here and passed on below, so that falling back to the ordinary ante does not draw
    // a second time.
    const int32_t streak = AnteStreak(p->streak);
    // Covers the last four rounds, 7 to 10 of 10. An x left at zero means no chase, and the
    // ordinary ante is used.
    if (rounds - round < 4) {
        int64_t x = 0;
        if (round == rounds) {
            // The final round bets enough to pass the leader, if the cap allows: 300 against 380
            // with minimum 5 and maximum 100 gives 80 + 5 = 85. In the rounds before, the gap is
            // divided by 1 to 5, so a draw of 2 makes 80 into 26, rounded up to 30.
            if (bank < leader && leader - bank <= cap) x = leader - bank + min;
        } else if (bank < leader) {
            if (leader - bank <= cap)
                x = (leader - bank) / (RandomNumber(5) + 1);
            else if (IsFarBehindLeader(seat))
                x = cap / (RandomNumber(3) + 1);
        }
        x = RoundUpToFive(x);
        if (x != 0) {
            x = std::clamp<int64_t>(x, min, max);
            while (!CanAffordAnte(seat, x))
                x -= 5;
            if (x < min) return {};
            if (!(x >= min && x <= max)) ZEL_ASSERT_EXPR("tempBet >= minBet && tempBet <= maxBet");
            return {int32_t(x), 0};
        }
    }
    return ChooseAnteWithStreak(seat, streak);
}
