/*
 * Decides for a computer player whether to raise and how much to ante, and picks the matching
 * advice text. The raise rule is a pure function of five cards and the dealer's up card. An ante
 * starts from a randomized formula or, late in a tournament, from the gap to the leader; it is
 * then brought to a multiple of five and lowered until the bankroll covers it.
 */
#include "games/tablepoker/CaribbeanStudAI.h"

#include "casino/CasinoPlayer.h"
#include "data/DataIds.h"
#include "games/tablepoker/CaribbeanStudState.h"
#include "games/tablepoker/PokerRanker.h"
#include "shell/MessageTable.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Assert.h"
#include "zellib/platform/Bytes.h"

#include <algorithm>

bool CaribbeanStudAI::ShouldRaise(int seat) const {
    return ShouldRaiseHand(m_poState->GetHand(seat), m_poState->GetCard(DEALER_SEAT, 4));
}

bool CaribbeanStudAI::ShouldRaiseHand(const CardValue* five, CardValue upCard) {
    PokerRanking r = EvaluatePokerHand(five, 5);
    if (r.category >= POKER_ONE_PAIR) return true;
    // Below a pair, only hands with both ace and king go on to the up card rules.
    if (r.keys[0] != RANK_ACE || r.keys[1] != RANK_KING) return false;
    int up = GetRank(upCard);
    bool holdsUp = CountRank(five, up, 5) > 0;
    bool holdsQueen = CountRank(five, RANK_QUEEN, 5) > 0;
    if (up >= 2 && up <= 12 && holdsUp) return true;
    if (up >= 13 && (holdsQueen || CountRank(five, RANK_JACK, 5) > 0)) return true;
    // The dealer's card must rank below the fourth highest card. A K Q 8 4 raises against a 6,
    // since 6 < 8, but folds against a 9.
    return !holdsUp && holdsQueen && up < r.keys[3];
}

int32_t CaribbeanStudAI::GetAdviceMessage(int32_t category, bool raise) {
    if (!raise) return STR_CS_ADVICE_FOLD;
    return category == POKER_HIGH_CARD ? STR_CS_ADVICE_RAISE_AK : STR_CS_ADVICE_RAISE_PAIR;
}

char* CaribbeanStudAI::GetAdviceText(int seat, int32_t category, bool raise, char* text, size_t size) {
    (void)seat;
    CopyTextBounded(text, size, GetString(GetAdviceMessage(category, raise)));
    return text;
}

// ---------------------------------------------------------------- the ante

int64_t CaribbeanStudAI::AnteFormula(int32_t min, int32_t level, int32_t streak, int a, int b, int c) {
    // The divisions are whole and come before the conversion to double. With min 10, level 7,
    // streak 2, a 3, b 2 and c 4 the terms are 3 x 30 and 1 x 20, so the ante is 110. A negative
    // streak lowers the sum.
    if (b <= 0 || c <= 0) return 0;
    const double first = double(level / b) * (double(min) * a);
    const double second = double(level / c) * (double(streak) * min);
    return int64_t(first + second);
}

int32_t CaribbeanStudAI::AnteStreak(int32_t streak) {
    return streak < -4 ? -1 - RandomNumber(5) : streak;
}

bool CaribbeanStudAI::CanCoverAnte(int seat, int64_t ante) const {
    CasinoPlayer* p = m_poState->GetPlayer(seat);
    return p && int64_t(p->GetBankrollDollars()) >= 3 * ante;
}

int64_t CaribbeanStudAI::Covered(int seat, int64_t ante) const {
    TablePokerHost* host = m_poState->GetHost();
    // The seat must have a player, because CanCoverAnte is false without one; both callers return
    // early in that case. A bankroll of 100 takes an ante of 45 down to 30, whose triple is 90.
    while (!CanCoverAnte(seat, ante))
        ante -= 5;
    if (!(ante >= host->GetMinimumBet() && ante <= host->GetMaximumBet()))
        ZEL_ASSERT_EXPR("theBet >= minBet && theBet <= maxBet");
    return ante;
}

int32_t CaribbeanStudAI::GetAnteAmount(int seat) const {
    return m_poState->GetHost()->InATournament() ? GetTournamentAnte(seat) : GetCasinoAnte(seat);
}

int32_t CaribbeanStudAI::GetCasinoAnte(int seat) const {
    CasinoPlayer* p = m_poState->GetPlayer(seat);
    TablePokerHost* host = m_poState->GetHost();
    if (!p) return 0;
    const int32_t min = host->GetMinimumBet(), max = host->GetMaximumBet();
    const int32_t streak = AnteStreak(p->streak);
    const int a = RandomNumber(5) + 1, b = RandomNumber(5) + 1, c = RandomNumber(5) + 1;
    int64_t ante = AnteFormula(min, p->GetBetAggression(), streak, a, b, c) / 3;
    // Rounds up to a multiple of five: a formula result of 110 becomes 36 after the division, then
    // 40. The clamp comes afterwards, so the table limits have the last word.
    while (ante % 5 != 0)
        ++ante;
    ante = std::clamp<int64_t>(ante, min, max);
    return int32_t(Covered(seat, ante));
}

int32_t CaribbeanStudAI::GetTournamentAnte(int seat) const {
    CasinoPlayer* p = m_poState->GetPlayer(seat);
    TablePokerHost* host = m_poState->GetHost();
    if (!p) return 0;
    const int32_t streak = AnteStreak(p->streak);
    const int64_t bank = p->GetBankrollDollars();
    const int32_t min = host->GetMinimumBet(), max = host->GetMaximumBet();
    if (bank < int64_t(min) * 3) ZEL_ASSERT_EXPR("bank >= minBet * 3");
    const int32_t left = host->GetTournamentRoundsLeft();
    if (left < 4) {
        const int64_t cap = std::min<int64_t>(bank, max);
        const int64_t leader = host->GetTournamentLeaderBankroll().dollars;
        int64_t ante = min;
        if (bank < leader) {
            const int64_t gap = leader - bank;
            if (left == 0) {
                // In the last round the ante aims one minimum past the leader. With 700 against
                // 1000 and a minimum of 10 it is 310, which Covered then lowers to 230, as 3 x 230
                // = 690 fits the bankroll.
                if (gap <= cap) ante = gap + min;
            } else if (gap <= cap) {
                ante = gap / (RandomNumber(5) + 1);
            } else if (double(host->GetAmountBehindLeader(seat)) / double(leader) >= 0.5) {
                ante = cap / (RandomNumber(3) + 1);
            }
        }
        while (ante % 5 != 0)
            ++ante;
        ante = Covered(seat, ante);
        if (ante != 0) return int32_t(ante);
    }
    const int a = RandomNumber(5) + 1, b = RandomNumber(5) + 1, c = RandomNumber(5) + 1;
    int64_t ante = AnteFormula(min, p->GetBetAggression(), streak, a, b, c);
    const int32_t rounds = host->GetTournamentRounds();
    // Early rounds are played at a third of the formula. With 10 rounds the limit is 20 / 3 = 6,
    // so this applies while 7 or more are left.
    if (left > (2 * rounds) / 3) ante /= 3;
    while (ante % 5 != 0)
        --ante;
    ante = std::clamp<int64_t>(ante, min, max);
    return int32_t(Covered(seat, ante));
}
