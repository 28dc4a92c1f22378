/*
 * Picks a play by turning the seat's hand into a table row and the dealer's up card into a column,
 * then reading one letter there; a double or surrender the state refuses becomes a simpler play.
 * Bets take another path: ChooseBet hands tournament seats to ChooseTournamentBet, and both use
 * GetCountBet. The methods read the shared BlackjackState and keep nothing between calls. Each
 * RandomNumber call takes a draw, so moving or adding one changes the results that follow.
 */
#include "games/blackjack/BlackjackAI.h"

#include "casino/CasinoPlayer.h"
#include "games/blackjack/BlackjackHost.h"
#include "games/blackjack/BlackjackState.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Assert.h"

#include <algorithm>

namespace {

// Columns: the dealer's 2, 3, 4, 5, 6, 7, 8, 9, ten-value card, ace.
const char* const kStrategy[BJ_STRATEGY_ROWS] = {
    "SSSSSSSSSS", // 0  17-21, any 21, hands after splitting aces
    "HHHHHHHHHH", // 1  hard 4-7
    "HHHHHHHHHH", // 2  two-card 8 of a 5 and a 3
    "HHHHHHHHHH", // 3  two-card 8 of a 6 and a 2
    "HHHHHHHHHH", // 4  hard 8
    "HDDDDHHHHH", // 5  hard 9
    "DDDDDDDDHH", // 6  hard 10
    "DDDDDDDDDH", // 7  hard 11
    "HHSSSHHHHH", // 8  hard 12
    "SSSSSHHHHH", // 9  hard 13
    "SSSSSHHHHH", // 10 hard 14
    "SSSSSHHHRH", // 11 hard 15
    "SSSSSHHRRR", // 12 hard 16
    "HHHDDHHHHH", // 13 soft 12 and soft 13
    "HHHDDHHHHH", // 14 soft 14
    "HHDDDHHHHH", // 15 soft 15
    "HHDDDHHHHH", // 16 soft 16
    "HDDDDHHHHH", // 17 soft 17
    "SDDDDSSHHH", // 18 soft 18
    "SSSSSSSSSS", // 19 soft 19
    "SSSSSSSSSS", // 20 soft 20
    "PPPPPPHHHH", // 21 2s
    "PPPPPPHHHH", // 22 3s
    "HHHPPHHHHH", // 23 4s
    "DDDDDDDDHH", // 24 5s
    "PPPPPHHHHH", // 25 6s
    "PPPPPPHHHH", // 26 7s
    "PPPPPPPPPP", // 27 8s
    "PPPPPSPPSS", // 28 9s
    "SSSSSSSSSS", // 29 ten-value cards
    "PPPPPPPPPP", // 30 aces
};

// The one row where a refused double stands instead of hitting; it must follow its row if the
// table is reordered.
constexpr int kSoft18Row = 18;

bool HasCards(const BlackjackState& s, int seat, int a, int b) {
    if (s.GetNumCardsPlayerHasInHand(seat) != 2) return false;
    const int x = s.GetCardValue(seat, -1, 0), y = s.GetCardValue(seat, -1, 1);
    return (x == a && y == b) || (x == b && y == a);
}

} // namespace

char BlackjackAI::GetStrategyEntry(int row, int column) {
    if (row < 0 || row >= BJ_STRATEGY_ROWS || column < 0 || column >= BJ_STRATEGY_COLUMNS) return 0;
    return kStrategy[row][column];
}

int BlackjackAI::GetStrategyColumn() const {
    const CardValue up = m_poState->GetPlayerCard(BJ_DEALER, 0, 1);
    if (up == EMPTY_CARD) {
        ZEL_ASSERT_EXPR("blackjackState->GetPlayerCard(4, 0, 1) != EMPTY_CARD");
        return 0;
    }
    const int value = m_poState->GetCardValue(BJ_DEALER, 0, 1);
    // An ace is valued 1 but has the last column: 11 - 2 = 9. A ten gives 8 and a two gives 0.
    return (value == 1 ? 11 : value) - 2;
}

int BlackjackAI::GetStrategyRow(int seat) const {
    const BlackjackState& s = *m_poState;
    const int cards = s.GetNumCardsPlayerHasInHand(seat);
    const int soft = s.GetSoftTotal(seat), hard = s.GetHardTotal(seat);
    // The pair rows apply only while another hand may still be made: with three splits allowed, a
    // pair in the fourth hand is played by its total.
    if (cards == 2 && s.IsPair(seat) && s.GetNumHands(seat) < s.GetRules().GetMaxSplits() + 1) {
        if (s.GetCardValue(seat, -1, 0) == 1) {
            if (s.CanSplit(seat)) return 30;
            return s.HasSplitAces(seat) ? 0 : 13;
        }
        // A pair of 2s totals 4 and gets row 21, a pair of tens totals 20 and gets row 29. Without
        // the money for a second bet, the pair falls through to its total: two 8s become hard 16,
        // row 12.
        if (s.CanAffordBaseBet(seat)) return soft / 2 + 19;
    }
    if (s.HasSplitAces(seat)) return 0;
    if (soft == 21 || hard == 21) return 0;
    // The totals differ only while an ace can count 11, and then the row number is the soft total
    // itself. Soft 12 shares row 13.
    if (soft < 21 && soft != hard) return soft == 12 ? 13 : soft;
    if (soft < 8) return 1;
    if (HasCards(s, seat, 5, 3)) return 2;
    if (HasCards(s, seat, 6, 2)) return 3;
    if (soft < 17) return soft - 4;
    if (soft < 22) return 0;
    // The ace counts 1.
    if (hard < 8) return 1;
    // A hand of ace, 6 and 9 has a hard total of 16 and so gets row 12.
    if (hard < 17) return hard - 4;
    return 0;
}

int BlackjackAI::GetAdvice(int seat) const {
    const BlackjackState& s = *m_poState;
    if (s.HasBlackjack(seat)) return BJ_STAND;
    const int row = GetStrategyRow(seat);
    switch (GetStrategyEntry(row, GetStrategyColumn())) {
    case 'H':
        return BJ_HIT;
    case 'S':
        return BJ_STAND;
    case 'P':
        return BJ_SPLIT;
    case 'D':
        if (s.CanDouble(seat)) return BJ_DOUBLE;
        // A double needs its own fallback because the state may refuse it: soft 18 is good enough
        // to stand, the other doubling hands take a card.
        return row == kSoft18Row ? BJ_STAND : BJ_HIT;
    case 'R':
        return s.CanSurrender(seat) ? BJ_SURRENDER : BJ_HIT;
    default:
        ZEL_FAIL("unknown play in the strategy table");
        return BJ_STAND;
    }
}

bool BlackjackAI::WantsInsurance(int seat) const {
    const CasinoPlayer* p = m_poState->GetSeatPlayer(seat);
    if (!p || !p->IsComputer()) return false;
    switch (p->GetCharacterNumber()) {
    case 13:
    case 14:
    case 18:
    case 20:
        return RandomNumber(6) == 0;
    default:
        return false;
    }
}

int32_t BlackjackAI::GetCountBet(int seat) const {
    CasinoPlayer* p = m_poState->GetSeatPlayer(seat);
    if (!p) return 0;
    BlackjackTableHost* host = m_poState->GetHost();
    const int64_t m = host->GetMinimumBet(), b = p->GetBankrollDollars();
    const int c = m_poState->GetTrueCount();
    if (b < m && host->InATournament()) return int32_t(b);
    if (c <= 0) return int32_t(m);
    // The steps are uneven: a true count of 5 gives 6 units, so 60 at a minimum of 10, cut to the
    // bankroll if that is less.
    const int units = c == 1 ? 2 : c <= 3 ? 3 : c == 4 ? 4 : c <= 6 ? 6 : c == 7 ? 8 : c == 8 ? 10 : 12;
    return int32_t(std::min(m * units, b));
}

int32_t BlackjackAI::ChooseBet(int seat) const {
    CasinoPlayer* p = m_poState->GetSeatPlayer(seat);
    if (!p) return 0;
    BlackjackTableHost* host = m_poState->GetHost();
    if (host->InATournament()) return ChooseTournamentBet(seat);
    const int64_t m = host->GetMinimumBet(), x = host->GetMaximumBet(), b = p->GetBankrollDollars();
    const int64_t s = GetCountBet(seat);
    if (s < m) return 0;
    // Staying within half the bankroll leaves at least as much again to double or split with.
    return int32_t(std::min({s, b / 2, x}));
}

// Every draw is RandomNumber, in the order the rule gives them.
int32_t BlackjackAI::ChooseTournamentBet(int seat) const {
    CasinoPlayer* p = m_poState->GetSeatPlayer(seat);
    BlackjackTableHost* host = m_poState->GetHost();
    const int64_t m = host->GetMinimumBet(), x = host->GetMaximumBet(), b = p->GetBankrollDollars();
    const int64_t L = host->GetTournamentLeaderBankroll().dollars;
    const int64_t G = host->GetTournamentLeaderMargin().dollars;
    const int N = host->GetTournamentRounds(), r = host->GetTournamentRound();
    const int c = m_poState->GetTrueCount();
    if (b < m) return 0;
    if (b == G) return int32_t(m);

    int64_t cap = b / 2;
    if (r < N) {
        const int u = RandomNumber(N - r);
        const int v = RandomNumber(N - r);
        // Allows the whole bankroll when the seat is far behind. With b 1000, v 4 and u 8 the gap
        // must exceed 500 + 1 + 1.25 = 502.25. The last draw is taken only if that holds, and a
        // higher count makes it likelier to pass.
        if ((v / 8.0) * double(b) + u / 8.0 + 1.25 < double(L - b) && RandomNumber(20) < c + 10) cap = b;
    }
    cap = std::min(cap, x);
    const bool leader = b == L;
    // Losing the minimum while a rival wins a plain maximum bet closes the gap by m + x, so a
    // larger margin needs no risk.
    if (leader && G > m + x) return int32_t(m);

    bool aggressive = false;
    const bool lastRound = r >= N;
    if (!lastRound) {
        // The chance, in percent, of betting for position rather than by the count. At count 3
        // with three rounds left it is 15 + 45 = 60; trailing by more than the maximum bet adds
        // 30, and the limit makes it 75.
        int chance = c >= 10 ? 50 : 5 * c;
        if (r > N - 6) chance += 15 * (6 - (N - r));
        if (L - b > x || L - b > b) chance += 30;
        if (N - r > 25) chance -= 10;
        if (chance < 0) chance = 1;
        if (chance > 75) chance = 75;
        aggressive = RandomNumber(100) < chance;
    } else {
        // No later round needs the money, so the half-bankroll limit is replaced.
        cap = std::min(x, b);
    }

    if (aggressive || lastRound) {
        // Draws taken one at a time: the order of a sum's operands is not the language's to choose.
        auto diff = [](int a, int bLimit) {
            const int first = RandomNumber(a);
            return first - RandomNumber(bLimit);
        };
        bool drawn = false;
        int64_t w = 0;
        if (leader && !lastRound) {
            if (RandomNumber(15) < 2) {
                drawn = true;
                if (G < m * RandomNumber(40))
                    w = G / 2 + m * diff(40, 40);
                else
                    w = m * diff(80, 50);
            }
        } else if (leader) {
            const int t = RandomNumber(10);
            if (t < 2) {
                drawn = true;
                // With x 500 and G 200 the base is 301, rounded below to 300: won on top of the
                // lead, it matches a rival's winning maximum bet.
                w = (x - G) + 1 + m * RandomNumber(5);
            } else if (t <= 4) {
                drawn = true;
                if (G < m * RandomNumber(40))
                    w = G + m * diff(30, 20);
                else
                    w = m * diff(60, 25);
            }
        } else if (!lastRound) {
            int t = RandomNumber(10);
            const int left = N - r;
            // Lowers the draw by 1, 2 or 3 as the last three rounds before the final one pass,
            // which makes the bets that chase the leader more likely.
            if (left >= 1 && left <= 3) t -= 4 - left;
            drawn = true;
            if (t < 2) {
                w = (L - b) + m * diff(80, 20);
            } else if (t < 6) {
                const int divisor = RandomNumber(2) + 2;
                const int64_t part = (L - b) / divisor;
                w = part + m * diff(60, 30);
            }
        } else {
            const int t = RandomNumber(10);
            drawn = true;
            if (t < 5) {
                // The gap plus at least one minimum, so that a win passes the leader's present
                // bankroll unless the cap cuts the bet.
                w = (L - b) + m * (RandomNumber(40) + 1);
            } else if (t < 7) {
                w = (L - b) + m * (diff(10, 5) + 1);
            }
        }
        if (drawn) {
            w -= w % 5;
            // A result under the minimum, including the zero left when no case above set an
            // amount, or a negative one, falls through to the count bet.
            if (w >= m) return int32_t(std::min(w, cap));
        }
    }
    const int64_t s = GetCountBet(seat);
    if (s < m) return 0;
    return int32_t(std::min(s, cap));
}
