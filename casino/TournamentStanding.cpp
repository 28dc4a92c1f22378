/*
 * Ranks the seats of a tournament table by bankroll and decides from that when the tournament
 * ends. The methods change nothing and read the same seat count, presence flags, bankrolls and
 * minimum, so these must be filled in first. IsOver rests on CountSeatsAbleToBet and
 * GetLeaderSeat, which itself gives way to a sole seat able to bet.
 */
#include "casino/TournamentStanding.h"

bool TournamentTable::CanBet(int seat) const {
    return seat >= 0 && seat < iSeats && abPresent[seat] && aBankroll[seat].dollars >= iMinimumBet;
}

int TournamentTable::CountSeatsAbleToBet() const {
    int n = 0;
    for (int seat = 0; seat < iSeats; ++seat)
        n += CanBet(seat) ? 1 : 0;
    return n;
}

int TournamentTable::GetOnlySeatAbleToBet() const {
    if (CountSeatsAbleToBet() != 1) return -1;
    for (int seat = 0; seat < iSeats; ++seat)
        if (CanBet(seat)) return seat;
    return -1;
}

Money TournamentTable::GetLeaderBankroll() const {
    Money top;
    for (int seat = 0; seat < iSeats; ++seat)
        if (abPresent[seat] && aBankroll[seat] > top) top = aBankroll[seat];
    return top;
}

Money TournamentTable::GetAmountBehindLeader(int seat) const {
    if (seat < 0 || seat >= iSeats || !abPresent[seat]) return {};
    return GetLeaderBankroll() - aBankroll[seat];
}

Money TournamentTable::GetLeadMargin() const {
    const Money leader = GetLeaderBankroll();
    int leaderSeat = -1;
    // The first seat at the top counts as leader; a second one level with it brings the margin to
    // 0 if it can still bet.
    for (int seat = 0; seat < iSeats && leaderSeat < 0; ++seat)
        if (abPresent[seat] && aBankroll[seat] == leader) leaderSeat = seat;
    Money margin = leader;
    for (int seat = 0; seat < iSeats; ++seat) {
        if (seat == leaderSeat || !CanBet(seat)) continue;
        const Money behind = leader - aBankroll[seat];
        if (behind < margin) margin = behind;
    }
    return margin;
}

int TournamentTable::GetLeaderSeat() const {
    if (const int only = GetOnlySeatAbleToBet(); only >= 0) return only;
    int best = -1;
    Money top;
    for (int seat = 0; seat < iSeats; ++seat) {
        if (!abPresent[seat]) continue;
        if (aBankroll[seat] > top) {
            top = aBankroll[seat];
            best = seat;
        } else if (aBankroll[seat] == top) {
            // The tie clears the seat but keeps the amount, so a higher seat can still win: 300,
            // 300, 400 gives seat 2, while 400, 400, 300 gives -1.
            best = -1;
        }
    }
    return best;
}

int TournamentTable::GetLastSeat() const {
    if (GetOnlySeatAbleToBet() >= 0) return -1;
    // Starting from the top bankroll leaves a level table at -1, as no seat is strictly lower.
    Money low = GetLeaderBankroll();
    int best = -1;
    for (int seat = 0; seat < iSeats; ++seat) {
        if (!abPresent[seat]) continue;
        if (aBankroll[seat].dollars < iMinimumBet) return -1;
        if (aBankroll[seat] < low && aBankroll[seat].dollars > iMinimumBet) {
            low = aBankroll[seat];
            best = seat;
        }
    }
    return best;
}

bool TournamentTable::IsOver(int32_t round, int32_t rounds) const {
    if (CountSeatsAbleToBet() == 1) return true;
    // Of 25 rounds, round 25 is still played; from round 26 on a single leader ends it.
    return round > rounds && GetLeaderSeat() >= 0;
}
