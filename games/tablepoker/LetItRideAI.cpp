/*
 * Turns a seat's cards, streak and bankroll into a bet size or a ride decision, storing nothing
 * between calls. ChooseBet picks tournament or regular sizing, and both end in Fit, which brings
 * the amount within reach of the limits and the bankroll. Random draws are made along the way, so
 * two calls for one seat can differ. The ride rule looks at the cards alone, while the advice text
 * follows the decision handed in.
 */
#include "games/tablepoker/LetItRideAI.h"
#include "data/DataIds.h"

#include "casino/CasinoPlayer.h"
#include "games/tablepoker/LetItRideState.h"
#include "games/tablepoker/PokerRanker.h"
#include "shell/MessageTable.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Assert.h"
#include "zellib/platform/Bytes.h"

#include <algorithm>

bool LetItRideAI::ShouldLetItRide(int seat) const {
    return ShouldLetItRideHand(m_poState->GetHand(seat), m_poState->CountCards(seat));
}

bool LetItRideAI::ShouldLetItRideHand(const CardValue* cards, int count) {
    PokerRanking r = EvaluatePokerHand(cards, count);
    int32_t c = r.category;
    const int32_t* k = r.keys;
    // The ranker also names three- and four-card hands, so a flush here means only that the cards
    // held so far share a suit.
    bool suited = c == POKER_FLUSH || c == POKER_STRAIGHT_FLUSH;
    if (count == 3) {
        if (c == POKER_THREE_OF_A_KIND) return true;
        if (c == POKER_ONE_PAIR && k[0] > 9) return true;
        if (!suited) return false;
        // Keys 11, 9, 8 ride: the spread is 3 and 11 is above 9. Keys 12, 10, 8 spread 4 and ride
        // on the 10, but 12, 9, 8 do not.
        return k[2] > 9 || (c == POKER_STRAIGHT_FLUSH && CountRank(cards, 2, 3) == 0) ||
               (k[0] - k[2] == 3 && k[0] > 9) || (k[0] - k[2] == 4 && k[1] > 9);
    }
    if (c == POKER_FOUR_OF_A_KIND || c == POKER_THREE_OF_A_KIND || c == POKER_TWO_PAIR) return true;
    if (c == POKER_ONE_PAIR && k[0] > 9) return true;
    if (suited || c == POKER_STRAIGHT) return true;
    // One gap is allowed among high cards: 14, 13, 11, 10 spread 4 with the lowest above 9.
    return c == POKER_HIGH_CARD && k[0] - k[3] == 4 && k[3] > 9;
}

int32_t LetItRideAI::GetAdviceMessage(const CardValue* cards, int count, int32_t category, bool letItRide) {
    if (!letItRide) return STR_LIR_REASON_PULL;
    // The category comes from the caller but the pair's rank is read afresh, so both must describe
    // the same cards.
    int32_t key0 = EvaluatePokerHand(cards, count).keys[0];
    bool made = category == POKER_THREE_OF_A_KIND || (category == POKER_ONE_PAIR && key0 > 9);
    if (count == 3) return made ? STR_LIR_REASON_MADE : STR_LIR_REASON_THREE;
    made = made || category == POKER_FOUR_OF_A_KIND || category == POKER_TWO_PAIR;
    return made ? STR_LIR_REASON_MADE : STR_LIR_REASON_FOUR;
}

char* LetItRideAI::GetAdviceReason(int seat, int32_t category, bool letItRide, char* text,
                                   size_t size) const {
    int32_t message =
        GetAdviceMessage(m_poState->GetHand(seat), m_poState->CountCards(seat), category, letItRide);
    CopyTextBounded(text, size, GetString(message));
    return text;
}

// ---------------------------------------------------------------- bets

int64_t LetItRideAI::RegularTotal(int32_t min, int32_t level, int32_t streak, int r1, int r2, int r3) {
    // Both quotients are whole-number divisions, so a draw above the level drops its term. Min 5,
    // level 3, streak 2 and draws 4, 2, 3 give 1 x 20 + 1 x 10 = 30.
    return int64_t(double(level / r2) * (double(min) * r1) + double(level / r3) * (double(streak) * min));
}

int32_t LetItRideAI::BetStreak(int32_t streak) {
    return streak < -4 ? -1 - RandomNumber(5) : streak;
}

bool LetItRideAI::CanAffordBet(int seat, int64_t bet) const {
    CasinoPlayer* p = m_poState->GetPlayer(seat);
    return p && 3 * bet <= p->GetBankrollDollars();
}

int64_t LetItRideAI::RegularFormula(int seat, int32_t streak) const {
    CasinoPlayer* p = m_poState->GetPlayer(seat);
    const int r1 = RandomNumber(5) + 1, r2 = RandomNumber(5) + 1, r3 = RandomNumber(5) + 1;
    return RegularTotal(m_poState->GetHost()->GetMinimumBet(), p ? p->GetBetAggression() : 1, streak, r1, r2,
                        r3) /
           3;
}

int32_t LetItRideAI::Fit(int seat, int64_t bet) const {
    TablePokerHost* host = m_poState->GetHost();
    const int32_t min = host->GetMinimumBet(), max = host->GetMaximumBet();
    bet = std::clamp<int64_t>(bet, min, max);
    // With a bankroll of 100, a bet of 50 falls to 30, the first step where three bets (90) fit.
    while (!CanAffordBet(seat, bet))
        bet -= 5;
    if (bet < min || bet > max) ZEL_ASSERT_EXPR("theBet >= minBet && theBet <= maxBet");
    return int32_t(bet);
}

int32_t LetItRideAI::ChooseBet(int seat) const {
    return m_poState->GetHost()->InATournament() ? ChooseTournamentBet(seat) : ChooseRegularBet(seat);
}

int32_t LetItRideAI::ChooseRegularBet(int seat) const {
    CasinoPlayer* p = m_poState->GetPlayer(seat);
    int64_t bet = RegularFormula(seat, BetStreak(p ? p->streak : 0));
    // Rounds up to a multiple of 5, so 11 becomes 15; a total below the minimum, even a negative
    // one, is raised later by Fit.
    while (bet % 5 != 0)
        ++bet;
    return Fit(seat, bet);
}

int32_t LetItRideAI::ChooseTournamentBet(int seat) const {
    CasinoPlayer* p = m_poState->GetPlayer(seat);
    TablePokerHost* host = m_poState->GetHost();
    if (!p) return 0;
    const int32_t streak = BetStreak(p->streak);
    const int64_t bank = p->GetBankrollDollars();
    const int32_t min = host->GetMinimumBet(), max = host->GetMaximumBet();
    if (bank < int64_t(min) * 3) ZEL_ASSERT_EXPR("bank >= minBet * 3");
    const int32_t left = host->GetTournamentRoundsLeft();
    if (left < 4) {
        const int64_t lead = host->GetTournamentLeaderBankroll().dollars;
        const int64_t cap = std::min<int64_t>(bank, max);
        int64_t total = min;
        if (left == 0) {
            // A last-round bid to pass the leader: 60 behind with min 5 gives a total of 65, 21 a
            // bet, rounded up to 25.
            if (bank < lead && lead - bank <= cap) total = lead - bank + min;
        } else if (bank < lead && lead - bank <= cap) {
            total = (lead - bank) / (RandomNumber(5) + 1);
        } else if (lead > 0 && double(host->GetAmountBehindLeader(seat)) / double(lead) >= 0.5) {
            total = cap / (RandomNumber(3) + 1);
        }
        int64_t bet = total / 3;
        while (bet % 5 != 0)
            ++bet;
        return Fit(seat, bet);
    }
    int64_t bet = RegularFormula(seat, streak);
    // Rounds down, unlike the regular game: 11 becomes 10.
    while (bet % 5 != 0)
        --bet;
    return Fit(seat, bet);
}
