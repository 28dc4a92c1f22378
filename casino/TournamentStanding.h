// Who leads a casino tournament, who is last and by how much: the rules every
// table game's tournament plays by, over the bankrolls of the seats that take
// part. A seat can bet while its bankroll's dollars reach the table minimum.
#pragma once
#include "casino/Money.h"

#include <cstdint>

// The seats of a tournament table: 7 at the poker room, 4 at any other.
constexpr int MAX_TOURNAMENT_SEATS = 7;

struct TournamentTable {
    int iSeats = 0;                       // taking part: 0 to iSeats - 1
    bool abPresent[MAX_TOURNAMENT_SEATS]; // a player sits there
    Money aBankroll[MAX_TOURNAMENT_SEATS];
    int32_t iMinimumBet = 0;

    bool CanBet(int seat) const;
    int CountSeatsAbleToBet() const;
    // The seat when exactly one can bet, else -1.
    int GetOnlySeatAbleToBet() const;
    // The highest bankroll, never below 0.
    Money GetLeaderBankroll() const;
    Money GetAmountBehindLeader(int seat) const;
    // The leader's lead over the closest seat still able to bet (the leader's
    // whole bankroll when nobody else can).
    Money GetLeadMargin() const;
    // The only seat able to bet; else the unique highest bankroll, or -1 for a
    // tie at the top or nobody above 0.
    int GetLeaderSeat() const;
    // The strictly lowest bankroll (the first of equals); -1 when only one can
    // bet, when all are level, or at once when somebody can no longer bet.
    int GetLastSeat() const;
    // Over when only one seat can bet, or after the last round with a unique
    // leader (a tie plays on a round at a time).
    bool IsOver(int32_t round, int32_t rounds) const;
};

// The cel of the winner's picture for the room's game (blackjack's for a
// room without its own).
int TournamentWinnerCel(int room);
