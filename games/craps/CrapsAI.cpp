/*
 * Decides which craps bets a seat makes and puts them down. The point and the computer player's
 * character number select the bet types, and each type goes through PlaceBet, which draws a size,
 * applies the odds limit or commission and places the stake. Nothing is remembered here between
 * calls: the table state is asked each time what the seat already holds, so a repeated call skips
 * bets that are still up. A seat without a player places nothing.
 */
#include "games/craps/CrapsAI.h"

#include "casino/CasinoPlayer.h"
#include "games/craps/CrapsState.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Debug.h"

#include <algorithm>

void CrapsAI::PlaceBets(int seat) {
    CasinoPlayer* p = m_poState->GetSeatPlayer(seat);
    if (!p) return;
    const int character = p->IsComputer() ? p->GetCharacterNumber() : 0;
    // With no point set, only a line bet is made. Its side matters later, since characters 14 and
    // 19 ask for don't pass odds once there is a point, and the others with odds ask for pass
    // odds.
    if (m_poState->point == 0) {
        PlaceBet(seat, character == 14 || character == 19 ? CRAPS_DONT_PASS : CRAPS_PASS, false);
        return;
    }
    switch (character) {
    case 13:
        PlaceBet(seat, CRAPS_PASS_ODDS, true);
        PlaceBet(seat, CRAPS_COME, false);
        TakeComeOdds(seat);
        break;
    case 14:
        PlaceBet(seat, CRAPS_DONT_PASS_ODDS, true);
        PlaceBet(seat, CRAPS_DONT_COME, false);
        TakeDontComeOdds(seat);
        break;
    case 15:
        PlaceBet(seat, CRAPS_PASS_ODDS, true);
        TakeComeOdds(seat);
        if (RandomNumber(4) == 0) PlaceBet(seat, CRAPS_COME, false);
        if (RandomNumber(4) == 0) PlaceBet(seat, CRAPS_FIELD, false);
        break;
    case 16:
        PlaceBet(seat, CRAPS_PASS_ODDS, true);
        TakeComeOdds(seat);
        if (RandomNumber(4) == 0) PlaceBet(seat, CRAPS_COME, false);
        PlaceBet(seat, CRAPS_PLACE + CrapsNumberIndex(6), false);
        PlaceBet(seat, CRAPS_PLACE + CrapsNumberIndex(8), false);
        break;
    case 17:
        PlaceBet(seat, CRAPS_PASS_ODDS, true);
        TakeComeOdds(seat);
        if (RandomNumber(2) != 0) PlaceBet(seat, CRAPS_COME, false);
        PlaceBet(seat, CRAPS_BUY + CrapsNumberIndex(4), false);
        PlaceBet(seat, CRAPS_BUY + CrapsNumberIndex(10), false);
        break;
    case 18: {
        PlaceBet(seat, CRAPS_PASS_ODDS, true);
        TakeComeOdds(seat);
        if (RandomNumber(4) < 2) PlaceBet(seat, CRAPS_COME, false);
        // With a point that can come the hard way, the hardway of the point.
        const int p4 = m_poState->point;
        // The four hardways must be numbered consecutively as 4, 6, 8, 10: a point of 8 gives an
        // offset of 2. Points 5 and 9 cannot be rolled as a pair and are left out.
        if (p4 == 4 || p4 == 6 || p4 == 8 || p4 == 10) PlaceBet(seat, CRAPS_HARD_4 + (p4 - 4) / 2, false);
        break;
    }
    case 19:
        PlaceBet(seat, CRAPS_DONT_PASS_ODDS, true);
        TakeDontComeOdds(seat);
        if (RandomNumber(2) == 0) PlaceBet(seat, CRAPS_DONT_COME, false);
        break;
    case 20:
        PlaceBet(seat, CRAPS_PASS_ODDS, true);
        TakeComeOdds(seat);
        if (RandomNumber(2) != 0) PlaceBet(seat, CRAPS_COME, false);
        break;
    default:
        PlaceBet(seat, CRAPS_COME, false);
        break;
    }
}

// Relies on the come numbers and their odds being numbered in the same order, so that index i
// means the same number in both.
void CrapsAI::TakeComeOdds(int seat) {
    for (int i = 0; i < 6; ++i)
        if (m_poState->HasBetOfType(seat, CRAPS_COME_NUMBER + i) &&
            !m_poState->HasBetOfType(seat, CRAPS_COME_ODDS + i))
            PlaceBet(seat, CRAPS_COME_ODDS + i, true);
}

void CrapsAI::TakeDontComeOdds(int seat) {
    for (int i = 0; i < 6; ++i)
        if (m_poState->HasBetOfType(seat, CRAPS_DONT_COME_NUMBER + i) &&
            !m_poState->HasBetOfType(seat, CRAPS_DONT_COME_ODDS + i))
            PlaceBet(seat, CRAPS_DONT_COME_ODDS + i, true);
}

int32_t CrapsAI::GetBetSize(int seat) {
    CasinoPlayer* p = m_poState->GetSeatPlayer(seat);
    if (!p) return 0;
    CrapsTableHost* host = m_poState->GetHost();
    const int32_t minimum = host->GetMinimumBet();
    int32_t maximum = std::min(host->GetMaximumBet(), p->GetBankrollDollars());
    // Zero tells the caller that the seat cannot cover the table minimum.
    if (p->GetBankrollDollars() < minimum) return 0;
    const int64_t times = RandomNumber(3);
    const int64_t divisor = RandomNumber(5) + 1;
    // The added 1 keeps the divisor above zero. With a minimum of 5, times 2, aggression 2 and
    // divisor 3, the size is (5 + 10) * 2 / 3 = 10.
    int64_t size = (minimum + minimum * times) * p->GetBetAggression() / divisor;
    if (m_poState->IsTableUnlimited()) size *= RandomNumber(8) + 1;
    if (host->InATournament() && host->GetTournamentRound() >= host->GetTournamentRounds() &&
        m_poState->IsTrailingInTournament(seat))
        size = std::min<int64_t>(int64_t(double(p->GetBetFactor()) * double(size)), maximum);
    // The upper bound is never let below the lower one, because std::clamp requires ordered
    // bounds.
    return int32_t(std::clamp<int64_t>(size, minimum, std::max(minimum, maximum)));
}

// Places at most one bet of a type per seat, and leaves silently when the type is already held or
// not allowed now.
void CrapsAI::PlaceBet(int seat, int type, bool fullOdds) {
    CasinoPlayer* p = m_poState->GetSeatPlayer(seat);
    CrapsBet* bet = m_poState->GetBetOfType(type);
    if (!p || !bet || m_poState->HasBetOfType(seat, type)) return;
    if (!m_poState->CanPlaceBet(bet)) return; // no pass line to take odds on, and the like
    int32_t stake = GetBetSize(seat);
    int32_t fee = 0;
    // The commission is rounded up to whole dollars: 20 costs 1, 21 costs 2. It is taken before
    // the bet goes down, and only if the bankroll covers stake and commission together.
    if (IsCrapsBuy(type) || IsCrapsLay(type)) {
        // Computer players pay 5 % of the stake on both.
        fee = (stake + 19) / 20;
        if (int64_t(p->GetBankrollDollars()) < int64_t(stake) + fee) return;
        p->AddToBankroll(Money{-fee, 0});
    }
    if (IsCrapsOdds(type)) {
        const int32_t full = m_poState->GetMaxOdds(seat, bet->GetSpot());
        // Full odds replace the drawn size only if they leave some bankroll over; otherwise the
        // drawn size stays and is cut to the limit below.
        if (fullOdds && full < p->GetBankrollDollars()) stake = full;
        const int32_t held = bet->GetAmount(seat, 0).dollars;
        if (int64_t(held) + stake > full) stake = full - held;
        if (stake <= 0) return;
    }
    DebugPrintf("%s: bets $%d.00 on %d\n", p->GetName(), int(stake), bet->GetSpot());
    p->SetCurrentBet(Money{stake, 0});
    const Money inHand{};
    bet->PlaceChipWithoutClickRules(&inHand, 0, true);
    // A commission is paid only on a bet that went down.
    if (fee && !bet->HasBet(seat, 0)) p->AddToBankroll(Money{fee, 0});
}
