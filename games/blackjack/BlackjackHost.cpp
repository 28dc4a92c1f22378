/*
 * Works out the tournament standing from the seats' bankrolls: one pass finds the leading seat,
 * and the lead is measured against the best of the other seats still able to bet.
 */
#include "games/blackjack/BlackjackHost.h"

#include "casino/CasinoPlayer.h"

namespace {

// The seat with the largest bankroll (the first of equals), -1 for an empty table.
int LeaderSeat(BlackjackTableHost& host) {
    int leader = -1;
    for (int seat = 0; seat < TABLE_GAME_SEATS; ++seat) {
        CasinoPlayer* p = host.GetSeatPlayer(seat);
        if (!p || p->IsEmpty()) continue;
        if (leader == -1 || p->GetBankroll() > host.GetSeatPlayer(leader)->GetBankroll()) leader = seat;
    }
    return leader;
}

} // namespace

Money BlackjackTableHost::GetTournamentLeaderBankroll() {
    const int leader = LeaderSeat(*this);
    return leader == -1 ? Money{} : GetSeatPlayer(leader)->GetBankroll();
}

Money BlackjackTableHost::GetTournamentLeaderMargin() {
    const int leader = LeaderSeat(*this);
    if (leader == -1) return Money{};
    const Money best = GetSeatPlayer(leader)->GetBankroll();
    bool found = false;
    Money second;
    for (int seat = 0; seat < TABLE_GAME_SEATS; ++seat) {
        CasinoPlayer* p = GetSeatPlayer(seat);
        if (seat == leader || !p || p->IsEmpty() || p->GetBankrollDollars() < GetMinimumBet()) continue;
        if (!found || p->GetBankroll() > second) second = p->GetBankroll();
        found = true;
    }
    // With bankrolls of 500, 300 and 80 and a minimum of 100, the 80 is passed over and the lead
    // is 200; were the 300 absent, it would be the whole 500.
    return found ? best - second : best;
}
